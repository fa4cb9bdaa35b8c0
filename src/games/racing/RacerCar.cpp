/*
 * Drives the player's car and answers what it runs into. RaceCarGraphics moves the body sideways,
 * sorts collisions by name and raises events; RacerCarController subscribes to them and sets the
 * speed, the turbo and the finish. The body's lane changes are tweens on its local x, while the
 * controller moves up the road in fixed steps. `isLocked` refuses a lane change while another
 * movement of the body runs.
 */
#include "games/racing/RacerCar.h"

#include "games/racing/RacerCamera.h"

namespace playnest::racing {
namespace {

constexpr float kJumpScale = 1.25f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kSparkSeconds = 0.5f;
constexpr float kMoveSideVolume = 0.5f;
constexpr float kFinishVolume = 1;
constexpr float kResumedEngineVolume = 0.2f;

}  // namespace

void RaceCarGraphics::turn(int side) {
    if (isLocked) return;
    isLocked = true;
    // Kept before the move starts, since rollBack() returns the body to this x.
    lastposition = localPosition().x;
    laneTween_ = tween(object()).moveLocalX(lastposition + laneX(side), kTurnSeconds).ease(Ease::OutSine).then([this] {
        isLocked = false;
    });
    lean(-side * kTiltDegrees);
    lastDit = side < 0 ? "L" : "R";
}

/// Leans into a swerve and straightens up again.
void RaceCarGraphics::lean(float degrees) {
    // Leaning and straightening take 0.25 s each, so together they last as long as the lane
    // change.
    constexpr float kHalf = kTurnSeconds / 2;
    tween(object()).rotateLocal(degrees, kHalf).ease(Ease::OutSine);
    tween(object()).rotateLocal(0, kHalf).delay(kHalf).ease(Ease::OutSine);
}

void RaceCarGraphics::jump() {
    isLocked = true;
    tween(object()).scale(kJumpScale, kJumpSeconds).ease(Ease::OutExpo).then([this] {
        // The landing starts when the rise completes, which makes the jump one second long.
        tween(object()).scale(1, kJumpSeconds).ease(Ease::OutBounce).then([this] { isLocked = false; });
    });
}

void RaceCarGraphics::cheer() {
    constexpr float kHop = 0.25f;
    constexpr float kHopSeconds = 0.3f;
    constexpr int kHops = 12;
    // Only the figure hops; the body keeps its place in the lane.
    tween(figure).moveLocalY(kHop, kHopSeconds).ease(Ease::OutSine).loops(kHops, Loop::Yoyo);
}

void RaceCarGraphics::rollBack() {
    // A lane change cut short would otherwise finish under the roll-back and free the car between two lanes.
    laneTween_.kill();
    isLocked = true;
    // The controller stops the car and shakes the camera in answer to this.
    onWallCrash();
    // The last swerve tells which edge was hit: after a turn to the left, the left sparks show.
    const bool fromLeft = lastDit == "L";
    Ref<Object> sparks = fromLeft ? LSparks : RSparks;
    sparks->setActive(true);
    // Back to the x from before the swerve, which is the lane the car came from.
    tween(object()).moveLocalX(lastposition, kTurnSeconds).ease(Ease::OutSine).then([this, sparks] {
        if (sparks) sparks->setActive(false);
        isLocked = false;
    });
    lean(fromLeft ? kTiltDegrees : -kTiltDegrees);
    audioSource->playOneShot("racing/hit-skid");
    // Wall and enemy crashes share one counter, and RacerGame works out the stars from it.
    ++HitCounter;
}

void RaceCarGraphics::hitEnemy() {
    onEnemyCrash();
    FrontSparks->setActive(true);
    after(kSparkSeconds, [this] { FrontSparks->setActive(false); });
    audioSource->playOneShot("racing/spring");
    ++HitCounter;
}

// Sorts by the collider's name. RacerStage gives out "RoadSegment", "Enemy", "Turbo" and
// "FinishLine", so a name changed there must change here too. Other names do nothing.
void RaceCarGraphics::triggerBegan(Collider& other) {
    const std::string& name = other.name();
    if (name == "RoadSegment") {
        rollBack();
    } else if (name == "Ramp") {
        jump();
        audioSource->playOneShot("racing/ramp");
    } else if (name == "Enemy") {
        hitEnemy();
    } else if (name == "Turbo") {
        onTurboCollected();
        audioSource->playOneShot("racing/turbo-collect");
    } else if (name == "FinishLine") {
        audioSource->playOneShot("racing/finish-line", kFinishVolume);
        onFinished();
    }
}

void RacerCarController::created() {
    CarGraphics->onWallCrash.subscribe(this, &RacerCarController::onCarCrash);
    CarGraphics->onEnemyCrash.subscribe(this, &RacerCarController::onEnemyCrash);
    CarGraphics->onTurboCollected.subscribe(this, &RacerCarController::onTurboCollected);
    CarGraphics->onFinished.subscribe(this, &RacerCarController::onFinished);
}

void RacerCarController::StartRacer() {
    isStarted = true;
    StartEngineSound(audioSource->volume);
}

void RacerCarController::StartEngineSound(float volume) {
    audioSource->volume = volume;
    audioSource->play();
}

void RacerCarController::TurnLeft() {
    CarGraphics->TurnLeft();
    CarGraphics->audioSource->playOneShot("racing/move-side", kMoveSideVolume);
}

void RacerCarController::TurnRight() {
    CarGraphics->TurnRight();
    CarGraphics->audioSource->playOneShot("racing/move-side", kMoveSideVolume);
}

void RacerCarController::update() {
    if (!isStarted) return;
    // A frame may owe no step or several, so the drive does not depend on the frame rate.
    for (int due = steps_.due(); due > 0; --due) step(RacerSteps::kStepSeconds);
    tuneEngine();
}

// Moves at the present speed, then closes part of the gap to `MaxSpeed`. With `seconds` at 0.02,
// `share` is limited to 1 and a standing car goes from 0 to 0.12 * 0.02 = 0.0024. The limits keep
// a long step from overshooting.
void RacerCarController::step(float seconds) {
    const float share = std::clamp(seconds * 100, 0.0f, 1.0f);
    setY(y() + Speed * share);
    Speed += (MaxSpeed - Speed) * std::clamp(seconds, 0.0f, 1.0f);
}

// Pitch and volume rise with speed: standing still gives 1 and 0.2, and 0.12 gives 1.36 and 0.56.
void RacerCarController::tuneEngine() {
    audioSource->pitch = Speed * 3 + 1;
    audioSource->volume = Speed * 3 + kResumedEngineVolume;
}

void RacerCarController::onCarCrash() {
    // `MaxSpeed` stays, so a turbo outlasts a wall crash; hitting an enemy ends it.
    Speed = 0;
    camera->shakeShort();
}

void RacerCarController::onEnemyCrash() {
    // Negative: the car is knocked backwards until step() brings the speed above 0 again.
    Speed = kEnemyKnockSpeed;
    camera->shakeShort();
    turboReset();
}

void RacerCarController::onTurboCollected() {
    MaxSpeed = MAXTurboSpeed;
    // A jump to 0.15 at once, then step() climbs towards 0.3.
    Speed = MAXTurboCollectedSpeed;
    // Another turbo taken during the wait begins the full three seconds again.
    restart("turboCollDown", turboCollDown());
    CarGraphics->showTrail();
}

Sequence RacerCarController::turboCollDown() {
    co_await seconds(kTurboSeconds);
    // After the finish `MaxSpeed` is 0, and a reset here would set the car driving again.
    if (!hasFinished) turboReset();
}

void RacerCarController::turboReset() {
    MaxSpeed = MAXCarSpeed;
    CarGraphics->hideTrail();
}

void RacerCarController::onFinished() {
    // A crash just past the line rolls the car back over it: the race still finishes once.
    if (std::exchange(crossedLine_, true)) return;
    onFinishReached();
    run(delayedFinish());
}

Sequence RacerCarController::delayedFinish() {
    // The car rolls on for half a second before it stops.
    co_await seconds(kFinishRollSeconds);
    MaxSpeed = 0;
    Speed = 0;
    hasFinished = true;
}

}  // namespace playnest::racing
