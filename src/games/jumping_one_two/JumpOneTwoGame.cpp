/*
 * Runs one round: it places the player, passes on button presses until the outcome is decided, and
 * shows a hint hand when the child hesitates. The player reports progress, arrival and defeat
 * through events, and the last two lead through decide() to the end panel.
 */
#include "games/jumping_one_two/JumpOneTwoGame.h"

namespace playnest::jumping_one_two {
namespace {

constexpr Vec2 kStandingOffset{0, 0.4f};
/// Until it has come this far, the hand shows every hop without waiting.
constexpr float kLessonLength = 3 * StepSize;

}  // namespace

void JumpOneTwoGame::start() {
    // The position must be set before initPlayer, which stores it as the base height of the hops
    // and the first place to return to.
    Player->setPosition(Stage->getInitPos() + kStandingOffset);
    Player->initPlayer();
    Player->onProgress.subscribe(this, &JumpOneTwoGame::onProgress);
    Player->onComplete.subscribe(this, &JumpOneTwoGame::onComplete);
    Player->onFailed.subscribe(this, &JumpOneTwoGame::onFailed);
    startTimer();
}

void JumpOneTwoGame::update() {
    const bool waiting = Player->canJump && !isOver();
    // runsOut stands first so that it is called on every frame, even while the lesson alone would
    // show the hand.
    const bool hinting = patience_.runsOut(waiting) || (waiting && Player->x() < kLessonLength);
    const bool oneStep = hinting && nextStepIsSafe();
    HandOne->setActive(oneStep);
    HandTwo->setActive(hinting && !oneStep);
}

bool JumpOneTwoGame::nextStepIsSafe() const {
    // A gap or a crab one step ahead moves the hint to the button for two steps.
    return std::ranges::none_of(physics::collidersAt({Player->x() + StepSize, Stage->y()}), [](Collider* ahead) {
        return ahead->name() == "EmptyPlatform" || ahead->name() == "Crab";
    });
}

void JumpOneTwoGame::JumpOne() {
    if (!isOver()) Player->JumpOne();
}

void JumpOneTwoGame::JumpTwo() {
    if (!isOver()) Player->JumpTwo();
}

void JumpOneTwoGame::onComplete() {
    if (!decide(Outcome::Won)) return;
    Player->goHappy();
    Stage->dinoFriendGoHappy();
    run(ShowEndPanel());
}

void JumpOneTwoGame::onFailed() {
    if (decide(Outcome::Failed)) run(ShowEndPanel());
}

Sequence JumpOneTwoGame::ShowEndPanel() {
    inGameTimer->endTimer();
    if (hasFailed()) co_return co_await closeLost(1);
    // Three stars if the free miss is unused, two if it was spent.
    co_await closeWon({.stars = Player->GetLivesCount() == 1 ? 3 : 2, .beforeCelebration = 2, .beforePanel = 4});
}

}  // namespace playnest::jumping_one_two
