#pragma once

#include "engine/Engine.h"

/// What the scenery's pieces and places share.
namespace playnest::layout {

/// The camera size for which scenery is drawn.
inline constexpr float kDrawnCameraSize = 5;

/// The camera's view in an object's own space.
inline Rect viewIn(const Node& node) {
    const Rect view = mainCamera().view();
    const Vec2 a = node.toLocal(view.min);
    const Vec2 b = node.toLocal(view.max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// Points of the unit square that look scattered but never bunch. They leave the random generator alone, so a place
/// looks the same on every visit.
inline Vec2 scattered(int index) {
    constexpr Vec2 kStep{0.7548777f, 0.5698403f};
    return glm::fract(0.5f + kStep * static_cast<float>(index));
}

}  // namespace playnest::layout
