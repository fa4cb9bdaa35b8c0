/*
 * Gives the player its states, clips and sounds, and the camera rig its movement. `isFalling`
 * lasts from `startFall` to `endFall`, while `isAlive` drops in whichever losing method comes
 * first, so that a second touch changes nothing. A miss reports the failure at once, a hazard only
 * after `tumble`, and `playEndSuccess` reports the win.
 */
#include "games/falling_ninja/FallingNinjaPlayer.h"

#include "kit/play/CameraShake.h"

namespace playnest::falling_ninja {
namespace {

constexpr float kFollowRate = 10;
constexpr float kLowestY = -12;
constexpr float kZoomedSize = 2.5f;
constexpr float shakeAmount = 0.1f;
constexpr float decreaseFactor = 10;

constexpr float kTossSeconds = 0.65f;
constexpr float kTossHeight = 2;
constexpr float kDropSeconds = 2.5f;
constexpr float kDropDepth = 8;
constexpr float kWinVolume = 0.8f;

}  // namespace

void FallingNinjaCamera::update() {
    if (!doFollow && !doZoom) return;
    // Sideways the rig stays put until the zoom. Downwards it stops at -12, so a target at -15 is
    // followed as if at -12.
    setPosition(approach(position(), Vec2(doZoom ? target->x() : x(), std::max(target->y(), kLowestY)), kFollowRate));
    if (doZoom) mainCamera().size = approach(mainCamera().size, kZoomedSize, 1);
}

void FallingNinjaCamera::shakeShort() {
    shakeCamera(0.2f, shakeAmount, decreaseFactor);
}

void FallingNinjaCamera::shakeLong() {
    shakeCamera(2, shakeAmount, decreaseFactor);
}

void FallingNinjaPlayer::startFall() {
    if (std::exchange(isFalling, true)) return;
    fallEffect->setActive(true);
    dino->animator().setTrigger("fallAnimation");
    audioSource->playOneShot("falling_ninja/chop");
}

void FallingNinjaPlayer::endFall() {
    isFalling = false;
    fallEffect->setActive(false);
    dino->animator().setTrigger("fallAnimationReset");
    audioSource->playOneShot("sfx/land");
    onGameProgress();
}

void FallingNinjaPlayer::playPlatformMiss() {
    if (!std::exchange(isAlive, false)) return;
    fallEffect->setActive(false);
    dino->animator().setTrigger("platformMissAimation");
    audioSource->playOneShot("sfx/land");
    onGameFailed();
    audioSource->playOneShot("voice/ouch-1");
    playDieEndSound();
}

void FallingNinjaPlayer::playEnd() {
    if (!std::exchange(isAlive, false)) return;
    // With the collider off, the tumble passes through the boards and sets off no further
    // landings.
    get<Collider>()->setEnabled(false);
    // A board that is still moving would drag the tumble along.
    setParent(nullptr);
    stopBody();
    dino->animator().setTrigger("endAnimation");
    camera->stopFollow();
    audioSource->playOneShot("voice/ouch-2");
    run(tumble());
}

Sequence FallingNinjaPlayer::tumble() {
    const float height = y();
    // Tweens that are not awaited run beside the awaited one. From height 3 the player rises to 5
    // in 0.65 seconds and sinks to -5 in 2.5, so the failure is reported after about 3.15.
    tween().rotate(-45, kTossSeconds).ease(Ease::OutExpo);
    tween().scale(1, 0.52f).ease(Ease::OutExpo).then([this] { camera->shakeLong(); });
    co_await tween().moveY(height + kTossHeight, kTossSeconds).ease(Ease::OutExpo);
    audioSource->playOneShot("falling_ninja/tumble");
    tween().moveY(height - kDropDepth, kDropSeconds).ease(Ease::InSine);
    co_await tween().rotate(-80, kDropSeconds).ease(Ease::InSine);
    playDieEndSound();
    onGameFailed();
}

void FallingNinjaPlayer::playEndSuccess() {
    audioSource->playOneShot("sfx/land");
    logging::debug("playEndSuccess");
    stopBody();
    camera->endZoom();
    dino->animator().setTrigger("successAnimation");
    after(0.5f, [this] { audioSource->playOneShot("falling_ninja/gong", kWinVolume); });
    onGameCompleted();
}

void FallingNinjaPlayer::stopBody() {
    body->type = BodyType::Kinematic;
    // A kinematic body ignores gravity but keeps its velocity, so that has to be cleared too.
    body->velocity = {0, 0};
    body->angularVelocity = 0;
    fallEffect->setActive(false);
}

void FallingNinjaPlayer::playDieEndSound() {
    after(0.5f, [this] { audioSource->playOneShot("sfx/lose"); });
}

}  // namespace playnest::falling_ninja
