/*
 * Runs a race from countdown to win panel. After a short wait the countdown starts, and its end
 * starts the stage, the car and the timer together. The car's finish event leads to onFinished(),
 * which settles the outcome, and ShowEndPanel() then plays the celebration.
 */
#include "games/racing/RacerGame.h"

namespace playnest::racing {
namespace {

constexpr float kResumedEngineVolume = 0.2f;

}  // namespace

void RacerGame::created() {
    setUp();
    Player->onFinishReached.subscribe(this, &RacerGame::onFinished);
}

void RacerGame::start() {
    run(StartCountDown());
}

Sequence RacerGame::StartCountDown() {
    co_await seconds(kCountDownWait);
    CountDown->onCountdownComplete.subscribe(this, &RacerGame::onCountDownFinished);
    CountDown->startCountdown(0);
}

void RacerGame::onCountDownFinished() {
    CountDown->onCountdownComplete.unsubscribe(this);
    CountDown->setActive(false);
    Stage->StartStage();
    Player->StartRacer();
    startTimer();
}

void RacerGame::update() {
    // Capped, because the car rolls on past the line.
    ProgressBar->setProgress(std::min(Player->y() / Stage->GetEndPosition(), 1.0f));
}

void RacerGame::resume() {
    // During the countdown the engine has not started and must stay silent.
    if (Player->isStarted) Player->StartEngineSound(kResumedEngineVolume);
}

void RacerGame::onFinished() {
    // Goes no further if the win is not accepted as the outcome.
    if (!decide(Outcome::Won)) return;
    if (inGameTimer) inGameTimer->endTimer();
    run(ShowEndPanel());
}

int RacerGame::starsFor(int crashes) {
    if (crashes <= 2) return 3;
    return crashes <= 5 ? 2 : 1;
}

Sequence RacerGame::ShowEndPanel() {
    noteOutcome();
    Player->StopEngineSound();
    addCoins();
    co_await seconds(kCelebrationWait);
    FXGameEnd->setActive(true);
    Player->CarGraphics->cheer();
    co_await seconds(kEffectWait);
    // Shown 5.5 seconds after the finish; the crashes are counted only now.
    showWinPanel(starsFor(Player->GetHitsNumber()));
}

}  // namespace playnest::racing
