/*
 * Sets a layer's height from the camera's in lateUpdate(), easing in at the start.
 */
#include "kit/scenery/ParalaxLayer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace playnest {
namespace {

constexpr float kSettleSeconds = 0.01f;

}  // namespace

void ParalaxLayer::start() {
    initPos_ = localPosition().y;
}

void ParalaxLayer::lateUpdate() {
    const Vec3 target{0, initPos_ - mainCamera().y() * speed, 0};
    // In the first call time_ is 0, which leaves the layer where it is.
    setPosition3(blend(pose().origin, target, clamp01(time_ / kSettleSeconds)));
    time_ += deltaTime();
}

}  // namespace playnest
