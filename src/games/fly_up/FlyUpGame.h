#pragma once

#include "games/fly_up/FlyUpPieces.h"
#include "games/fly_up/FlyUpPlayer.h"
#include "shell/frame/GameFrame.h"

namespace playnest::fly_up {

/// A dinosaur's craft climbs through a stage of critters, spikes and bombs, steered by two buttons that are held.
/// Reaching "LevelEnd" wins, with three stars without a hit and two with one; two hits lose.
class FlyUpGame : public GameFrame {
public:
    static constexpr float kHelpSeconds = 5;

    /// Just outside the view's edges, so the craft stays in sight.
    Ref<Object> WallLeft, WallRight;
    Ref<FlyUpPlayer> Player;
    /// Named "Stage 1", "Stage 2" and so on; at least one.
    std::vector<Template> Levels;
    /// A hand that holds a button, on level 1.
    Ref<Object> HelpHand;
    Ref<Button> LeftButton, RightButton;
    Ref<Object> Stage;
    /// Tagged "Finish".
    Ref<Object> LevelFinish;
    float StageLength = 1;
    /// Told how high the stage goes, so that the sky is deepest at its end.
    Ref<FlyUpHeights> Heights;

    void start() override;
    void update() override;

    void startMoveLeft() { Player->startMoveLeft(); }
    void startMoveRight() { Player->startMoveRight(); }
    void stopMoveLeft() { Player->stopMoveLeft(); }
    void stopMoveRight() { Player->stopMoveRight(); }

private:
    void halt() override { Player->StopEngineLoop(); }
    void resume() override { Player->ResumeEngineLoop(); }

    void buildStage();
    void placeWalls();
    void wireButtons();
    Sequence removeHelpHand();
    void onGameCompleted();
    void onGameFailed();
    Sequence ShowEndPanel();
    Sequence ShowFailedPanel();
};

}  // namespace playnest::fly_up
