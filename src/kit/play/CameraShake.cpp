/*
 * Moves its object to a random point near its place in lateUpdate() and takes that back in the
 * next update(). A new shake replaces the one under way, whether it is stronger or weaker.
 */
#include "kit/play/CameraShake.h"

namespace playnest {

void CameraShake::shake(float seconds, float amount, float decreaseFactor) {
    secondsLeft_ = seconds;
    amount_ = amount;
    decreaseFactor_ = decreaseFactor;
}

void CameraShake::update() {
    if (!shakenTo_) return;
    // An axis that something else has set in the meantime is where it should be already.
    const Vec2 now = localPosition();
    // If a script has set x to 5 since the shake, x stays 5 while y still returns to its old
    // place.
    setLocalPosition({now.x == shakenTo_->x ? place_.x : now.x, now.y == shakenTo_->y ? place_.y : now.y});
    shakenTo_.reset();
}

void CameraShake::lateUpdate() {
    // While time stands still the object rests at its true place, since update() has already taken
    // the last offset back.
    if (!shaking() || deltaTime() == 0) return;
    secondsLeft_ -= deltaTime() * decreaseFactor_;
    place_ = localPosition();
    shakenTo_ = place_ + Vec2(rng::insideSphere()) * amount_;
    setLocalPosition(*shakenTo_);
}

void shakeCamera(float seconds, float amount, float decreaseFactor) {
    CameraShake* shaker = mainCamera().get<CameraShake>();
    (shaker ? *shaker : mainCamera().add<CameraShake>()).shake(seconds, amount, decreaseFactor);
}

}  // namespace playnest
