/*
 * Runs a round from the first spawn to the win. Three endless coroutines bring in flies, bats and
 * spiders, and update passes touches to tapAt, which turns the dinosaur's gaze, looks for a
 * collider under the finger and lets swat deal with the creature. A hit raises TotalKilled, which
 * onProgress then compares with TargetKilled. Creatures are told apart by object name, so the
 * names given at spawning must match those that swat tests.
 */
#include "games/tap_fly/TapFlyGame.h"

namespace playnest::tap_fly {
namespace {

constexpr std::array allDinoSounds{"voice/happy-1", "voice/happy-2", "voice/happy-3", "voice/giggle"};
constexpr float kDinoSoundChance = 0.3f;
constexpr float kCelebrationSeconds = 3;

}  // namespace

void TapFlyGame::start() {
    // The shared name lets a single stop("spawn") end all three loops.
    run("spawn", generateFly());
    run("spawn", generateBat());
    run("spawn", generateSpider());
    Player->ChangeMouth();
    startTimer();
}

Sequence TapFlyGame::generateFly() {
    while (true) {
        // The limit is drawn anew each time: with three flies or fewer another one always comes,
        // but with six only if the draw is at least 6.
        if (fliesOnStage <= rng::integer(3, 7)) spawnFly();
        co_await seconds(rng::real(0.1f, 3));
    }
}

Sequence TapFlyGame::generateBat() {
    while (true) {
        co_await seconds(rng::real(3, 8));
        // A turn that finds a visitor on stage is skipped, not saved up, and a new wait begins.
        if (hasRoomForVisitor()) spawnBat();
    }
}

Sequence TapFlyGame::generateSpider() {
    while (true) {
        co_await seconds(rng::real(3, 6));
        if (hasRoomForVisitor()) spawnSpider();
    }
}

void TapFlyGame::spawnFly() {
    auto& fly = instantiate<TapDinoFly>(FlyPrefab, Stage, randomPointInView({0.35f, 0.3f}, {0.6f, 0.7f}));
    fly.setName("Fly");
    fly.doMove();
    ++fliesOnStage;
    audioSource->playOneShot(rng::chance(0.5f) ? "tap_fly/fly-1" : "tap_fly/fly-2");
    if (!std::exchange(hasShownHand, true)) run(showHand(fly.object()));
}

void TapFlyGame::spawnBat() {
    Bat = instantiate<TapFlyBat>(BatPrefab, Stage);
    Bat->setName("Bat");
    Bat->onStageLeft.subscribe(this, &TapFlyGame::onBatLeft);
}

void TapFlyGame::spawnSpider() {
    Spider = instantiate<TapFlySpider>(SpiderPrefab, Stage, Vec2{rng::real(-2, 2), rng::real(5.5f, 6.5f)});
    Spider->setName("Spider");
    Spider->onStageLeft.subscribe(this, &TapFlyGame::onSpiderLeft);
    audioSource->playOneShot("tap_fly/spider-come");
    audioSource->playOneShot(rng::chance(0.5f) ? "tap_fly/spider-swing-1" : "tap_fly/spider-swing-2");
}

Sequence TapFlyGame::showHand(Ref<Object> Fly) {
    co_await seconds(0.3f);
    // The fly may have been swatted during the wait.
    if (!Fly) co_return;
    Hand->setPosition(Fly->position()).setActive(true);
    co_await seconds(2);
    Hand->setActive(false);
}

void TapFlyGame::update() {
    // A held finger is tested in every frame, but does not hide a new one.
    const Touch* touch = input::newPress() ? input::newPress() : input::firstTouch();
    if (touch && !touch->onInterface && timeScale() > 0) tapAt(touch->position);
}

void TapFlyGame::tapAt(Vec2 screenPoint) {
    Player->LookAt(screenPoint);
    if (Collider* target = physics::colliderAt(mainCamera().screenToWorld(screenPoint))) {
        audioSource->playOneShot("tap_fly/hit");
        if (swat(*target)) {
            Player->HitTail(screenPoint);
            ++TotalKilled;
        }
        Player->ChangeMouth();
        if (rng::chance(kDinoSoundChance)) audioSource->playOneShot(rng::pick(allDinoSounds));
    }
    onProgress();
}

bool TapFlyGame::swat(Collider& target) {
    if (target.name() == "Fly") {
        target.get<TapDinoFly>()->doDestroy();
        --fliesOnStage;
    } else if (target.name() == "Bat") {
        Bat->doDestroy();
    } else if (target.name() == "Spider") {
        Spider->doDestroy();
    } else {
        return false;
    }
    // A held finger is tested in every frame and a burst fly stays for another 0.2 seconds, so
    // without this one creature would be counted again and again.
    target.setEnabled(false);
    audioSource->playOneShot(target.name() == "Fly" ? "tap_fly/fly-burst" : "tap_fly/stars");
    return true;
}

void TapFlyGame::onProgress() {
    ProgressBar->setProgress(1.0f * TotalKilled / TargetKilled);
    // The outcome is decided only once the target is reached. Touches still arrive here after the
    // win, when the count alone would let them through, so the ending also hangs on the answer of
    // decide.
    if (TotalKilled < TargetKilled || !decide(Outcome::Won)) return;
    stop("spawn");
    inGameTimer->endTimer();
    FXGameEnd->setActive(true);
    Player->dino->play(DinoClip::Dance);
    run(ShowEndPanel());
}

Sequence TapFlyGame::ShowEndPanel() {
    co_await closeWon({.beforePanel = kCelebrationSeconds});
}

}  // namespace playnest::tap_fly
