#pragma once

#include <array>

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"

namespace playnest {

/// A map of the plane: where the two axes and the origin of one space lie in another.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// A pose as an orthographic camera sees it.
    static Affine flat(const Pose& pose) { return {pose.x, pose.y, pose.origin}; }
    static Affine scaling(Vec2 scale, Vec2 origin = {0, 0}) { return {{scale.x, 0}, {0, scale.y}, origin}; }
    /// Takes each corner of `from` to the same corner of `to`.
    static Affine between(const Rect& from, const Rect& to) {
        const Vec2 scale = to.size() / from.size();
        return scaling(scale, to.min - from.min * scale);
    }

    /// The same map acting on points of the form (x, y, 1).
    glm::mat3 matrix() const { return {Vec3(x, 0), Vec3(y, 0), Vec3(origin, 1)}; }
    Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 point(Vec2 p) const { return origin + direction(p); }
    Affine operator*(const Affine& inner) const {
        return {direction(inner.x), direction(inner.y), point(inner.origin)};
    }

    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// How much the longer axis is stretched.
    float stretch() const { return std::sqrt(std::max(glm::dot(x, x), glm::dot(y, y))); }
    /// The determinant must not be zero.
    Affine inverse() const {
        Affine back{Vec2(y.y, -x.y) / determinant(), Vec2(-y.x, x.x) / determinant()};
        back.origin = -back.direction(origin);
        return back;
    }

    /// In order around the rectangle, from `min`.
    std::array<Vec2, 4> corners(const Rect& r) const {
        return {point(r.min), point({r.max.x, r.min.y}), point(r.max), point({r.min.x, r.max.y})};
    }
    /// The upright rectangle around the image of `r`.
    Rect bounds(const Rect& r) const {
        const auto [a, b, c, d] = corners(r);
        return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
    }
};

/// A map of the plane that a perspective view makes of a plane in the world: straight lines stay straight, and what
/// is further away shrinks.
struct Homography {
    glm::mat3 m{1};

    /// The third part is the distance ahead of the camera, at which the point is seen.
    Vec3 lift(Vec2 p) const { return m * Vec3(p, 1); }
    Vec2 point(Vec2 p) const {
        const Vec3 seen = lift(p);
        return Vec2(seen) / seen.z;
    }
};

inline Homography operator*(const Affine& outer, const Homography& inner) {
    return {outer.matrix() * inner.m};
}

inline Homography operator*(const Homography& outer, const Affine& inner) {
    return {outer.m * inner.matrix()};
}

/// What two rectangles have in common; of no size if they lie apart.
inline Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

}  // namespace playnest
