/*
 * Cuts a figure into convex parts once and then, for each placement, turns them into circles and
 * polygons that Box2D accepts. An outline is split into triangles ear by ear, and the triangles
 * are merged greedily into larger convex parts. Placing moves the parts and drops what is too
 * small or too far out. The placed pieces hold final coordinates, so the tests at the end use an
 * identity transform throughout.
 */
#include "engine/physics/Shapes.h"

#include <box2d/b2_collision.h>

#include "engine/core/Log.h"

namespace playnest::physics {
namespace {

using Polygon = std::vector<Vec2>;

constexpr float kMinArea = 1e-5f;
constexpr float kMinEdge = 1e-5f;
constexpr float kMinRadius = 1e-3f;
/// The sine of a turn so slight that it is no corner.
constexpr float kStraight = 1e-5f;
constexpr float kRoundingTolerance = 1e-3f;

const b2Transform kInPlace{{0, 0}, b2Rot(0)};

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive if the way from `a` over `b` to `c` turns left.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - b);
}

/// Positive for an anticlockwise polygon.
float signedArea(std::span<const Vec2> corners) {
    float twice = 0;
    // A fan of triangles from the first corner, each adding twice its signed area. The unit
    // square, anticlockwise from (0, 0), adds 1 and 1, which halves to an area of 1. Fewer than
    // three corners give 0.
    for (std::size_t i = 2; i < corners.size(); ++i) twice += turn(corners[0], corners[i - 1], corners[i]);
    return twice / 2;
}

/// A corner of a polygon with its two neighbours.
struct Corner {
    Vec2 before, tip, after;

    Corner(const Polygon& polygon, std::size_t i)
        : before(polygon[(i + polygon.size() - 1) % polygon.size()]),
          tip(polygon[i]),
          after(polygon[(i + 1) % polygon.size()]) {}

    bool convex() const { return turn(before, tip, after) > 0; }
    bool straight() const {
        // The cross product is the sine times both lengths, so scaling the limit by them makes the
        // test independent of size. Two corners at the same place also count as straight, since
        // both sides are then 0.
        return std::abs(turn(before, tip, after)) <= kStraight * glm::distance(before, tip) * glm::distance(tip, after);
    }
    bool encloses(Vec2 p) const {
        // Compared by value, so a second corner at the same place as one of the three does not
        // block the ear. A point on an edge does.
        if (p == before || p == tip || p == after) return false;
        return turn(before, tip, p) >= 0 && turn(tip, after, p) >= 0 && turn(after, before, p) >= 0;
    }
};

/// Removes the first corner that passes the test, and returns it.
template <class Test>
std::optional<Corner> takeCorner(Polygon& polygon, Test passes) {
    for (std::size_t i = 0; polygon.size() >= 3 && i < polygon.size(); ++i) {
        if (const Corner corner(polygon, i); passes(corner)) {
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
            return corner;
        }
    }
    return std::nullopt;
}

/// Cuts off one ear after the other: a convex corner whose triangle holds no other corner.
std::vector<Polygon> triangulate(Polygon polygon) {
    // The tests for convexity and enclosure hold only for anticlockwise corners.
    if (signedArea(polygon) < 0) std::ranges::reverse(polygon);
    const auto isEar = [&](const Corner& corner) {
        return corner.convex() && std::ranges::none_of(polygon, [&](Vec2 p) { return corner.encloses(p); });
    };
    std::vector<Polygon> triangles;
    while (polygon.size() >= 3) {
        // Straight and doubled corners span no area, so they go without leaving a triangle. Each
        // round removes one corner or ends the loop: a square loses one ear, then another, and
        // stops at two corners with two triangles.
        if (takeCorner(polygon, [](const Corner& corner) { return corner.straight(); })) continue;
        const std::optional<Corner> ear = takeCorner(polygon, isEar);
        if (!ear) {
            logging::error("The outline of a polygon collider crosses itself");
            break;
        }
        triangles.push_back({ear->before, ear->tip, ear->after});
    }
    return triangles;
}

/// Adds a triangle to a part with which it shares an edge, if the part stays convex and small enough.
bool absorb(Polygon& part, const Polygon& triangle) {
    if (part.size() == b2_maxPolygonVertices) return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const Corner start(part, i);
        const Corner end(part, (i + 1) % part.size());
        for (std::size_t j = 0; j < triangle.size(); ++j) {
            const Corner added(triangle, j);
            // Both outlines run anticlockwise, so a shared edge runs from start to end in the part
            // and back in the triangle. Exact comparison works because corners are copied and
            // never recomputed.
            if (added.before != start.tip || added.after != end.tip) continue;
            // The new corner is convex already; only the turns at the two ends of the shared edge
            // can spoil the part. Both must stay strictly left.
            if (turn(start.before, start.tip, added.tip) <= 0 || turn(added.tip, end.tip, end.after) <= 0) return false;
            part.insert(part.begin() + static_cast<std::ptrdiff_t>(i) + 1, added.tip);
            return true;
        }
    }
    return false;
}

std::vector<Polygon> convexPartsOf(const Polygon& polygon) {
    // A single corner beyond the limit, or one that is not a number, leaves the whole polygon
    // without parts.
    if (!std::ranges::all_of(polygon, withinWorld)) return {};
    std::vector<Polygon> parts;
    for (const Polygon& triangle : triangulate(polygon)) {
        // The first part that can take the triangle gets it. The two triangles of a square thus
        // end as one part with four corners.
        const bool absorbed = std::ranges::any_of(parts, [&](Polygon& part) { return absorb(part, triangle); });
        if (!absorbed) parts.push_back(triangle);
    }
    return parts;
}

