/*
 * Eases the camera after the dino late in each frame, and shifts distant scenery by a share of the
 * camera's height.
 */
#include "games/sling_dino/SlingDinoCamera.h"

#include "kit/play/CameraShake.h"

namespace playnest::sling_dino {
namespace {

constexpr float kFollowRate = 30;
constexpr float kZoomRate = 1;
constexpr float kZoomedSize = 2.5f;
constexpr float kShakeDecrease = 10;
constexpr float kLongShakeSeconds = 2;
constexpr float kLongShake = 0.1f;
constexpr float kEaseInSeconds = 0.1f;

}  // namespace

void SlingDinoCamera::start() {
    mainCamera().size = screen::isSquarer() ? kSquarerSize : kSize;
}

// With MaxY at 0, a dino at 4 gives 6.5, while one at -3 gives 2.5.
float SlingDinoCamera::aim() const {
    return std::max(MaxY, std::max(target->y(), kLowest)) + kLead;
}

void SlingDinoCamera::jumpToAim() {
    if (target) setY(aim());
}

void SlingDinoCamera::lateUpdate() {
    if (!target) return;
    // Tested first, so the zoom keeps following the dino even after stopFollow.
    if (doZoom) {
        Camera& camera = mainCamera();
        camera.size = approach(camera.size, kZoomedSize, kZoomRate);
        setX(approach(x(), target->x(), kZoomRate));
        setY(approach(y(), aim(), kFollowRate));
    } else if (doFollow) {
        setY(approach(y(), aim(), kFollowRate));
    }
}

void SlingDinoCamera::shakeLong() {
    shakeCamera(kLongShakeSeconds, kLongShake, kShakeDecrease);
}

void SlingDinoParalax::lateUpdate() {
    // Time grows only after its use, so the first frame moves nothing; from 0.1 seconds on, the
    // layer sits exactly at its target.
    const float share = clamp01(time / kEaseInSeconds);
    setLocalPosition({localPosition().x, glm::mix(localPosition().y, initPos + mainCamera().y() * speed, share)});
    time += deltaTime();
}

}  // namespace playnest::sling_dino
