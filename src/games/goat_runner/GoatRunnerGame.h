#pragma once

#include "games/goat_runner/GoatRunnerPlayer.h"
#include "games/goat_runner/GoatRunnerStage.h"
#include "shell/frame/GameFrame.h"

namespace playnest::goat_runner {

/// A dinosaur munches its way across a marsh on strips of grass. The far shore wins, and a step into the water loses.
/// Every visit draws one of the stages and one of the runners.
class GoatRunnerGame : public GameFrame {
public:
    std::array<Ref<GoatRunnerPlayer>, 2> Player;
    Ref<GoatRunnerCamera> mainCam;
    Ref<Object> WallLeft, WallRight;
    /// They come to dance with a winner.
    std::vector<Ref<Dino>> friends;

    int dinoIndex = 0;
    Ref<GoatRunnerStage> Stage;

    GoatRunnerPlayer& runner() const { return *Player[dinoIndex]; }

    void created() override;
    void start() override;

private:
    void halt() override { runner().PausePlayer(); }
    void resume() override { runner().ResumePlayer(); }

    void placeWalls();
    void CloseHelpPanel();
    Sequence starGame();
    void ActivateGame();
    void onGameFinishedWin();
    void onGameFinishedFailed();
    void gatherFriends();
    Sequence doCameraZoom();
    Sequence ShowEndPanel(float delay);
};

}  // namespace playnest::goat_runner
