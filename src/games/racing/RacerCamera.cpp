#include "games/racing/RacerCamera.h"

#include "games/racing/RacerCar.h"

namespace playnest::racing {
namespace {

constexpr float kSquarerShape = 1.5f;
/// Up to this shape the camera stands at its usual place.
constexpr float kWidestShape = 16.0f / 9;
constexpr float kLead = 2;
constexpr float kNarrowest = -10;
constexpr float kWidest = 60;
constexpr float kWideningPerSpeed = 50;
constexpr float kFollowRate = 20;

}  // namespace

void RacerCamera::start() {
    camera = get<Camera>();
    cameraFoV = camera->fieldOfView;
    if (screen::shape() < kSquarerShape) camera->fieldOfView = cameraFoV = kSquarerFieldOfView;
    // A narrower screen sees less across: stand further back, so that all three lanes and the edges stay in view.
    localPosition_ = kCameraOffset * std::max(1.0f, screen::shape() / kWidestShape);
    follow();
}

void RacerCamera::lateUpdate() {
    if (shakeDuration > 0) {
        shake();
        return;
    }
    const float target = std::clamp(cameraFoV + kNarrowest + targetRacer->getSpeed() * kWideningPerSpeed,
                                    cameraFoV + kNarrowest, cameraFoV + kWidest);
    camera->fieldOfView = approach(camera->fieldOfView, target, kFollowRate);
    follow();
}

void RacerCamera::follow() {
    rig_ = {target->x(), target->y() + kLead, 0};
    setPosition3(rig_ + localPosition_);
    setTilt({kTilt, 0});
}

void RacerCamera::shake() {
    localPosition_ = originalPos + rng::insideSphere() * shakeAmount;
    setPosition3(rig_ + localPosition_);
    shakeDuration -= deltaTime() * decreaseFactor;
}

void RacerCamera::beginShake(float seconds, float amount) {
    shakeDuration = seconds;
    shakeAmount = amount;
    originalPos = localPosition_;
}

}  // namespace playnest::racing
