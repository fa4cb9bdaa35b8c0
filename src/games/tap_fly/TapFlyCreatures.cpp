/*
 * Moves the three kinds of creature from arrival to exit. A tapped fly destroys itself after a
 * short burst, while the bat and the spider raise onStageLeft at the end of either way out, tapped
 * or not, and leave their destruction to the listener. Motion is a chain of tweens whose callbacks
 * start the next step, so the fly and the bat change course by killing the tweens in progress
 * first.
 */
#include "games/tap_fly/TapFlyCreatures.h"

namespace playnest::tap_fly {
namespace {

constexpr float kWanderReach = 1;

constexpr float kFlyScale = 1.15f;
constexpr float kFlyBurstScale = 1.5f;
constexpr float kBurstEffectScale = 0.35f;
/// The kit's bursts are made to be used at full size, and a fly's must still be seen around a finger.
constexpr float kBurstEffectSize = 2.5f;

constexpr float kBatOffstageX = 5;
constexpr float kBatStunSeconds = 2;

constexpr float kThreadLength = 4.6f;
constexpr float kLoweringSeconds = 1.2f;
constexpr float kEscapeHeight = 5;
constexpr float kStunnedDamping = 2;
constexpr float kMostTumble = 200;
constexpr float kFallenScale = 1.5f;

constexpr float kStunHeight = 0.3f;
constexpr float kStunScale = 0.9f;
constexpr Vec2 kStunTilt{-20, 0};

Object& stun(Node& creature, Sprite& face, const Template& StunEffect) {
    face.setSprite("tap_fly/face-dizzy");
    return instantiate(StunEffect, creature, creature.position() + Vec2(0, kStunHeight))
        .setScale(kStunScale)
        .setTilt(kStunTilt);
}

}  // namespace

Vec2 randomPointInView(Vec2 low, Vec2 high) {
    return mainCamera().view().at({rng::real(low.x, high.x), rng::real(low.y, high.y)});
}

void Wanderer::doMove() {
    // Kept from the first call on, so that each hop is measured from the same point and the
    // creature cannot drift: with a home of (1, 2) it stays between 0 and 2 across and between 1
    // and 3 up.
    if (!home_) home_ = position();
    const Vec2 offset{rng::real(-kWanderReach, kWanderReach), rng::real(-kWanderReach, kWanderReach)};
    tween().move(*home_ + offset, rng::real(1.2f, 1.5f)).ease(Ease::OutSine).then([this] { doMove(); });
}

void TapDinoFly::created() {
    setScale(0);
    tween().scale(kFlyScale, 0.5f).ease(Ease::OutBack);
}

void TapDinoFly::doDestroy() {
    // The effect goes to the parent, because the fly itself is gone 0.2 seconds later and would
    // take a child with it.
    spawnEffect(parent(), rng::pick(effects), {.at = localPosition(), .scale = kBurstEffectScale * kBurstEffectSize});
    killTweens(this);
    tween().scale(kFlyBurstScale, 0.2f).ease(Ease::OutBack).then([this] { destroy(); });
}

void TapFlyBat::start() {
    setPosition({kBatOffstageX, rng::real(0, 3)});
    animator->setTrigger("BatFly");
    tween().move(randomPointInView({0.35f, 0.3f}, {0.6f, 0.8f}), 2).then([this] {
        animator->setTrigger("BatHover");
        doMove();
        leaveTheBuilding(0);
    });
}

void TapFlyBat::doDestroy() {
    effect = stun(*this, *face, StunEffect);
    animator->setTrigger("BatHover");
    // Ends the flight or the wandering, but not a leave timer that is already running. If that one
    // has half a second left, the bat leaves then and not after the two seconds set below.
    killTweens(this);
    leaveTheBuilding(kBatStunSeconds);
}

void TapFlyBat::leaveTheBuilding(float inTime) {
    after(
        inTime == 0 ? rng::real(2, 4) : inTime, [this] { leaveTheStage(); }, "leave");
}

void TapFlyBat::leaveTheStage() {
    stop("leave");  // A tapped bat has two timers, and the first to end is enough.
    if (effect) effect->destroy();
    killTweens(this);
    animator->setTrigger("BatFly");
    tween().move({-kBatOffstageX, y()}, 1).ease(Ease::OutSine).then([this] { onStageLeft(); });
}

void TapFlySpider::start() {
    tween().value(joint->distance, kThreadLength, kLoweringSeconds, [this](float length) { joint->distance = length; });
    run(delayedRun());
}

void TapFlySpider::lateUpdate() {
    if (isHanging) web->points = {Anchor->position(), Spider->position()};
}

Sequence TapFlySpider::delayedRun() {
    co_await seconds(rng::real(8, 10));
    // A tap does not stop this coroutine, so the flag keeps it from pulling up a spider that is
    // about to fall.
    if (isKilled) co_return;
    Spider->get<Collider>()->setEnabled(false);
    tween(Anchor).moveBy({0, kEscapeHeight}, 1).ease(Ease::OutExpo).then([this] { onStageLeft(); });
}

void TapFlySpider::doDestroy() {
    effect = stun(*Spider, *face, StunEffect);
    Spider->linearDamping = kStunnedDamping;
    isKilled = true;
    run(delayedDrop());
}

Sequence TapFlySpider::delayedDrop() {
    co_await seconds(rng::real(1, 2));
    audioSource->playOneShot("tap_fly/spider-fall");
    effect->destroy();
    Spider->get<Animator>()->remove();
    joint->setEnabled(false);
    Spider->addTorque(rng::real(-kMostTumble, kMostTumble));
    tween(Spider).scale(kFallenScale, 1.5f).ease(Ease::OutSine).then([this] { onStageLeft(); });
    web->points.clear();
    // Without this, lateUpdate would draw the thread again.
    isHanging = false;
}

}  // namespace playnest::tap_fly
