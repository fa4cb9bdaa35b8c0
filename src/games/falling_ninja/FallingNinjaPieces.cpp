/*
 * Moves, breaks and animates the pieces of a stage. A landing makes the player the board's `guest`
 * and its child, then `isCurrent` decides between a good landing and a miss; breaking the board
 * lets the guest go and starts its fall. Travel runs in endless sequences, whose reach `moveMax`
 * is worked out in `start()` before they begin.
 */
#include "games/falling_ninja/FallingNinjaPieces.h"

#include "kit/effects/Effects.h"

namespace playnest::falling_ninja {
namespace {

constexpr float kSpinSeconds = 2;
constexpr Vec2 kCloudDrift{0.05f, 0.5f};

}  // namespace

void FallingNinjaPlatform::start() {
    graphics->setSize({xScale + 3, graphics->size().y});
    const float width = graphics->bounds().size().x;
    moveMax = (MoveBounds - width) / 2;
    get<BoxCollider>()->size.x = width + 3 + (xScale + 1) * 1.5f;

    // The shift to one end comes before `initX` is kept, so that `movePlatform` reckons from that
    // end.
    if (startFrom != StartSide::Center) moveBy({startFrom == StartSide::Right ? moveMax : -moveMax, 0});
    initX = x();
    if (isMoving && !movingOnLanding) run(movePlatform());
}

Sequence FallingNinjaPlatform::movePlatform() {
    // A full leg spans twice `moveMax`. With `moveMax` 1.35 and `speed` 2 it takes 2.7 seconds;
    // from the centre the first half takes 1.35, which keeps the pace even.
    const float leg = speed * moveMax;
    const bool fromCenter = startFrom == StartSide::Center;
    const float out = initX + (fromCenter ? 1 : startFrom == StartSide::Left ? 2 : -2) * moveMax;
    const float back = fromCenter ? initX - moveMax : initX;
    for (float outSeconds = fromCenter ? leg / 2 : leg;; outSeconds = leg) {
        co_await tween().moveX(out, outSeconds).ease(Ease::Linear);
        co_await tween().moveX(back, leg).ease(Ease::Linear);
    }
}

void FallingNinjaPlatform::collisionBegan(const Collision& collision) {
    guest = collision.other.get<FallingNinjaPlayer>();
    guest->setParent(this);
    if (!isCurrent) {
        guest->playPlatformMiss();
    } else if (guest->isAlive) {
        guest->endFall();
    }
    replayEffect(landingEffect->setX(guest->x()));
    guest->camera->shakeShort();
    // Cleared by the first landing, so that a second one does not start a rival sequence.
    if (std::exchange(movingOnLanding, false)) run(movePlatform());
}

void FallingNinjaPlatform::destroyPlatform() {
    if (guest) {
        guest->setParent(nullptr);
        guest->startFall();
    }
    replayEffect(explodeEffect);
    graphics->setActive(false);
    rope->setActive(false);
    if (Spike) Spike->setActive(false);
    // Otherwise the unseen board would still hold the player up.
    get<BoxCollider>()->setEnabled(false);
}

void FallingNinjaEnemy::start() {
    moveMax = (MoveBounds - graphics->bounds().size().x) / 2;
    if (isMoving) run(movePlatform());
    tween(graphics).rotateBy(360, kSpinSeconds).ease(Ease::Linear).loops(kForever);
}

Sequence FallingNinjaEnemy::movePlatform() {
    const float initX = x();
    for (float side = 1;; side = -side)
        co_await tween().moveX(initX + side * moveMax, speed * moveMax).ease(Ease::OutSine);
}

void FallingNinjaStar::triggerBegan(Collider&) {
    if (std::exchange(isColected, true)) return;
    replayEffect(explodeEffect);
    playSound("sfx/collect");
    graphics->setActive(false);
}

Sequence FallingNinjaCloud::moveCloud() {
    // Kept once, so that the drifts do not add up.
    const Vec2 initPosition = localPosition();
    while (true) {
        const Vec2 drift = kCloudDrift * Vec2{rng::real(-1, 1), rng::real(-1, 1)};
        co_await tween().moveLocal(initPosition + drift, rng::real(4, 6));
    }
}

}  // namespace playnest::falling_ninja
