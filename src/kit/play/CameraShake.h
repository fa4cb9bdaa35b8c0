#pragma once

#include "engine/Engine.h"

namespace playnest {

/// Shakes its object, which is usually the camera. The shake is an offset that is taken back before the next frame's
/// updates, so a camera that follows something needs to know nothing of it.
class CameraShake : public Component {
public:
    /// Jumps about within `amount` of its place. The time runs down `decreaseFactor` times as fast as the clock.
    void shake(float seconds, float amount, float decreaseFactor = 1);
    bool shaking() const { return secondsLeft_ > 0; }

    void update() override;
    void lateUpdate() override;

private:
    float secondsLeft_ = 0;
    float amount_ = 0;
    float decreaseFactor_ = 1;
    Vec2 place_{0};
    std::optional<Vec2> shakenTo_;
};

/// Shakes the main camera.
void shakeCamera(float seconds, float amount, float decreaseFactor = 1);

}  // namespace playnest
