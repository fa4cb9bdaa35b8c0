/*
 * Runs the singing-band scene from the first lights to the final show. SingBackground waits a
 * second, switches the lights on and calls StartGame, which gives each platform its singer,
 * listens to its two events and starts the music loops together. When a platform asks for its
 * glass to be lifted, RemoveGlass blocks the other platforms, since they share one mechanical
 * hand, and calls Activate on all of them once the hand has risen. Each hatched egg raises
 * numCompleted, and the last one starts the show.
 */
#include "games/sing/SingGame.h"

#include "kit/Shuffle.h"
#include "kit/effects/Effects.h"

namespace playnest::sing {
namespace {

// Platform i begins its slide kFirstArrival + i * kArrivalStep after StartGame: 0.5, 0.75, 1 and
// 1.25 seconds for the four.
constexpr float kFirstArrival = 0.5f;
constexpr float kArrivalStep = 0.25f;
constexpr float kLightsAfter = 1;

constexpr float kLightsOut = 0.6f;
constexpr float kLightsDown = 0.8f;

/// Where the hand grips a glass, above the platform, and how far it rises out of sight.
constexpr float kGripAbove = 2.05f;
constexpr float kHandSeconds = 1;
constexpr float kHoldSeconds = 0.5f;
constexpr float kHandRise = 7;

}  // namespace

void SingRobohand::Activate() {
    hand1->setActive(false);
    hand2->setActive(true);
    replayEffect(touchEffect1);
    replayEffect(touchEffect2);
}

void SingRobohand::Deactivate() {
    hand1->setActive(true);
    hand2->setActive(false);
    touchEffect1->setActive(false);
    touchEffect2->setActive(false);
}

void SingBackground::start() {
    animator->setEnabled(false);
    run(WaitBeforeGameStarts());
}

Sequence SingBackground::WaitBeforeGameStarts() {
    co_await seconds(kLightsAfter);
    // One index serves both lists, so reflectors needs at least as many entries as lights.
    for (std::size_t i = 0; i < lights.size(); ++i) {
        lights[i]->setActive(true);
        reflectors[i]->setActive(true);
    }
    overlay->setActive(false);
    // SingCamera::start sets moveLights; the wait above lets it run first, whichever component
    // starts earlier.
    if (moveLights) MoveLights();
    game->StartGame();
}

void SingBackground::MoveLights() {
    for (std::size_t i = 0; i < lights.size(); ++i) {
        // Light 0 goes left and any other goes right, 0.6 each, so a pair ends up 1.2 further
        // apart.
        const Vec2 by{i == 0 ? -kLightsOut : kLightsOut, -kLightsDown};
        for (const Ref<Object>& moved : {lights[i], reflectors[i]}) moved->setPosition(moved->position() + by);
    }
}

void SingBackground::ActivateShow() {
    animator->setEnabled(true);
    overlay->setActive(true);
}

void SingCamera::start() {
    if (screen::shape() >= kSquarerShape) return;
    mainCamera().size = cameraSizeFor(screen::shape());
    bg->moveLights = true;
}

void SingGame::created() {
    setUp();
    robotHand->setActive(false);
    ShuffleHelper::shuffle(dinos);
    hasHand = rng::integer(0, kPlatforms);
}

void SingGame::StartGame() {
    std::vector<AudioSource*> band;
    for (int i = 0; i < std::ssize(platforms); ++i) {
        SingPlatform& platform = *platforms[i];
        platform.platformIndex = i;
        platform.SetDino(dinos[i]);
        platform.onGlassReady.subscribe(this, &SingGame::RemoveGlass);
        platform.onPlatformCompleted.subscribe(this, &SingGame::IncreaseCompleted);
        platform.SetOnPosition(kFirstArrival + kArrivalStep * i, i == hasHand);
        band.push_back(platform.dino->audioSource.get());
    }
    // The parts are loops of one length: started on one sample, they stay in time for as long as the scene lives.
    playTogether(band);
}

void SingGame::RemoveGlass(int index) {
    logging::debug("index remove {}", index);
    for (const auto& platform : platforms) {
        // The chosen platform stays active, but its nextStep flag already makes it ignore further
        // taps.
        if (platform->platformIndex != index) platform->platformActive = false;
    }
    SingPlatform& platform = *platforms[index];
    robotHand->setActive(true);
    robotHand->setPosition({platform.position().x, robotHand->position().y});
    audioSource->playOneShot("sing/robo-hand");
    const float grip = platform.position().y + kGripAbove;
    tween(robotHand).moveY(grip, kHandSeconds).then([this, index] {
        robotHand->Activate();
        // The glass rises with the hand that grips it.
        platforms[index]->MoveGlass();
        // The hand ends 7 above the grip, where its next descent starts. From the call to
        // ActivatePlatforms takes 1 + 0.5 + 1 = 2.5 seconds.
        tween(robotHand)
            .moveY(robotHand->position().y + kHandRise, kHandSeconds)
            .delay(kHoldSeconds)
            .ease(Ease::OutSine)
            .then([this] {
                robotHand->Deactivate();
                ActivatePlatforms();
            });
    });
}

void SingGame::IncreaseCompleted() {
    if (++numCompleted == kPlatforms) background->ActivateShow();
}

void SingGame::ActivatePlatforms() {
    for (const auto& platform : platforms) platform->Activate();
}

void SingGame::MutePlatforms() {
    for (const auto& platform : platforms) platform->MuteDino();
}

void SingGame::PlayPlatforms() {
    for (const auto& platform : platforms) platform->PlayDino();
}

}  // namespace playnest::sing
