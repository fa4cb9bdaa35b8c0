#include "engine/render/Stroke.h"

#include <utility>

#include "engine/render/Batch.h"

namespace playnest {
namespace {

/// Half the width of the rim in which the colour fades out, in pixels.
constexpr float kFeather = 0.6f;
/// Points closer than this many pixels give no direction to speak of.
constexpr float kLeastStep = 0.5f;
/// The cosine of the sharpest turn that a band takes in one piece.
constexpr float kSharpestTurn = 0.7f;
constexpr int kCapSteps = 8;

Vec2 leftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

Vec2 directionOf(const StrokePoint& from, const StrokePoint& to) {
    return glm::normalize(to.at - from.at);
}

/// Builds a band from ribs that lie across it: clear, solid, solid, clear.
class Band {
public:
    Band(Batch& batch, Color color) : batch_(batch), color_(color) {}

    void draw(std::span<const StrokePoint> points) {
        const std::size_t last = points.size() - 1;
        Vec2 ahead = last == 0 ? Vec2(1, 0) : directionOf(points[0], points[1]);
        lastRib_.reset();
        cap(points.front(), ahead, 180, 90);
        for (std::size_t i = 1; i < last; ++i) {
            const Vec2 behind = std::exchange(ahead, directionOf(points[i], points[i + 1]));
            const Vec2 mitre = leftOf(behind + ahead) / (1 + glm::dot(behind, ahead));
            rib(points[i], mitre, -mitre);
        }
        cap(points.back(), ahead, 90, 0);
    }

private:
    /// Ribs whose ends run along a circle, between two angles to either side of `ahead`.
    void cap(const StrokePoint& point, Vec2 ahead, float from, float to) {
        for (int step = 0; step <= kCapSteps; ++step) {
            const float angle = blend(from, to, static_cast<float>(step) / kCapSteps);
            rib(point, rotated(ahead, angle), rotated(ahead, -angle));
        }
    }

    void rib(const StrokePoint& point, Vec2 left, Vec2 right) {
        const float solid = std::max(point.width / 2 - kFeather, 0.0f), clear = solid + 2 * kFeather;
        // A band thinner than its rim grows faint instead.
        const SDL_Color ink = premultiplied(color_.withAlpha(color_.a * clamp01(point.width / (2 * kFeather))));
        const int first = batch_.vertex(point.at + left * clear, {});
        batch_.vertex(point.at + left * solid, ink);
        batch_.vertex(point.at + right * solid, ink);
        batch_.vertex(point.at + right * clear, {});
        for (int lane = 0; lastRib_ && lane < 3; ++lane) {
            batch_.triangle(*lastRib_ + lane, *lastRib_ + lane + 1, first + lane);
            batch_.triangle(*lastRib_ + lane + 1, first + lane + 1, first + lane);
        }
        lastRib_ = first;
    }

    Batch& batch_;
    Color color_;
    std::optional<int> lastRib_;
};

}  // namespace

void drawStroke(Batch& batch, std::vector<StrokePoint> points, Color color) {
    const auto tooClose = [](const StrokePoint& a, const StrokePoint& b) {
        return glm::distance(a.at, b.at) < kLeastStep;
    };
    points.erase(std::unique(points.begin(), points.end(), tooClose), points.end());
    if (points.empty()) return;

    batch.use(nullptr);
    Band band(batch, color);
    std::size_t start = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const float turn = glm::dot(directionOf(points[i - 1], points[i]), directionOf(points[i], points[i + 1]));
        if (turn >= kSharpestTurn) continue;
        band.draw(std::span(points).subspan(start, i + 1 - start));
        start = i;
    }
    band.draw(std::span(points).subspan(start));
}

}  // namespace playnest
