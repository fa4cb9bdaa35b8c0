#pragma once

#include "engine/Engine.h"

namespace playnest::racing {

/// The race moves in steps of its own, shorter than the engine's, so that a plain race stays well under a minute
/// and a half. Speeds are world units per step.
class RacerSteps {
public:
    static constexpr float kStepSeconds = 1.0f / 80;

    /// How many steps have come due in this frame's scaled time.
    int due() {
        pending_ += deltaTime();
        const int steps = static_cast<int>(pending_ / kStepSeconds);
        pending_ -= steps * kStepSeconds;
        return steps;
    }

private:
    float pending_ = 0;
};

/// Lane -1, 0 or 1 to the road's x.
inline float laneX(int lane) {
    constexpr float kLaneWidth = 1.3f;
    return lane * kLaneWidth;
}

}  // namespace playnest::racing
