#pragma once

#include "games/squeze/SquezePlayer.h"
#include "games/squeze/SquezeStage.h"
#include "kit/play/Patience.h"
#include "shell/frame/GameFrame.h"

namespace playnest::squeze {

/// A soft ball rests on platforms above balloons. The child breaks glass platforms to let it drop, roll and bounce
/// until it has touched every balloon; falling out of the stage loses.
class SquezeGame : public GameFrame {
public:
    static constexpr int kLevelCount = 20;
    static constexpr const char* kHome = "SquezeSubMenu";
    static constexpr const char* kLevelKey = "Squeze-LevelSelected";

    std::vector<Template> AllLevels;
    Ref<SquezePlayer> Player;
    /// Straight back to the level-select screen.
    Ref<Object> ButtonBack;
    Ref<SquezeStage> Level;
    Ref<SquezeCamera> camera;
    /// Taps the glass that holds the ball, for a child who waits.
    Ref<Object> hand;
    int LevelSelected = 1;
    std::string sndEndCheer = "squeze/cheer";

    void start() override;
    void update() override;

    void OnStageComplete();
    void OnStageFailed();
    void BackHome();
    void onEndPanelAction(const std::string& word) override;

private:
    void buildLevel();
    void forgetStage();
    Sequence ShowEndPanel();
    Sequence ShowFailedPanel();
    /// The glass platform that the ball lies on, if any.
    SquezeBreakablePlatform* glassUnderBall() const;

    Patience patience_{0};
};

}  // namespace playnest::squeze
