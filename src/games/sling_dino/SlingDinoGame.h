#pragma once

#include "games/sling_dino/SlingDinoCamera.h"
#include "games/sling_dino/SlingDinoPlayer.h"
#include "shell/frame/GameFrame.h"

namespace playnest::sling_dino {

/// A slingshot climb: the dino is pulled and let go from platform to platform, up past the obstacles, to the last
/// one. Falling or a harmful obstacle costs one of two lives.
class SlingDinoGame : public GameFrame {
public:
    static constexpr float kCheerSeconds = 2;
    static constexpr float kCelebrationSeconds = 3;
    static constexpr float kQuietSeconds = 1;
    static constexpr float kFailSeconds = 1;

    Ref<Object> Stage;
    Ref<SlingDinoPlayer> Player;
    /// Named "Stage 1", "Stage 2" and so on; at least one.
    std::vector<Template> Levels;
    Ref<SlingDinoStage> StageRef;
    Ref<SlingDinoCamera> camera;
    /// Solid, at the sides of the view; and a trigger below it, which a falling dino meets.
    Ref<Object> LeftWall, RightWall, BottomWall;
    bool hasFinished = false;
    bool hasStarted = false;

    void start() override;
    void update() override;
    /// Heard only while the round runs: not over the help panel, nor once the top is reached.
    void onBackKey() override;

    void CloseHelpPanel();
    void StartGame();
    void ShowHelpPanel();

private:
    void buildStage();
    void placeWalls();
    void onGameCompleted();
    void onGameFailed();
    Sequence ShowEndPanel(bool won);
};

}  // namespace playnest::sling_dino
