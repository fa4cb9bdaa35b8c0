#pragma once

#include "engine/Engine.h"

namespace playnest {

struct BlinkOptions {
    int times = 4;
    /// Of each fade, out or in.
    float fadeSeconds = 0.3f;
    float opacity = 0.5f;
};

/// Fades a figure, with all below it, out and in again after a hit. Await it to know when it can be hurt again.
Tween blinkAfterHit(NodeArg figure, const BlinkOptions& options = {});

/// For run(): walks at an even pace to the world's `rightX`, then to `leftX`, for ever. The walker is drawn facing
/// left, and is mirrored on its way right.
Sequence patrolBetween(Ref<Object> walker, float leftX, float rightX, float legSeconds);

}  // namespace playnest
