#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "shell/frame/GameFrame.h"

namespace playnest::air_hockey {

/// A rectangle of the rink, read from a holder of four markers: children 0 and 1 give `Up` and `Down` by their y,
/// children 2 and 3 give `Left` and `Right` by their x.
struct Boundary {
    float Up = 0, Down = 0, Left = 0, Right = 0;

    static Boundary of(const Object& holder);
    /// The point, held within the rectangle.
    Vec2 clamp(Vec2 point) const;
};

/// The three rink designs, which take turns from one visit to the next.
enum class Design { Normal, Hex, Triangle };
inline constexpr int kDesignCount = 3;

/// The four screen shapes that a rink is drawn for, from the squarest.
enum class Variant { Shape4by3, Shape16by9, Shape18by9, Shape21by9 };
inline constexpr int kVariantCount = 4;

/// The variant for a screen whose width divided by its height is `aspect`.
Variant variantFor(float aspect);

/// What a rink of one design and shape measures, in world units.
struct RinkSize {
    float halfWidth;
    float halfHeight;
    float goalHalfWidth;
    /// The mallets and the puck are scaled by it.
    float scale;
};

RinkSize rinkSize(Variant variant);
/// Half the height of the view that shows it, with the top goal clear of what the frame's top bar covers above it.
float cameraSize(Variant variant, const GameFrame& frame);

/// The inside edge of the walls, anticlockwise, as a convex outline. The goals lie in the middle of its top and
/// bottom edges.
std::vector<Vec2> rinkOutline(Design design, const RinkSize& size);

/// The point, held inside a convex outline at least `margin` from its edges: a mallet never sinks into a wall.
Vec2 keepInside(Vec2 point, const std::vector<Vec2>& outline, float margin);

}  // namespace playnest::air_hockey
