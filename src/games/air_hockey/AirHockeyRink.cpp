#include "games/air_hockey/AirHockeyRink.h"

#include "engine/assets/SpriteIndex.h"

namespace playnest::air_hockey {
namespace {

/// Width divided by height, above which a screen takes each variant but the last.
constexpr std::array kAspectAbove{0.74f, 0.56f, 0.5f};
constexpr std::array kCameraSizes{5.0f, 6.43f, 7.15f, 8.35f};
constexpr std::array kScales{0.85f, 1.15f, 1.25f, 1.25f};

constexpr float kHalfWidth = 3.05f;
/// Above the rink, for the top bar; and as much below it, so that the centre line is the screen's.
constexpr float kRoomAboveAndBelow = 1.5f;
/// Between the top of the computer's goal and what the top bar covers above it, in pixels of the interface.
constexpr float kGoalUnderBar = 12;
constexpr float kGoalHalfWidth = 1.05f;

constexpr float kCornerRadius = 0.9f;
constexpr int kCornerPoints = 6;
/// How far the hexagon's ends come in from its widest point, at the centre line.
constexpr float kHexInset = 1.0f;
/// How far the triangular ends slope down from the goal to the sides.
constexpr float kTriangleSlope = 1.5f;
/// The flat beside each goal of the triangular rink.
constexpr float kTriangleShoulder = 0.3f;

/// The outline's top half from right to left, mirrored into the bottom half.
std::vector<Vec2> mirrored(const std::vector<Vec2>& topHalf) {
    std::vector<Vec2> outline = topHalf;
    for (const Vec2 point : topHalf) outline.push_back(-point);
    return outline;
}

}  // namespace

Boundary Boundary::of(const Object& holder) {
    const auto markers = holder.children();
    return {.Up = markers[0]->y(), .Down = markers[1]->y(), .Left = markers[2]->x(), .Right = markers[3]->x()};
}

Vec2 Boundary::clamp(Vec2 point) const {
    return {std::clamp(point.x, Left, Right), std::clamp(point.y, Down, Up)};
}

Variant variantFor(float aspect) {
    for (int i = 0; i < static_cast<int>(kAspectAbove.size()); ++i) {
        if (aspect > kAspectAbove[i]) return static_cast<Variant>(i);
    }
    return Variant::Shape21by9;
}

RinkSize rinkSize(Variant variant) {
    const auto i = static_cast<std::size_t>(variant);
    return {.halfWidth = kHalfWidth,
            .halfHeight = kCameraSizes[i] - kRoomAboveAndBelow,
            .goalHalfWidth = kGoalHalfWidth * kScales[i],
            .scale = kScales[i]};
}

float cameraSize(Variant variant, const GameFrame& frame) {
    const float usual = kCameraSizes[static_cast<std::size_t>(variant)];
    const RinkSize size = rinkSize(variant);
    // Its pivot is at the goal's mouth, on the rink's end.
    const Vec2 goal = assets::spriteInfo("air_hockey/goal")->bounds.max * (size.scale / kPixelsPerUnit);
    // The goal is as wide as at the usual size, or narrower: its columns at that size are wide enough.
    const float unitsPerPixel = 2 * usual / screen::height();
    const float halfColumns = goal.x / unitsPerPixel;
    const float bar = frame.topBarReach(screen::kWidth / 2 - halfColumns, screen::kWidth / 2 + halfColumns);
    const float clearShare = 1 - 2 * (bar + kGoalUnderBar) / screen::height();
    return std::max(usual, (size.halfHeight + goal.y) / clearShare);
}

std::vector<Vec2> rinkOutline(Design design, const RinkSize& size) {
    const float w = size.halfWidth;
    const float h = size.halfHeight;
    switch (design) {
        case Design::Normal: {
            std::vector<Vec2> top;
            for (const float side : {1.0f, -1.0f}) {
                const Vec2 centre{side * (w - kCornerRadius), h - kCornerRadius};
                for (int i = 0; i <= kCornerPoints; ++i) {
                    // From the right side up to the top, then from the top down to the left side.
                    const float quarter = side > 0 ? 1.0f * i / kCornerPoints : 1 + 1.0f * i / kCornerPoints;
                    const float angle = quarter * kPi / 2;
                    top.push_back(centre + kCornerRadius * Vec2(std::cos(angle), std::sin(angle)));
                }
            }
            return mirrored(top);
        }
        case Design::Hex: return mirrored({{w, 0}, {w - kHexInset, h}, {kHexInset - w, h}});
        case Design::Triangle: {
            const float shoulder = size.goalHalfWidth + kTriangleShoulder;
            return mirrored({{w, h - kTriangleSlope}, {shoulder, h}, {-shoulder, h}, {-w, h - kTriangleSlope}});
        }
    }
    return {};
}

Vec2 keepInside(Vec2 point, const std::vector<Vec2>& outline, float margin) {
    // Pushing the point back over each edge that it lies beyond, a few times round, settles it in a corner too.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 from = outline[i];
            const Vec2 along = glm::normalize(outline[(i + 1) % outline.size()] - from);
            const Vec2 inward{-along.y, along.x};
            const float depth = glm::dot(point - from, inward) - margin;
            if (depth < 0) point -= depth * inward;
        }
    }
    return point;
}

}  // namespace playnest::air_hockey
