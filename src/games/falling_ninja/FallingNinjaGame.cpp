/*
 * Runs a round: a tap breaks the board underfoot, the player falls to the next, and the ground
 * settles the outcome. Hazards and the ground report by events to the game, which tells the player
 * what befell it; the player's own events then bring the result back to `decide` and the end
 * panel. `PlatformIndex` and `isCurrent` move on together, so that a landing can be judged against
 * the board that is due.
 */
#include "games/falling_ninja/FallingNinjaGame.h"

namespace playnest::falling_ninja {
namespace {

constexpr float kDeafSeconds = 0.25f;
/// Above this share of the screen's height, a touch is no tap.
constexpr float kTapZoneTop = 0.7f;
/// Either outcome lets the last fall settle this long before anything follows.
constexpr float kSettleSeconds = 2;
constexpr float kCelebrationSeconds = 4;

}  // namespace

void FallingNinjaGame::start() {
    Player->setPosition(Stage->find("PlayerPosition")->position());
    for (auto* hazard : Stage->getAll<FallinNinjaEnemySpike>()) {
        hazard->onEnemyTouchTrigger.subscribe(this, &FallingNinjaGame::onEnemyTouch);
    }
    const Object& GameEndPlatform = *Stage->find("GroundSensor");
    GameEndPlatform.get<FallingNijaEndPlatform>()->onEndTouchTrigger.subscribe(this, &FallingNinjaGame::onEndTouch);
    listPlatforms();
    startTimer();
    Player->onGameCompleted.subscribe(this, &FallingNinjaGame::onGameCompleted);
    Player->onGameFailed.subscribe(this, &FallingNinjaGame::onGameFailed);
    Player->onGameProgress.subscribe(this, &FallingNinjaGame::onGameProgress);
    // `onGameProgress` divides by this, so the start must lie above the ground.
    StageLength = Player->y() - GameEndPlatform.y();
    UnlockInput();
}

void FallingNinjaGame::listPlatforms() {
    for (Object* object : findAllTagged(kPlatformTag)) {
        auto* platform = object->get<FallingNinjaPlatform>();
        // Pieces left out here do not become current, so landing on one counts as a miss.
        if (!platform->ignoreInHierarchy) Platforms.emplace_back(platform);
    }
    std::ranges::stable_sort(Platforms, std::greater(), [](const auto& platform) { return platform->y(); });
    if (!Platforms.empty()) Platforms.front()->isCurrent = true;
}

void FallingNinjaGame::halt() {
    // A pending unlock would otherwise open the input again during the halt.
    stop("UnlockInput");
    canHearInput = false;
}

void FallingNinjaGame::UnlockInput() {
    after(
        kDeafSeconds, [this] { canHearInput = true; }, "UnlockInput");
}

void FallingNinjaGame::update() {
    if (!Player->isAlive || !canHearInput || timeScale() == 0) return;
    const auto taps = [](const Touch& touch) { return touch.position.y <= kTapZoneTop * screen::height(); };
    if (std::ranges::any_of(input::touches(), taps)) breakPlatform();
}

void FallingNinjaGame::breakPlatform() {
    // Without a guest, a finger held before the first landing would break every board in turn.
    if (PlatformIndex == std::ssize(Platforms) || Player->isFalling || !Platforms[PlatformIndex]->guest) return;
    Platforms[PlatformIndex]->destroyPlatform();
    // Once the last board is broken the index equals the count, which `onEndTouch` takes as a win.
    if (++PlatformIndex < std::ssize(Platforms)) Platforms[PlatformIndex]->isCurrent = true;
}

void FallingNinjaGame::onEnemyTouch() {
    if (!isOver()) Player->playEnd();
}

void FallingNinjaGame::onEndTouch() {
    if (isOver() || !Player->isAlive) return;
    // Boards still unbroken mean that the player fell past one.
    if (PlatformIndex == std::ssize(Platforms)) return Player->playEndSuccess();
    Player->setParent(this);
    Player->playPlatformMiss();
}

void FallingNinjaGame::onGameProgress() {
    // With the ground at height 0, a start at 10 and a landing at 4 give (10 - 4) / 10 = 0.6.
    ProgressBar->setProgress((StageLength - Player->y()) / StageLength);
}

void FallingNinjaGame::onGameCompleted() {
    if (!decide(Outcome::Won)) return;
    ProgressBar->setProgress(1);
    run(ShowEndPanel());
}

void FallingNinjaGame::onGameFailed() {
    if (decide(Outcome::Failed)) run(ShowEndPanel());
}

Sequence FallingNinjaGame::ShowEndPanel() {
    // A win settles for 2 seconds, pays out, and shows its panel 4 seconds later.
    if (hasFailed()) co_return co_await closeLost(kSettleSeconds);
    noteOutcome();
    co_await seconds(kSettleSeconds);
    FXGameEnd->setActive(true);
    addCoins();
    co_await seconds(kCelebrationSeconds);
    showWinPanel(3);
}

}  // namespace playnest::falling_ninja
