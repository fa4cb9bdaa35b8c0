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
    std::vector<Ref<Object>> movable;
    /// The buttons are in their places.
    Event<> onLaidOut;

    void onBack();

    void created() override;
    void start() override;
    void update() override;

private:
    void addButtons();
    /// Returns false if the level has not been played.
    bool showResult(LevelNodeWithStars& node, int level) const;
    void fitGrid();
    void openLevel(int level);

    LevelSelect screen_;
};

}  // namespace playnest
