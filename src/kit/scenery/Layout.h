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

/// World units to a pixel of the interface, through the main camera.
inline float unitsPerPixel() {
    return 2 * mainCamera().size / screen::height();
}

/// How far down from the top of the screen, in interface pixels, the pictures of an interface object reach: what a
/// bar at the top covers.
inline float reachFromTop(const Node& bar) {
    float lowest = screen::height();
    for (const Graphic* graphic : bar.getAll<Graphic>()) lowest = std::min(lowest, graphic->bounds().min.y);
    return screen::height() - lowest;
}

/// The same over the columns from `left` to `right` alone, in interface pixels from the left edge: what a bar covers
/// of a thing that stands under its middle.
inline float reachFromTop(const Node& bar, float left, float right) {
    float lowest = screen::height();
    for (const Graphic* graphic : bar.getAll<Graphic>()) {
        const Rect bounds = graphic->bounds();
        if (bounds.max.x > left && bounds.min.x < right) lowest = std::min(lowest, bounds.min.y);
    }
    return screen::height() - lowest;
}

/// The part of the camera's view that lies below `topPixels` of interface at the top of the screen, and above
/// `bottomPixels` at its foot.
inline Rect clearView(float topPixels, float bottomPixels = 0) {
    const Rect view = mainCamera().view();
    return {view.min + Vec2(0, bottomPixels * unitsPerPixel()), view.max - Vec2(0, topPixels * unitsPerPixel())};
}

/// Points of the unit square that look scattered but never bunch. They leave the random generator alone, so a place
/// looks the same on every visit.
inline Vec2 scattered(int index) {
    constexpr Vec2 kStep{0.7548777f, 0.5698403f};
    return glm::fract(0.5f + kStep * static_cast<float>(index));
}

}  // namespace playnest::layout
