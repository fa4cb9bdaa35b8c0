#pragma once

#include "engine/Engine.h"

namespace playnest {

/// Says when a child has hesitated for long enough to be given a hint.
class Patience {
public:
    explicit Patience(float seconds) : limit_(seconds) {}

    /// Call it once in every frame. A frame that is not `waiting` begins the count anew.
    bool runsOut(bool waiting) {
        waited_ = waiting ? waited_ + deltaTime() : 0;
        return waited_ > limit_;
    }

private:
    float limit_;
    float waited_ = 0;
};

}  // namespace playnest
