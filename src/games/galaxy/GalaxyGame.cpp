/*
 * Runs a round from the countdown to the win or fail panel. The end of the count starts the ship
 * and the first wave text, and each text is followed by the attacks it announces. From then on the
 * stage's events drive the round: a new wave brings fireworks and its text, and a completed stage
 * leads to the win. That win and the loss of the ship both pass through decide, and an end
 * sequence runs only for a call that it accepts.
 */
#include "games/galaxy/GalaxyGame.h"

#include "kit/effects/Effects.h"

namespace playnest::galaxy {
namespace {

constexpr float kSecondsBeforeCountDown = 1;
constexpr float kWaveTextFade = 0.5f;
constexpr float kWaveTextShown = 2;
// Counted from the moment the text appears. The text is gone after 0.5 + 2 + 0.5 = 3 seconds,
// which leaves one second of clear view before the attack.
constexpr float kSecondsBeforeWave = 4;
constexpr float kSecondsBeforeCelebration = 2;
constexpr float kSecondsBeforeApplause = 1;
constexpr float kCelebrationSeconds = 3;
constexpr float kSecondsBeforeFailPanel = 3;

/// The shells that go up when a wave is cleared, one after another, where its formation was: from the middle of its
/// top row.
constexpr std::array<Vec2, 3> kWaveFireworks{{{-1.2f, -0.8f}, {1.3f, -1.4f}, {0, -2.2f}}};
constexpr float kWaveFireworksScale = 0.7f;
constexpr float kSecondsBetweenFireworks = 0.3f;
/// The dot of the wave that begins swells as it lights.
constexpr float kDotPunch = 0.5f;
constexpr float kDotPunchSeconds = 0.5f;
/// The name of the wave grows into place as it fades in.
constexpr float kWaveTextGrowth = 0.6f;

}  // namespace

Ref<GalaxyPlayer> GalaxyGame::PlayerRef;

void GalaxyGame::created() {
    PlayerRef = Player;
    setUp();
}

void GalaxyGame::start() {
    run(StartCountDown());
}

Sequence GalaxyGame::StartCountDown() {
    co_await seconds(kSecondsBeforeCountDown);
    // Subscribed before the count starts, so that its completion finds a listener.
    CountDown->onCountdownComplete.subscribe(this, &GalaxyGame::onCountDownFinished);
    CountDown->startCountdown(0);
}

void GalaxyGame::onCountDownFinished() {
    startTimer();
    CountDown->onCountdownComplete.unsubscribe(this);
    CountDown->setActive(false);
    Player->onDestroyed.subscribe(this, &GalaxyGame::OnPlayerDestroyed);
    Player->onLivesChanged.subscribe(this, [this](int lives) { showLives(lives); });
    Player->StartPlayer();
    run(WaveTextCountdown(1));
    // The stage starts only after the wait in WaveTextCountdown, so these subscriptions are in
    // place before its first event.
    Stage->onNextWave.subscribe(this, &GalaxyGame::OnNextWave);
    Stage->onComplete.subscribe(this, &GalaxyGame::OnGameComplete);
}

void GalaxyGame::ShowWaveText(int wave) {
    WaveText->text = fmt::format("Wave {}", wave);
    WaveText->setActive(true);
    WaveText->color = kWhite.withAlpha(0);
    for (int dot = 0; dot < static_cast<int>(WaveDots.size()); ++dot) {
        WaveDots[dot]->setSprite(dot < wave ? "ui/dot-on" : "ui/dot-off");
    }
    tween(WaveText).fade(1, kWaveTextFade);
    WaveText->setScale(kWaveTextGrowth);
    tween(WaveText).scale(1, kWaveTextFade).ease(Ease::OutBack);
    // Both fades are queued at once; the delay holds this one back until 2.5 seconds, after the
    // fade in and the time shown.
    tween(WaveText).fade(0, kWaveTextFade).delay(kWaveTextFade + kWaveTextShown).then([this] {
        WaveText->setActive(false);
    });
    // Waves count from 1 and dots from 0: wave 2 lights dots 0 and 1 and swells dot 1. A wave
    // without a dot swells none.
    if (wave >= 1 && wave <= static_cast<int>(WaveDots.size())) {
        tween(*WaveDots[wave - 1]).punchScale(Vec2(kDotPunch), kDotPunchSeconds).delay(kWaveTextFade);
    }
    // The dots fade with the text.
    Object& dots = *WaveDots.front()->parent();
    dots.setOpacity(0);
    tween(dots).opacity(1, kWaveTextFade);
    tween(dots).opacity(0, kWaveTextFade).delay(kWaveTextFade + kWaveTextShown);
    audioSource->playOneShot("galaxy/wave");
}

Sequence GalaxyGame::WaveTextCountdown(int wave) {
    ShowWaveText(wave);
    co_await seconds(kSecondsBeforeWave);
    // The exchange clears the flag as it reads it, so StartStage runs for the first text only.
    if (std::exchange(isInit, false)) {
        Stage->StartStage();
    } else {
        Stage->StartNextWave();
    }
}

void GalaxyGame::OnNextWave(int wave) {
    logging::debug("OnNextWave {}", wave);
    run(CelebrateWave());
    // Runs alongside the celebration. The argument is one less than the number shown: 1 announces
    // "Wave 2".
    run(WaveTextCountdown(wave + 1));
}

Sequence GalaxyGame::CelebrateWave() {
    Player->pilot->play(DinoClip::Cheer);
    audioSource->playOneShot("galaxy/wave-cleared");
    for (const Vec2 at : kWaveFireworks) {
        spawnEffect(Stage, Effect::Fireworks, {.at = at + Vec2(0, Stage->Field.top), .scale = kWaveFireworksScale});
        co_await seconds(kSecondsBetweenFireworks);
    }
}

void GalaxyGame::OnGameComplete() {
    // A shot still in flight after the last life was lost changes nothing.
    if (!decide(Outcome::Won)) return;
    Player->celebrate();
    run(ShowEndPanel());
}

Sequence GalaxyGame::ShowEndPanel() {
    noteOutcome();
    co_await seconds(kSecondsBeforeCelebration);
    FXGameEnd->setActive(true);
    co_await seconds(kSecondsBeforeApplause);
    audioSource->playOneShot(aplauz);
    addCoins();
    Player->canDrag = false;
    co_await seconds(kCelebrationSeconds);
    Player->hasFinished = true;
    // Comes 2 + 1 + 3 = 6 seconds after the win, with the lives read at that moment.
    showWinPanel(Player->Lives);
}

void GalaxyGame::OnPlayerDestroyed() {
    if (decide(Outcome::Failed)) run(ShowFailedPanel());
}

Sequence GalaxyGame::ShowFailedPanel() {
    co_await closeLost(kSecondsBeforeFailPanel);
}

}  // namespace playnest::galaxy
