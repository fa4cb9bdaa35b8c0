#pragma once

// Whether what a child must see is on the screen, and clear of the top bar.

#include <gtest/gtest.h>

#include "drive/Screen.h"
#include "engine/Engine.h"
#include "shell/frame/GameFrame.h"

namespace playnest::in_view {

/// From a tablet's to the tallest phone's.
struct Shape {
    const char* name;
    int height;
};
inline constexpr Shape kShapes[] = {{"4x3", 720}, {"16x9", 960}, {"19_5x9", 1170}, {"21x9", 1260}};

/// Where a picture in the world is seen in a perspective view, in screen pixels, or nothing if it is not wholly ahead
/// of the camera. One that faces the camera stands upright at its own depth, scaled as it is seen there, as the
/// renderer draws it (its pose untilted); one that lies in its plane, as a floor does, is seen by its four corners.
inline std::optional<Rect> seenInPerspective(const Graphic& graphic) {
    const Camera& camera = mainCamera();
    const Pose& pose = graphic.pose();
    const Vec3 origin = pose.origin;
    if (!graphic.facesCamera) {
        const Rect local = graphic.localBounds();
        std::optional<Rect> seen;
        for (const Vec2 corner :
             {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
            const Vec3 point = pose.point({corner, 0});
            if (camera.toView(point).z < Camera::kNearest) return std::nullopt;
            const Vec2 pixel = camera.seenOnScreen(point);
            seen = seen ? Rect{glm::min(seen->min, pixel), glm::max(seen->max, pixel)} : Rect{pixel, pixel};
        }
        return seen;
    }
    const Rect bounds = graphic.bounds();
    const float distance = camera.toView(origin).z;
    if (distance < Camera::kNearest) return std::nullopt;
    const Vec2 centre = camera.seenOnScreen(origin);
    const float zoom = camera.pixelsPerUnit(distance);
    return Rect{centre + (bounds.min - Vec2(origin)) * zoom, centre + (bounds.max - Vec2(origin)) * zoom};
}

/// What the node's pictures and those beneath it cover, in screen pixels; or where it takes presses. In a perspective
/// view each picture in the world is seen at its own depth, and one behind the camera covers nothing.
inline Rect rectOf(const Node& node) {
    const bool perspective = mainCamera().perspective;
    std::optional<Rect> all;
    for (const Graphic* graphic : node.getAll<Graphic>()) {
        if (!graphic->active() || !graphic->enabled()) continue;
        const std::optional<Rect> seen =
            perspective && !isOnCanvas(*graphic) ? seenInPerspective(*graphic) : screenRectOf(*graphic);
        if (!seen) continue;
        all = all ? Rect{glm::min(all->min, seen->min), glm::max(all->max, seen->max)} : *seen;
    }
    if (!all) all = screenRectOf(node);
    return all ? *all : Rect{node.position(), node.position()};
}

/// The lowest edge of the pictures in the game's top bar, in screen pixels from the foot of the screen.
inline float topBarEdge() {
    float edge = screen::height();
    for (const Graphic* graphic : findFirst<GameFrame>()->TopBar->getAll<Graphic>()) {
        if (graphic->active() && graphic->enabled()) edge = std::min(edge, graphic->bounds().min.y);
    }
    return edge;
}

inline testing::AssertionResult isWholeOnScreen(Rect rect, std::string_view name) {
    constexpr float kSlack = 0.5f;
    if (rect.min.x >= -kSlack && rect.min.y >= -kSlack && rect.max.x <= screen::kWidth + kSlack &&
        rect.max.y <= screen::height() + kSlack) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << name << " reaches past the screen, from (" << rect.min.x << ", " << rect.min.y
                                       << ") to (" << rect.max.x << ", " << rect.max.y << ")";
}

inline testing::AssertionResult isWholeOnScreen(const Node& node) {
    return isWholeOnScreen(rectOf(node), node.name());
}

inline testing::AssertionResult isBelowTopBar(const Node& node) {
    const float top = rectOf(node).max.y, edge = topBarEdge();
    if (top <= edge) return testing::AssertionSuccess();
    return testing::AssertionFailure() << node.name() << " reaches " << top - edge << " px into the top bar";
}

/// Whether the node's pictures overlap none of the top bar's: it may show between them, where only the banner's
/// strip lies above it.
inline testing::AssertionResult isUncoveredByTopBar(const Node& node) {
    constexpr float kSlack = 1;
    const Rect rect = rectOf(node);
    for (const Graphic* graphic : findFirst<GameFrame>()->TopBar->getAll<Graphic>()) {
        if (!graphic->active() || !graphic->enabled()) continue;
        const Rect bar = graphic->bounds();
        const Vec2 overlap = glm::min(rect.max, bar.max) - glm::max(rect.min, bar.min);
        if (overlap.x > kSlack && overlap.y > kSlack) {
            return testing::AssertionFailure()
                   << node.name() << " lies " << overlap.y << " px under the top bar's " << graphic->object().name();
        }
    }
    return testing::AssertionSuccess();
}

/// Whole on the screen, and below the top bar.
inline testing::AssertionResult isInClearView(const Node& node) {
    if (testing::AssertionResult whole = isWholeOnScreen(node); !whole) return whole;
    return isBelowTopBar(node);
}

}  // namespace playnest::in_view
