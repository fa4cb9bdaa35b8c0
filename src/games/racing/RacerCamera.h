#pragma once

#include "engine/Engine.h"

namespace playnest::racing {

class RacerCarController;

/// Follows the car from behind and above, and widens its view as the car speeds up.
class RacerCamera : public Component {
public:
    /// From the point that the rig follows to the camera, and how far the camera looks down.
    static constexpr Vec3 kCameraOffset{0, -10, -5.1f};
    static constexpr float kTilt = -70;
    static constexpr float kSquarerFieldOfView = 57;

    float shakeDuration = 0;
    float shakeAmount = 0.2f;
    float decreaseFactor = 10;
    Ref<Object> target;
    Ref<RacerCarController> targetRacer;
    Ref<Camera> camera;
    float cameraFoV = 60;
    Vec3 originalPos{0};

    void start() override;
    void lateUpdate() override;

    /// Where the rig stands: a little ahead of the target, on the road.
    Vec3 rigPosition() const { return rig_; }

    void shakeShort() { beginShake(0.4f, 0.2f); }

private:
    void beginShake(float seconds, float amount);
    void follow();
    void shake();

    /// The point that the rig follows, and the camera's place on the rig.
    Vec3 rig_{0};
    Vec3 localPosition_ = kCameraOffset;
};

}  // namespace playnest::racing
