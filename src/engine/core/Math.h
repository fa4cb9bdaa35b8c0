#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace playnest {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kPixelsPerUnit = 192;  ///< Pixels of a sheet to one world unit.

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value `t` of the way from `from` to `to`; `t` may lie outside 0 to 1.
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The shortest turn, in degrees, from one angle to another.
inline float turnBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// The unit vector at an angle in degrees, anticlockwise from the x axis.
inline Vec2 heading(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

inline float angleOf(Vec2 direction) {
    return toDegrees(std::atan2(direction.y, direction.x));
}

inline Vec2 rotated(Vec2 v, float degrees) {
    const Vec2 turn = heading(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

/// Goes at most `step` towards `to`, and never past it.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    const float gap = glm::distance(from, to);
    return gap <= step || gap == 0 ? to : from + (to - from) * (step / gap);
}

/// A point of a sheet (pixels, y down) as a world offset, to place things where they were drawn.
constexpr Vec2 px(float x, float y) {
    return {x / kPixelsPerUnit, -y / kPixelsPerUnit};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    /// The point at a share of the width and the height: (0, 0) is bottom left.
    Vec2 at(Vec2 share) const { return min + size() * share; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect merged(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

/// Where the three axes and the origin of one space lie in another.
struct Pose {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{0};

    Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 point(Vec3 p) const { return origin + direction(p); }
    Pose operator*(const Pose& inner) const {
        return {direction(inner.x), direction(inner.y), direction(inner.z), point(inner.origin)};
    }
    bool operator==(const Pose&) const = default;
};

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace playnest
