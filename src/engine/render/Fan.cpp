/*
 * Turns a hub and a ring of world points into a textured mesh. The late update refreshes the
 * points from the objects they follow, and drawing then pairs each with a place in the sprite's
 * sheet. The hub has index 0 in both lists and the ring points follow from 1, which the triangles
 * rely on.
 */
#include <glm/gtc/constants.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"

namespace playnest {

Fan::Fan(std::string_view sprite, int order) {
    this->order = order;
    setSprite(sprite);
}

Fan& Fan::setSprite(std::string_view name) {
    info_ = name.empty() ? nullptr : assets::spriteInfo(name);
    return *this;
}

void Fan::lateUpdate() {
    if (hubObject) hub = hubObject->position();
    // Without ring objects, a ring that was filled by hand stays as it is. Empty references are
    // skipped below, so the rest close up: with one of 8 gone, the 7 left stand 360 / 7 degrees
    // apart in the picture.
    if (ringObjects.empty()) return;
    ring.clear();
    for (const Ref<Node>& point : ringObjects) {
        if (point) ring.push_back(point->position());
    }
}

Rect Fan::localBounds() const {
    Rect around{toLocal(hub), toLocal(hub)};
    for (const Vec2 point : ring) around = around.merged({toLocal(point), toLocal(point)});
    return around;
}

void Fan::corners(const Affine& fromWorld, std::vector<Vec2>& sheet, std::vector<Vec2>& window) const {
    const Rect& picture = info_->bounds;
    const float radius = std::min(picture.size().x, picture.size().y) / 2;
    sheet = {picture.centre()};
    window = {fromWorld.point(hub)};
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const float turn = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(ring.size());
        sheet.push_back(picture.centre() + radius * Vec2(std::cos(turn), std::sin(turn)));
        window.push_back(fromWorld.point(ring[k]));
    }
}

void Fan::prepare(Painter& painter) const {
    if (info_) painter.expect(*info_, painter.setting.fromSpace.stretch() / kPixelsPerUnit);
}

void Fan::draw(Painter& painter) const {
    if (!info_ || ring.size() < 3) return;
    std::vector<Vec2> sheet, window;
    corners(painter.setting.fromSpace, sheet, window);
    std::vector<int> triangles;
    // The modulo closes the fan: with 4 ring points the triangles are 0 1 2, 0 2 3, 0 3 4 and 0 4
    // 1.
    for (int k = 1; k <= static_cast<int>(ring.size()); ++k) {
        triangles.insert(triangles.end(), {0, k, k % static_cast<int>(ring.size()) + 1});
    }
    // A sheet's pixel is about as many of the window as the ring is wide there over the picture's width.
    const float zoom = glm::distance(window[0], window[1]) / glm::distance(sheet[0], sheet[1]);
    painter.mesh(*info_, sheet, window, triangles, zoom, {color, std::nullopt});
}

}  // namespace playnest
