/*
 * Keeps the height of the virtual screen, which setShape derives from a shape, and projects points
 * of the world: toView finds the offset from the eye, pixelsPerUnit the scale at that depth, and
 * seenOnScreen joins the two.
 */
#include "engine/render/Camera.h"

#include <glm/trigonometric.hpp>

namespace playnest::screen {
namespace {

constexpr float kSquarestShape = 4.0f / 3;
constexpr float kTallestShape = 21.0f / 9;

float heightInPixels = 1920;

}  // namespace

float height() {
    return heightInPixels;
}

void setShape(float heightOverWidth) {
    // Gives whole pixels from 1440 to 2520: a shape of 16:9 gives 1920.
    heightInPixels = std::round(kWidth * std::clamp(heightOverWidth, kSquarestShape, kTallestShape));
}

}  // namespace playnest::screen

namespace playnest {

Vec3 Camera::toView(Vec3 point) const {
    const Pose& eye = pose();
    const Vec3 offset = point - eye.origin;
    if (!perspective) return {offset.x, offset.y, offset.z};
    // Normalized axes keep the object's scale out of the distances.
    return {glm::dot(offset, glm::normalize(eye.x)), glm::dot(offset, glm::normalize(eye.y)),
            glm::dot(offset, glm::normalize(eye.z))};
}

float Camera::pixelsPerUnit(float distance) const {
    if (!perspective) return screen::height() / (2 * size);
    // The lower limit keeps the divisor below above zero for points at or behind the eye.
    const float halfHeight = std::max(distance, kNearest) * std::tan(glm::radians(fieldOfView) / 2);
    return screen::height() / (2 * halfHeight);
}

Vec2 Camera::seenOnScreen(Vec3 point) const {
    const Vec3 seen = toView(point);
    return screen::size() / 2.0f + Vec2(seen) * pixelsPerUnit(seen.z);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    return {seenOnScreen(point) / screen::size(), toView(point).z};
}

}  // namespace playnest
