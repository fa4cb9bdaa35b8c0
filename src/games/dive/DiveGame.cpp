#include "games/dive/DiveGame.h"

namespace playnest::dive {
namespace {

constexpr float kSwimDelay = 0.2f;
constexpr float kCelebrationSeconds = 3;
constexpr float kFailedPanelDelay = 0.5f;
constexpr float kWhaleVolume = 0.35f;
constexpr float kTopSlack = 0.1f;

}  // namespace

void DinoDiveGame::start() {
    StageLength = Stage->getGameEndPosition() - Player->x();
    Player->onBeforeComplete.subscribe(this, &DinoDiveGame::onBeforeComplete);
    Player->onComplete.subscribe(this, &DinoDiveGame::onComplete);
    Player->onFailed.subscribe(this, &DinoDiveGame::onFailed);
    startTimer();
    run(StartSwim());
    run(AmbientWhaleSound());
}

Sequence DinoDiveGame::StartSwim() {
    co_await seconds(kSwimDelay);
    Player->StartSwim();
}

Sequence DinoDiveGame::AmbientWhaleSound() {
    while (true) {
        co_await seconds(rng::real(4, 8));
        audioSource->playOneShot("dive/whale", kWhaleVolume);
    }
}

void DinoDiveGame::update() {
    // A finger that stays down dives again as soon as each dive ends.
    const Touch* touch = input::firstTouch();
    if (touch && touch->down() && !touch->onInterface && timeScale() > 0 &&
        touch->position.y <= kTopOfPlay * screen::height()) {
        Player->doDive();
    }
    ProgressBar->setProgress(Player->x() / StageLength);
    if (heartRow->shown() != Player->GetLivesCount()) showLives(Player->GetLivesCount());
    showHint();
}

void DinoDiveGame::showHint() {
    const bool diving = Player->is_locked;
    hasDived_ = hasDived_ || diving;
    const bool playing = Player->isSwimming && !isOver() && !Player->hasFinished();
    // Swimming along without diving is fine, but a dinosaur that has long been stuck at the top needs a dive.
    const bool atTheTop = Player->y() >= DinoDivePlayer::kHighestY - kTopSlack;
    Hand->setActive(playing && (!hasDived_ || patience_.runsOut(!diving && atTheTop)));
}

void DinoDiveGame::onComplete() {
    if (!decide(Outcome::Won)) return;
    // Nothing is left to pause once the round has its outcome.
    pauseActive = false;
    audioSource->playOneShot("dive/game-end");
    FXGameEnd->setActive(true);
    Player->dino->play(DinoClip::Dance);
    run(ShowEndPanel());
}

void DinoDiveGame::onFailed() {
    if (!decide(Outcome::Failed)) return;
    pauseActive = false;
    run(ShowFailedPanel());
}

Sequence DinoDiveGame::ShowEndPanel() {
    reportWin();
    co_await seconds(kCelebrationSeconds);
    showWinPanel(Player->GetLivesCount() == 2 ? 3 : 2);
}

Sequence DinoDiveGame::ShowFailedPanel() {
    noteOutcome();
    co_await seconds(kFailedPanelDelay);
    setTimeScale(0);
    showFailPanel();
}

}  // namespace playnest::dive
