#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/physics/Physics.h"

/// Geometry: turns any figure under any pose into shapes that Box2D accepts.
namespace playnest::physics {

/// Whatever lies further out than this takes no part in physics.
inline constexpr float kWorldLimit = 1e5f;

inline b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 fromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// False also for a point that is not a number.
inline bool withinWorld(Vec2 point) {
    return std::abs(point.x) <= kWorldLimit && std::abs(point.y) <= kWorldLimit;
}

/// Clamps a value of the game's on its way to Box2D, whose asserts would end the app. Not-a-number counts as 0.
inline float tamed(float value, float low, float high) {
    return std::clamp(std::isnan(value) ? 0 : value, low, high);
}

inline Vec2 tamed(Vec2 v, float limit) {
    return {tamed(v.x, -limit, limit), tamed(v.y, -limit, limit)};
}

/// A pose flattened onto the plane.
struct Placement {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 point(Vec2 p) const { return origin + x * p.x + y * p.y; }
    /// The same placement as seen by a body that stands at `frame`.
    Placement within(const b2Transform& frame) const;
    /// Equal but for rounding.
    bool resembles(const Placement& other) const;
};

/// A circle, or a convex polygon of few enough corners.
using Piece = std::variant<b2CircleShape, b2PolygonShape>;

const b2Shape& shapeOf(const Piece& piece);

/// A figure cut into convex parts, once, so that placing it is cheap.
class Outline {
public:
    Outline() = default;
    explicit Outline(const Figure& figure);

    bool matches(const Figure& figure) const {
        return radius_ == figure.radius && size_ == figure.size && std::ranges::equal(points_, figure.points);
    }

    /// Replaces `pieces`. Parts that have no area or lie outside the world are left out.
    void place(const Placement& placement, std::vector<Piece>& pieces) const;

private:
    float radius_ = 0;
    Vec2 size_{0};
    std::vector<Vec2> points_;
    std::vector<std::vector<Vec2>> convexParts_;
};

/// @name Tests on pieces that are placed in the world
/// There must be at least one piece.
b2AABB boundsOf(std::span<const Piece> pieces);
bool overlap(std::span<const Piece> some, std::span<const Piece> others);
bool cover(std::span<const Piece> pieces, Vec2 point);
/// The share of the way at which a ray first meets the pieces: 0 if it starts inside.
std::optional<float> firstHit(std::span<const Piece> pieces, Vec2 from, Vec2 to);

}  // namespace playnest::physics
