#include "games/fly_up/FlyUpGame.h"

namespace playnest::fly_up {
namespace {

/// How far beyond the view's edge the middle of a wall stands, before the craft's fins are allowed for, and what is
/// left between a fin at a wall and the edge.
constexpr float kWallOutside = 0.25f;
constexpr float kFinGap = 0.05f;
constexpr float kCheerSeconds = 2;
constexpr float kCelebrationSeconds = 3;
constexpr float kQuietSeconds = 1;
constexpr float kFailSeconds = 1;

}  // namespace

void FlyUpGame::start() {
    buildStage();
    placeWalls();
    setUp();
    HelpHand->setActive(StageIndex == 1);
    if (StageIndex == 1) run("removeHelpHand", removeHelpHand());
    startTimer();
    Player->onGameCompleted.subscribe(this, &FlyUpGame::onGameCompleted);
    Player->onGameFailed.subscribe(this, &FlyUpGame::onGameFailed);
    wireButtons();
}

void FlyUpGame::buildStage() {
    const auto level = std::ranges::find(Levels, fmt::format("Stage {}", StageIndex), &Template::name);
    Stage = instantiate(level == Levels.end() ? Levels.front() : *level, this, Vec2(0));
    LevelFinish = findTagged("Finish");
    if (LevelFinish) StageLength = std::max(glm::distance(Player->position(), LevelFinish->position()), 1.0f);
    if (Heights && LevelFinish) Heights->top = LevelFinish->y();
}

// Nearer than the view's edges by what the fins reach beyond the craft's collider, so that the craft stays whole.
void FlyUpGame::placeWalls() {
    const float edge = mainCamera().halfExtent().x + kWallOutside - Player->sideOverhang() - kFinGap;
    WallLeft->setPosition3({-edge, WallLeft->y(), 0});
    WallRight->setPosition3({edge, WallRight->y(), 0});
}

void FlyUpGame::wireButtons() {
    LeftButton->onDown.subscribe(this, [this](Vec2) { startMoveLeft(); });
    LeftButton->onUp.subscribe(this, [this](Vec2) { stopMoveLeft(); });
    RightButton->onDown.subscribe(this, [this](Vec2) { startMoveRight(); });
    RightButton->onUp.subscribe(this, [this](Vec2) { stopMoveRight(); });
}

Sequence FlyUpGame::removeHelpHand() {
    co_await seconds(kHelpSeconds);
    HelpHand->setActive(false);
}

void FlyUpGame::update() {
    // The bar is the height over the stage's length, as it stands, and falls with a falling craft; it clamps that
    // itself. A won level keeps it full.
    if (outcome() != Outcome::Won) ProgressBar->setProgress(Player->y() / StageLength);
}

void FlyUpGame::onGameCompleted() {
    if (!decide(Outcome::Won)) return;
    ProgressBar->setProgress(1);
    run(ShowEndPanel());
}

void FlyUpGame::onGameFailed() {
    if (decide(Outcome::Failed)) run(ShowFailedPanel());
}

// The timer goes on through the waits, so a stored time includes them.
Sequence FlyUpGame::ShowEndPanel() {
    reportWin();
    audioSource->playOneShot("fly_up/finished");
    co_await seconds(kCheerSeconds);
    FXGameEnd->setActive(true);
    co_await seconds(kCelebrationSeconds);
    Player->StopEngineLoop();
    co_await seconds(kQuietSeconds);
    showWinPanel(Player->Lives == FlyUpPlayer::kLives ? 3 : 2);
}

Sequence FlyUpGame::ShowFailedPanel() {
    co_await closeLost(kFailSeconds);
}

}  // namespace playnest::fly_up
