/*
 * Runs a round from the countdown to the end panel. The countdown's end starts the play; after
 * that, a group's events move the progress bar and queue the next group, and the player's fall
 * event costs a life. A win and a loss both go through decide() before the panel is queued,
 * because ShowEndPanel() asks hasFailed() which way to close. The waits are sequences that hand
 * over to one another through shared counters and times, so the order in which those change
 * matters.
 */
#include "games/trampoline/TrampolineGame.h"

namespace playnest::trampoline {
namespace {

constexpr float kSecondsBeforeCountDown = 0.1f;
constexpr float kCountDownDelay = 1.5f;
constexpr float kFirstSideDrum[] = {10, 15};
constexpr float kLaterSideDrum[] = {15, 20};
constexpr float kSecondsBeforeDrumCatches = 1;
constexpr float kGroupGoesSeconds = 0.5f;
constexpr float kSecondsBeforeApplause = 1;
constexpr float kWinPanelDelay = 3;
constexpr float kFailPanelDelay = 1;
/// The walls stand just outside the view.
constexpr float kWallGap = 0.1f;

}  // namespace

void TrampolineGame::start() {
    placeWalls();
    // A random first side.
    showSecondDrumType = rng::integer(1, 3);
    mainDrum->Activate();
    playerInitPos = player->position();
    balloonGroups = screen::isSquarer() ? balloonGroupsWide : balloonGroupsNormal;
    // Shuffles the order in which the groups come. The upper bound of rng::integer must be
    // exclusive here, or the index could run past the end.
    for (std::size_t i = 0; i < balloonGroups.size(); ++i) {
        std::swap(balloonGroups[i], balloonGroups[rng::integer(0, static_cast<int>(balloonGroups.size()))]);
    }
    showLives(lives);
    run(starGame());
}

void TrampolineGame::placeWalls() {
    const float reach = mainCamera().halfExtent().x + kWallGap;
    leftWall->setPosition({-reach, leftWall->y()});
    rightWall->setPosition({reach, rightWall->y()});
}

Sequence TrampolineGame::starGame() {
    co_await seconds(kSecondsBeforeCountDown);
    CountDown->onCountdownComplete.subscribe(this, &TrampolineGame::ActivateGame);
    CountDown->startCountdown(kCountDownDelay);
}

void TrampolineGame::ActivateGame() {
    CountDown->onCountdownComplete.unsubscribe(this);
    pauseActive = true;
    hand->setActive(true);
    player->Activate();
    player->onDinoDown.subscribe(this, &TrampolineGame::onDinoDown);
    secondDrumTime = rng::real(kFirstSideDrum[0], kFirstSideDrum[1]);
    GenerateBalloonGroup();
    run("sideDrums", WaitBeforeSecondDrum());
}

void TrampolineGame::update() {
    if (hand->activeSelf() && mainDrum->held()) hand->setActive(false);
}

void TrampolineGame::onDinoDown() {
    // Once the last balloon is popped, the round is won whatever happens on the way to the panel.
    if (allPopped_ || isOver()) return;
    mainDrum->ActiveAfterFall();
    ++dinoDownCount;
    player->Deactivate();
    showLives(--lives);
    if (lives <= 0) {
        // The dino stays down: nothing may bring it back, not even "Play" over the panel.
        player->Completed();
        if (decide(Outcome::Failed)) run(ShowEndPanel(kFailPanelDelay));
        return;
    }
    // hitTheFloor() has left the body kinematic and its collider off, so the dino hangs at its
    // start until the wait in Activate() is over.
    player->setPosition(playerInitPos);
    player->Activate();
    run(WaitBeforeRestart());
}

Sequence TrampolineGame::WaitBeforeRestart() {
    co_await seconds(kSecondsBeforeDrumCatches);
    mainDrum->ActiveAfterFall();
}

void TrampolineGame::GenerateBalloonGroup() {
    if (balloonCounter >= static_cast<int>(balloonGroups.size())) return;
    currentBalloonGroup = instantiate<TrampolineBalloonGroup>(balloonGroups[balloonCounter], object());
    currentBalloonGroup->onAllCompleted.subscribe(this, &TrampolineGame::onAllCompleted);
    currentBalloonGroup->onBalloonAction.subscribe(this, &TrampolineGame::onOneCompleted);
    // Groups still to be made: 3 before the first, 0 once the third is up. That is why 0 in
    // onAllCompleted() means that the last group is popped.
    --maxBalloonGroups;
    ++balloonCounter;
}

void TrampolineGame::onOneCompleted() {
    ++currentBalloons;
    // Full at 3 * 14 = 42 pops, so a first group of 14 brings it to a third. Without the cast,
    // integer division would give 0 until the very end.
    ProgressBar->setProgress(static_cast<float>(currentBalloons) / maxBalloons);
}

void TrampolineGame::onAllCompleted() {
    currentBalloonGroup->onAllCompleted.unsubscribe(this);
    currentBalloonGroup->onBalloonAction.unsubscribe(this);
    if (maxBalloonGroups <= 0) allPopped_ = true;
    // The group must outlive this call, which comes from inside a balloon's triggerBegan(): the
    // balloon has yet to play its pop sound.
    run("WaitAfterBalloons", WaitAfterBalloons(currentBalloonGroup));
}

Sequence TrampolineGame::WaitAfterBalloons(Ref<TrampolineBalloonGroup> group) {
    co_await seconds(kGroupGoesSeconds);
    if (group) {
        group->setActive(false);
        group->object().destroy();
    }
    run("WaitBeforeBallons", WaitBeforeBallons());
}

Sequence TrampolineGame::WaitBeforeBallons() {
    co_await seconds(waitTime);
    if (maxBalloonGroups <= 0) {
        win();
    } else {
        GenerateBalloonGroup();
    }
}

void TrampolineGame::win() {
    if (!decide(Outcome::Won)) return;
    player->Completed();
    FXGameEnd->setActive(true);
    hasFinished = true;
    player->currentDino->play(DinoClip::Dance);
    run(WaitBeforeAplausSound());
    run(ShowEndPanel(kWinPanelDelay));
}

Sequence TrampolineGame::WaitBeforeAplausSound() {
    co_await seconds(kSecondsBeforeApplause);
    audioSource->playOneShot("trampoline/applause", 1);
}

Sequence TrampolineGame::ShowEndPanel(float delay) {
    if (hasFailed()) co_return co_await closeLost(delay);
    // No fall gives 3 stars and one fall gives 2. With two lives, the second fall already loses.
    co_await closeWon({.stars = dinoDownCount == 0 ? 3 : dinoDownCount == 1 ? 2 : 1, .beforePanel = delay});
}

Sequence TrampolineGame::WaitBeforeSecondDrum() {
    co_await seconds(secondDrumTime);
    // Goes 2, 1, 0, -1 over the round; WaitAfterSecondDrum() goes on while it is at least 0, which
    // makes three showings.
    --drumAppeared;
    if (showSecondDrumType == 2) {
        secondDrumLeft->showDrum();
        showSecondDrumType = 1;
    } else {
        secondDrum->showDrum();
        showSecondDrumType = 2;
    }
    audioSource->playOneShot("trampoline/drum-comes");
    // This draw is used twice: for how long the drum stays out, and for the gap before the next
    // one. A draw of 17 means 17 seconds out, then 17 away.
    secondDrumTime = rng::real(kLaterSideDrum[0], kLaterSideDrum[1]);
    run("sideDrums", WaitAfterSecondDrum());
}

Sequence TrampolineGame::WaitAfterSecondDrum() {
    co_await seconds(secondDrumTime);
    // Both are sent back, since showSecondDrumType already names the next side and not the one
    // that is out.
    secondDrum->hideDrum();
    secondDrumLeft->hideDrum();
    logging::debug("drumAppeared {}", drumAppeared);
    if (drumAppeared >= 0) {
        logging::debug("WaitBeforeSecondDrum");
        run("sideDrums", WaitBeforeSecondDrum());
    }
}

}  // namespace playnest::trampoline
