/*
 * Gives games two ready movements, one that ends by itself and one that runs as long as its walker
 * exists.
 */
#include "kit/play/Motions.h"

namespace playnest {

Tween blinkAfterHit(NodeArg figure, const BlinkOptions& options) {
    // A blink that interrupts another must still end opaque.
    figure->setOpacity(1);
    // Each yoyo loop is one fade, so 4 blinks take 8, and the even count ends opaque.
    return tween(figure).opacity(options.opacity, options.fadeSeconds).loops(2 * options.times, Loop::Yoyo);
}

Sequence patrolBetween(Ref<Object> walker, float leftX, float rightX, float legSeconds) {
    for (bool rightwards = true; walker; rightwards = !rightwards) {
        walker->setScale({std::copysign(walker->scale().x, rightwards ? -1.0f : 1.0f), walker->scale().y});
        co_await tween(walker).moveX(rightwards ? rightX : leftX, legSeconds).ease(Ease::Linear);
    }
}

}  // namespace playnest
