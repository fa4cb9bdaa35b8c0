#include "shell/panels/Rays.h"

#include <glm/gtc/constants.hpp>

#include "engine/assets/SpriteIndex.h"
#include "engine/render/Painter.h"

namespace playnest {
namespace {

// The picture's geometry, in the pixels of its sheet: rays every 30 degrees, each a wedge from the middle that is
// 96 wide where it ends, 340 out.
constexpr int kRayCount = 12;
constexpr float kRayLength = 340;
constexpr float kRayHalfWidth = 48;
/// Where the drawn wedges end: the picture's edge.
constexpr float kReach = 344;
/// Room beside each wedge for its soft edge and for filtering at the atlas's smaller pages.
constexpr float kEdgeRoom = 6;
/// Within this, the wedges crowd together, and the middle is drawn whole.
constexpr float kMiddleRadius = 64;

struct Mesh {
    std::vector<Vec2> points;
    std::vector<int> triangles;
};

/// A fan for the middle, whose corners lie halfway between the rays, and a quad from each of its edges out along its
/// ray. The parts only touch, so nothing is blended twice.
Mesh raysMesh() {
    Mesh mesh;
    const float step = glm::two_pi<float>() / kRayCount;
    const auto along = [](float angle, Vec2 local) {
        const Vec2 axis{std::cos(angle), std::sin(angle)};
        return axis * local.x + Vec2(-axis.y, axis.x) * local.y;
    };
    const float farSide = kRayHalfWidth * kReach / kRayLength + kEdgeRoom;
    mesh.points.push_back({0, 0});
    for (int k = 0; k < kRayCount; ++k) {
        const float angle = step * static_cast<float>(k) + step / 2;
        mesh.points.push_back(kMiddleRadius * Vec2(std::cos(angle), std::sin(angle)));
    }
    for (int k = 0; k < kRayCount; ++k) {
        const int before = 1 + (k + kRayCount - 1) % kRayCount, after = 1 + k;
        mesh.triangles.insert(mesh.triangles.end(), {0, before, after});
        const int first = static_cast<int>(mesh.points.size());
        const float angle = step * static_cast<float>(k);
        mesh.points.push_back(along(angle, {kReach, -farSide}));
        mesh.points.push_back(along(angle, {kReach, farSide}));
        mesh.triangles.insert(mesh.triangles.end(), {before, first, first + 1, before, first + 1, after});
    }
    return mesh;
}

const Mesh& rays() {
    static const Mesh mesh = raysMesh();
    return mesh;
}

float sheetPixelsPerUnit(bool onCanvas) {
    return onCanvas ? 1 : kPixelsPerUnit;
}

}  // namespace

Rays::Rays(int order) : info_(assets::spriteInfo("ui/rays")) {
    this->order = order;
}

Rect Rays::localBounds() const {
    const Rect& sheet = info_ ? info_->bounds : Rect{};
    return Affine::scaling(Vec2(1 / sheetPixelsPerUnit(isOnCanvas(*this)))).bounds(sheet);
}

void Rays::prepare(Painter& painter) const {
    if (!info_) return;
    const float scale = Affine::flat(pose()).stretch();
    painter.expect(*info_, painter.setting.fromSpace.stretch() * scale / sheetPixelsPerUnit(painter.setting.onCanvas));
}

void Rays::draw(Painter& painter) const {
    if (!info_) return;
    const Affine toWindow =
        painter.setting.fromObject * Affine::scaling(Vec2(1 / sheetPixelsPerUnit(painter.setting.onCanvas)));
    if (!painter.shows(toWindow, info_->bounds)) return;
    const Mesh& mesh = rays();
    std::vector<Vec2> window;
    window.reserve(mesh.points.size());
    for (const Vec2 point : mesh.points) window.push_back(toWindow.point(point));
    painter.mesh(*info_, mesh.points, window, mesh.triangles, toWindow.stretch(), {color, std::nullopt});
}

}  // namespace playnest