void placeCircle(float radius, const Placement& placement, std::vector<Piece>& pieces) {
    const float width = radius * glm::length(placement.x);
    const float height = radius * glm::length(placement.y);
    if (!withinWorld(placement.origin) || !withinWorld({width, height}) || std::min(width, height) < kMinRadius) return;
    b2CircleShape circle;
    circle.m_p = toBox2d(placement.origin);
    // Box2D has no ellipses, so the longer axis decides: radius 1 under axes of length 2 and 3
    // becomes a circle of radius 3.
    circle.m_radius = std::max(width, height);
    pieces.emplace_back(circle);
}

/// Fills the shape by hand: b2PolygonShape::Set is slow, and asserts on what a shrinking tween passes through.
void placePolygon(const Polygon& part, const Placement& placement, std::vector<Piece>& pieces) {
    // Large enough for each part, because absorb stops at this many corners and a rectangle has
    // four.
    std::array<Vec2, b2_maxPolygonVertices> buffer;
    std::ranges::transform(part, buffer.begin(), [&](Vec2 p) { return placement.point(p); });
    const std::span corners(buffer.data(), part.size());
    const float area = signedArea(corners);
    if (!std::ranges::all_of(corners, withinWorld) || std::abs(area) < kMinArea) return;
    // A mirroring placement turns the corners clockwise, and the normals below would then point
    // inwards.
    if (area < 0) std::ranges::reverse(corners);

    b2PolygonShape polygon;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const float length = glm::length(edge);
        // Skipping the corner also avoids dividing by a length near zero.
        if (length < kMinEdge) continue;
        polygon.m_vertices[polygon.m_count] = toBox2d(corners[i]);
        // The edge turned a quarter to the right, which is outwards here: the bottom edge (1, 0)
        // gets the normal (0, -1).
        polygon.m_normals[polygon.m_count] = {edge.y / length, -edge.x / length};
        polygon.m_centroid += toBox2d(corners[i]);
        ++polygon.m_count;
    }
    if (polygon.m_count < 3) return;
    polygon.m_centroid *= 1.0f / static_cast<float>(polygon.m_count);
    polygon.m_radius = 0;  // Triggers and queries are exact; only the solver wants a skin.
    pieces.emplace_back(polygon);
}

}  // namespace

Placement Placement::within(const b2Transform& frame) const {
    // The axes are directions and are only turned back; the origin is also shifted. For an
    // unturned frame at (5, 0), an origin at (7, 0) becomes (2, 0).
    return {fromBox2d(b2MulT(frame.q, toBox2d(x))), fromBox2d(b2MulT(frame.q, toBox2d(y))),
            fromBox2d(b2MulT(frame, toBox2d(origin)))};
}

bool Placement::resembles(const Placement& other) const {
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kRoundingTolerance; };
    return near(x, other.x) && near(y, other.y) && near(origin, other.origin);
}

const b2Shape& shapeOf(const Piece& piece) {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

Outline::Outline(const Figure& figure)
    : radius_(figure.radius), size_(figure.size), points_(figure.points.begin(), figure.points.end()) {
    // A size other than zero wins over the points, which are then kept only for matches().
    if (size_ != Vec2(0)) {
        const Vec2 half = size_ / 2.0f;
        convexParts_ = {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
    } else {
        convexParts_ = convexPartsOf(points_);
    }
}

void Outline::place(const Placement& placement, std::vector<Piece>& pieces) const {
    pieces.clear();
    if (radius_ > 0) placeCircle(radius_, placement, pieces);
    for (const Polygon& part : convexParts_) placePolygon(part, placement, pieces);
}

b2AABB boundsOf(std::span<const Piece> pieces) {
    b2AABB all;
    // The first piece sets the box, since a new b2AABB holds no meaningful bounds to combine with.
    // An empty span must not get here.
    shapeOf(pieces.front()).ComputeAABB(&all, kInPlace, 0);
    for (const Piece& piece : pieces.subspan(1)) {
        b2AABB one;
        shapeOf(piece).ComputeAABB(&one, kInPlace, 0);
        all.Combine(one);
    }
    return all;
}

bool overlap(std::span<const Piece> some, std::span<const Piece> others) {
    return std::ranges::any_of(some, [&](const Piece& one) {
        return std::ranges::any_of(others, [&](const Piece& other) {
            return b2TestOverlap(&shapeOf(one), 0, &shapeOf(other), 0, kInPlace, kInPlace);
        });
    });
}

bool cover(std::span<const Piece> pieces, Vec2 point) {
    return withinWorld(point) && std::ranges::any_of(pieces, [&](const Piece& piece) {
               return shapeOf(piece).TestPoint(kInPlace, toBox2d(point));
           });
}

std::optional<float> firstHit(std::span<const Piece> pieces, Vec2 from, Vec2 to) {
    // Box2D reports no hit for a ray that starts inside a shape, so this case is settled first.
    if (cover(pieces, from)) return 0;
    const b2RayCastInput ray{toBox2d(from), toBox2d(to), 1};
    std::optional<float> first;
    for (const Piece& piece : pieces) {
        b2RayCastOutput hit;
        // Keeps the nearest hit, whatever the order of the pieces: 0.6 and then 0.25 gives 0.25.
        // Without a hit the result stays empty.
        if (shapeOf(piece).RayCast(&hit, ray, kInPlace, 0)) first = std::min(first.value_or(1), hit.fraction);
    }
    return first;
}

}  // namespace playnest::physics
