/*
 * Moves the rabbit about the court with short tweens, while its clips animate the figure and call
 * for the sounds. GoOffFromStart() chooses the side in dir, and GiveBall() relies on it, so they
 * must run in that order. Jumps between depths happen at the far ends of its runs, off to the
 * side. The controller times the calls, as most of these methods return before their tweens end.
 */
#include "games/basketball/BasketballRabbit.h"

namespace playnest::basketball {
namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kRunInSeconds = 0.25f;
/// Far enough aside to be out of sight on every shape.
constexpr float kOffCourt = 10;
constexpr float kLeaveDistance = 13;
constexpr float kPoleStepSeconds = 0.3f;

constexpr std::array kMissSounds{"basketball/oh-1", "basketball/oh-2"};
constexpr std::array kHitSounds{"basketball/yay-1", "basketball/yay-2"};

}  // namespace

void BasketballRabbitAnimation::DoMetalDrag() {
    aSource->playOneShot("basketball/metal-drag");
}

void BasketballRabbitAnimation::DoSpeed() {
    aSource->playOneShot("basketball/speed");
}

void BasketballRabbitAnimation::DoReady() {
    aSource->playOneShot("basketball/ready");
}

void BasketballRabbitAnimation::DoMiss() {
    aSource->playOneShot(rng::pick(kMissSounds));
}

void BasketballRabbitAnimation::DoHit() {
    aSource->playOneShot(rng::pick(kHitSounds));
}

void BasketBallRabbitController::start() {
    // Both places must be read before the rabbit is moved off the court, since later runs return
    // to them.
    BallInitPosition = Ball->pose().origin;
    InitPosition = pose().origin;
    placeAt({InitPosition.x + kOffCourt, InitPosition.y, InitPosition.z});
}

void BasketBallRabbitController::StartIn() {
    face(-1);
    tween().move(Vec2(InitPosition), kStepSeconds);
    Rabbit1Animation->setTrigger("ComeIn");
}

void BasketBallRabbitController::GoOffFromStart() {
    // A ball right of the middle gives -1, and the rabbit leaves to the right; otherwise it gives
    // 1, and the rabbit leaves to the left.
    dir = Ball->x() > 0 ? -1 : 1;
    Rabbit1Animation->setTrigger("GoOff");
    face(-dir);
    tween().moveX(InitPosition.x - static_cast<float>(dir) * kLeaveDistance, kStepSeconds);
}

void BasketBallRabbitController::GiveBall() {
    // It runs in from the side it left by, in front of the ball, and carries the ball in its arms.
    face(dir);
    placeAt({x(), floorHeight, handOverDepth});
    Figure->find("CarriedBall")->setActive(true);
    Rabbit1Animation->setTrigger("GoOff");
    tween().moveX(0, kRunInSeconds).then([this] {
        Figure->find("CarriedBall")->setActive(false);
        // Without gravity and with no speed left from the last flight, the ball hangs at its place
        // until a throw turns gravity on.
        BallBody->useGravity = false;
        BallBody->velocity = BallBody->angularVelocity = Vec3(0);
        Ball->setPosition3(BallInitPosition);
        // The body keeps no turn of its own: the picture's is the ball's rotation. Nor does the picture keep the size
        // that it had far away, where the ball last flew.
        Ball->find("Picture")->find("ball")->setLocalAngle(0).setScale(1);
        Ball->setActive(true);
        tween().wait(0.1f).then([this] { tween().moveX(static_cast<float>(dir) * kOffCourt, kRunInSeconds); });
    });
}

// It comes back from the right, whichever side it left by.
void BasketBallRabbitController::ComeInIdle() {
    placeAt({kOffCourt, InitPosition.y, InitPosition.z});
    face(-1);
    tween().move(Vec2(InitPosition), kStepSeconds);
    Rabbit1Animation->setTrigger("BackInPlace");
}

// The amount is the x to move to, not a distance. A pole at -0.8 goes to somewhere from 0 to 1.5,
// so it crosses or reaches the middle; from the middle it goes at least 0.5 aside, so that the
// move shows.
void BasketBallRabbitController::DoMovePole() {
    const float poleX = Pole->x();
    float amount = 0;
    if (poleX < 0) {
        amount = rng::real(0, kPoleReach);
    } else if (poleX > 0) {
        amount = rng::real(-kPoleReach, 0);
    } else {
        amount = rng::integer(0, 10) > 4 ? rng::real(0.5f, kPoleReach) : rng::real(-kPoleReach, -0.5f);
    }
    MovePoleToRight(amount);
}

void BasketBallRabbitController::MovePoleToRight(float amount) {
    run("MovePole", movePole(amount));
}

Sequence BasketBallRabbitController::movePole(float amount) {
    face(1);
    co_await tween().moveX(InitPosition.x + kOffCourt, kStepSeconds);
    // The clip's drag sound comes 0.7 seconds in, just as the pole starts to move: 0.2 + 0.2 +
    // 0.3.
    Rabbit1Animation->setTrigger("MovePole");
    placeAt({kOffCourt, floorHeight, poleDepth});
    face(-1);
    co_await seconds(kStepSeconds);
    co_await tween().moveX(Pole->x() + kCharacterOffset, kStepSeconds);
    co_await seconds(kPoleStepSeconds);
    // Pole and rabbit cover the same distance in the same time, which keeps the gap of 0.4: as the
    // pole goes from -0.8 to 1, the rabbit goes from -0.4 to 1.4.
    tween(Pole).moveX(amount, kPoleStepSeconds);
    co_await tween().moveX(amount + kCharacterOffset, kPoleStepSeconds);
    co_await seconds(kPoleStepSeconds);
    face(1);
    tween().moveX(kOffCourt, kStepSeconds);
}

}  // namespace playnest::basketball
