/*
 * Runs a climb from start to finish: after a second's wait the stage is generated and the player
 * placed on it, hops are passed on unless the game is paused, and the player's events drive the
 * progress bar and the closing panels.
 */
#include "games/jump_up/JumpUpGame.h"

namespace playnest::jump_up {
namespace {

/// How much nearer to the middle than its ledge's centre the dinosaur lands.
constexpr float kSpotInset = 0.25f;
constexpr float kCelebrationSeconds = 7;

}  // namespace

void JumpUpGame::start() {
    player->setActive(false);
    after(1, [this] { beginClimb(); });
}

void JumpUpGame::beginClimb() {
    // Both get the same step before the stage is generated, and the positions below are read only
    // afterwards.
    stage->stepSize = player->stepSize = stepSize();
    stage->GenerateStage();
    tween(stage).opacity(1, 0.25f);
    player->setActive(true).setPosition(stage->GetInitPosition() + Vec2(0, JumpUpPlayer::kStandingHeight));
    player->InitPositions(stage->stageLeftPosition + kSpotInset, stage->stageRightPosition - kSpotInset);
    player->OnProgress.subscribe(this, &JumpUpGame::SetProgress);
    player->onGameCompleted.subscribe(this, [this] { run(GameCompleted()); });
    player->onGameLost.subscribe(this, [this] { run(GameLost()); });
}

void JumpUpGame::JumpLeft() {
    if (!isPaused()) player->JumpLeft();
}

void JumpUpGame::JumpRight() {
    if (!isPaused()) player->JumpRight();
}

void JumpUpGame::SetProgress(int currentBlock) {
    // Multiplying by 1.0f first avoids whole-number division, which would hold the bar at 0 until
    // the end.
    ProgressBar->setProgress(std::min(1.0f, 1.0f * currentBlock / maxNumBlocks));
}

Sequence JumpUpGame::GameCompleted() {
    if (!decide(Outcome::Won)) co_return;
    pauseActive = false;
    co_await closeWon(
        {.stars = player->lives == 1 ? 2 : 3, .beforeCelebration = 0, .beforePanel = kCelebrationSeconds});
}

Sequence JumpUpGame::GameLost() {
    if (decide(Outcome::Failed)) co_await closeLost(1);
}

}  // namespace playnest::jump_up
