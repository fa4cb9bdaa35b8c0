#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace playnest {

/// Measures a round in game time, so that pauses do not count.
class GameTimer : public Component {
public:
    float measuredTime = 0;
    bool isActive = false;

    /// Goes on from the time measured so far.
    void startTimer() { isActive = true; }
    void endTimer() { isActive = false; }
    float getTimeInSeconds() const { return measuredTime; }

    void update() override {
        if (isActive) measuredTime += deltaTime();
    }
};

}  // namespace playnest
