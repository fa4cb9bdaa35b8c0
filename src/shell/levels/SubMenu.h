#pragma once

#include "shell/levels/LevelSelect.h"

namespace playnest {

/// One level's button. It is built as that of a level not yet reached.
class LevelNodeWithStars : public Component {
public:
    Ref<Sprite> image;
    Ref<Text> StageNumber;
    /// The best score, on a tag that is its parent.
    Ref<Text> StageStats;
    std::vector<Ref<Sprite>> Stars;

    /// Fills that many stars, or all there are.
    void SetStars(int starCount);
    void showBest(const std::string& text);
    void showAsNext();
    void showAsPassed(int level);
};

/// Fills the level-select screen from the stored results, and opens the level that is pressed.
class UISubMenu : public Component {
public:
    explicit UISubMenu(LevelSelect screen) : screen_(std::move(screen)) {}

    Template ButtonPrefab;
    Ref<Grid> TargetPanel;
    Ref<Box> TopBar;
    /// Holds the grid below the top bar, and scrolls it when its levels do not fit on the screen. It has a Mask.
    Ref<ScrollView> LevelsView;
    std::vector<Ref<Object>> movable;
    /// The buttons are in their places, and the view scrolls if it must. The first level not yet played is brought
    /// into view after this.
    Event<> onLaidOut;

    void onBack();
    /// Whether the levels take more than the screen, so that a finger scrolls them.
    bool scrolls() const { return LevelsView->enabled(); }

    void created() override;
    void start() override;
    void update() override;

private:
    void addButtons();
    /// Returns false if the level has not been played.
    bool showResult(LevelNodeWithStars& node, int level) const;
    void fitGrid();
    void fitView();
    void openLevel(int level);

    LevelSelect screen_;
    Ref<Object> next_;
};

}  // namespace playnest
