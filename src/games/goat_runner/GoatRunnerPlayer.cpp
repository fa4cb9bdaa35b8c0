/*
 * Moves the runner and decides when its round ends, with a camera that trails it. Swipes become
 * hops or jumps, both made of tweens, while lateUpdate drives the body up the stage. Trigger
 * contacts keep onGrass up to date, and checkForDeath reads it after a hop, after a landing and
 * after the last grass is left. An ending sets hasEnded or gameCompleted, and from then on isOut()
 * blocks further contacts and checks.
 */
#include "games/goat_runner/GoatRunnerPlayer.h"

#include "games/goat_runner/GoatRunnerStage.h"
#include "kit/effects/Effects.h"
#include "kit/play/CameraShake.h"

namespace playnest::goat_runner {
namespace {

constexpr float yOffset = 4;
constexpr float kFollowRate = 5;
constexpr float kCameraReachX = 2.5f;
/// From the middle to the outer edge of an outer lane.
constexpr float kCourseHalfWidth = kOuterLaneX + xStepSize / 2;

/// How far sideways the camera follows the runner. Where the view holds every lane, it keeps them all in sight.
float cameraReach() {
    // With half a unit to spare beyond the lanes on each side, the camera may stray by 0.5 before
    // an outer lane touches the edge of the view. A view narrower than the lanes gives a negative
    // value, and the fixed reach is used.
    const float spare = mainCamera().halfExtent().x - kCourseHalfWidth;
    return spare >= 0 ? spare : kCameraReachX;
}
constexpr float kZoomedSize = 3;
constexpr float kZoomedOffset = 1;
constexpr float kShakeAmount = 0.1f;
constexpr float decreaseFactor = 10;

constexpr auto jumpSound = "goat_runner/hop";
constexpr auto jumpUpSound = "goat_runner/leap";
constexpr auto stoneSound = "goat_runner/bonk";
constexpr auto playerStart = "voice/happy-1";
constexpr auto playerCelebrate = "voice/giggle";

constexpr float kSteeringRate = 2;
constexpr float kHopScale = 1.2f;
constexpr float kHopShadowScale = 0.3f;
constexpr float kJumpScale = 1.5f;
constexpr float kJumpShadowDrop = 0.7f;
constexpr float kPushDistance = 2;
constexpr float kPushSeconds = 0.5f;
/// Long enough for the contact with a neighbouring tile to arrive.
constexpr float kGroundCheckDelay = 0.025f;

}  // namespace

void GoatRunnerCamera::start() {
    setY(target->y() + yOffset);
}

void GoatRunnerCamera::lateUpdate() {
    const Vec2 ahead{std::clamp(target->x(), -cameraReach(), cameraReach()), target->y() + yOffset};
    // Once zooming, the camera aims at the runner itself, without the sideways limit.
    setPosition(approach(position(), doZoom ? target->position() + Vec2(0, kZoomedOffset) : ahead, kFollowRate));
    if (doZoom) mainCamera().size = approach(mainCamera().size, kZoomedSize, 1);
}

void GoatRunnerCamera::shakeShort() {
    logging::debug("shakeshort");
    shakeCamera(0.6f, kShakeAmount, decreaseFactor);
}

void GoatRunnerCamera::shakeLong() {
    shakeCamera(2, kShakeAmount, decreaseFactor);
}

void GoatRunnerPlayer::start() {
    after(1, [this] {
        audioSource->playOneShot(playerStart);
        figure->greet();
    });
}

void GoatRunnerPlayer::PlayerStart() {
    hasPaused = false;
    run(playRunAnimation());
}

Sequence GoatRunnerPlayer::playRunAnimation() {
    co_await seconds(0.5f);
    if (isOut()) co_return;
    figure->animator->setTrigger("OnStart");
    // ResumePlayer asks for this flag, so it has to be set first.
    hasStarted = true;
    ResumePlayer();
}

void GoatRunnerPlayer::ResumePlayer() {
    if (hasStarted && takesSwipes()) loopSource->play();
}

void GoatRunnerPlayer::update() {
    // The strokes are read even while time stands still, so that a swipe made in a pause is
    // dropped and not carried out later.
    for (const Vec2 stroke : strokes_.read()) {
        if (timeScale() > 0) checkSwipe(stroke);
    }
}

void GoatRunnerPlayer::lateUpdate() {
    if (hasDied > 0 && hasStarted && !hasPaused) {
        body->velocity = approach(body->velocity, Vec2(0, maxSpeed), kSteeringRate);
    }
}

// Sideways wins over upwards: a stroke of (130, 300) hops to the right, and only one like (100,
// 60) jumps. A downward stroke does nothing.
void GoatRunnerPlayer::checkSwipe(Vec2 stroke) {
    if (stroke.x > SWIPE_THRESHOLD_W) {
        OnSwipeRight();
    } else if (stroke.x < -SWIPE_THRESHOLD_W) {
        OnSwipeLeft();
    } else if (stroke.y > SWIPE_THRESHOLD_H) {
        OnSwipeUp();
    }
}

void GoatRunnerPlayer::takeOff(std::string_view sound) {
    upInAir = true;
    // Grass has to be earned anew by a contact during the flight or after it. PausePlayer stops
    // only the sound, so the body keeps moving forward.
    onGrass = false;
    PausePlayer();
    audioSource->playOneShot(sound);
}

void GoatRunnerPlayer::hop(float side) {
    if (!takesSwipes()) return;
    takeOff(jumpSound);
    figure->hop(side, kHopSeconds);

    constexpr float kHalf = kHopSeconds / 2;
    tween(Shadow).scale(kHopShadowScale, kHalf).ease(Ease::OutSine);
    tween(Shadow).scale(kShadowScale, kHalf).ease(Ease::OutSine).delay(kHalf);
    tween().scale(kHopScale, kHalf).ease(Ease::OutSine);
    tween().scale(1, kHalf).ease(Ease::OutSine).delay(kHalf);
    // A hop starts only from the ground, so x() is the middle of a lane, and the clamp keeps the
    // target within the outer ones.
    const float laneX = std::clamp(x() + side * xStepSize, -kOuterLaneX, kOuterLaneX);
    tween().moveX(laneX, kHopSeconds).ease(Ease::OutSine).then([this] {
        upInAir = false;
        ResumePlayer();
        // The collider stays on during a hop, so contacts with the new lane have had time to
        // arrive, and no delay is needed as in land().
        checkForDeath();
    });
}

void GoatRunnerPlayer::OnSwipeUp() {
    logging::debug("upInAir {}", upInAir);
    if (!takesSwipes()) return;
    takeOff(jumpUpSound);
    // In a jump the runner touches nothing, so it clears stones and water. land() switches the
    // collider on again and then waits a moment for the contacts.
    collider->setEnabled(false);
    // A faster stage has a shorter fall: speed 4 gives (6 - 4) * 0.15 = 0.3 s. The speed has to
    // stay below 6 for any fall to be left.
    upTime = fallSeconds();
    figure->leap(kRiseSeconds, upTime);

    Shadow->setY(y() - kJumpShadowDrop);
    tween(Shadow).scale(Shadow->scale() / 2.0f, kRiseSeconds).ease(Ease::OutExpo);
    tween(Shadow).scale(kShadowScale, upTime).ease(Ease::InExpo).delay(kRiseSeconds);
    tween().scale(kJumpScale, kRiseSeconds).ease(Ease::OutExpo);
    tween().scale(1, upTime).ease(Ease::InExpo).delay(kRiseSeconds).then([this] { land(); });
}

void GoatRunnerPlayer::land() {
    Shadow->setY(y() + shadowValue);
    mainCam->shakeShort();
    upInAir = false;
    collider->setEnabled(true);
    figure->land();
    ResumePlayer();
    WaitBeforeCheck();
}

void GoatRunnerPlayer::triggerBegan(Collider& other) {
    if (isOut()) return;
    if (other.tag() == kStoneTag) {
        threeStepsBack();
        other.get<GoatRunnerStone>()->playEffect();
    } else if (other.name() == kFinishName) {
        PausePlayer();
        hasPaused = gameCompleted = true;
        run(WaitBeforeCelebrate());
    } else if (other.tag() == kGrassTag) {
        // This is the only place that sets onGrass again after a take-off.
        onGrass = true;
    } else if (other.name() == kRampName && !upInAir) {
        OnSwipeUp();
    } else {
        // A ramp brushed in mid-hop ends up here too. Steering asks only whether the count is
        // above 0.
        ++hasDied;
    }
}

void GoatRunnerPlayer::triggerEnded(Collider& other) {
    const auto isGrass = [](const Collider* touched) { return touched->tag() == kGrassTag; };
    // Leaving one tile means nothing while another is still touched, as happens where the tiles of
    // a strip overlap.
    if (!isGrass(&other) || std::ranges::any_of(collider->touching(), isGrass)) return;
    // Also in a hop: a tile that was only brushed on the way must not carry the runner over the water.
    onGrass = false;
    if (!upInAir) WaitBeforeCheck();
}

void GoatRunnerPlayer::threeStepsBack() {
    PausePlayer();
    audioSource->playOneShot(stoneSound);
    figure->bump();
    // The pause blocks swipes and steering, so that neither works against the push.
    hasPaused = true;
    body->velocity = {0, 0};
    tween().moveY(y() - kPushDistance, kPushSeconds).ease(Ease::OutSine).then([this] {
        // The push may carry the runner off the grass and end the round; then it has to stay
        // paused.
        hasPaused = isOut();
        ResumePlayer();
    });
}

void GoatRunnerPlayer::WaitBeforeCheck() {
    after(kGroundCheckDelay, [this] { checkForDeath(); });
}

void GoatRunnerPlayer::checkForDeath() {
    if (onGrass || upInAir || isOut()) return;
    body->velocity = {0, 0};
    hasDied = 0;
    // With hasEnded set, the next check returns at once, so a failure is announced only once.
    hasEnded = hasPaused = true;
    PausePlayer();
    onPlayerFinishedFailed();
    Shadow->setActive(false);
    replayEffect(poofEffect);
}

Sequence GoatRunnerPlayer::WaitBeforeCelebrate() {
    // After a jump the runner coasts on past the line for twice its last fall: 0.6 s at speed 4.
    // One that never jumped has 0 here and stops immediately.
    if (upTime > 0) co_await seconds(2 * upTime);
    body->velocity = {0, 0};
    onPlayerFinishedWin();
    co_await seconds(1.5f);
    audioSource->playOneShot(playerCelebrate);
}

}  // namespace playnest::goat_runner
