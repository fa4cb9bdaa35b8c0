/*
 * Sets up canvases and places objects within the rectangle of a Box, or one of the screen's size
 * where there is none. roomIn() supplies that rectangle to both anchor() and the grid, which then
 * write local positions.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"

namespace playnest {
namespace {

/// The rectangle that the children of an object are laid out in, in its own space.
Rect roomIn(const Object* object) {
    const Box* box = object ? object->get<Box>() : nullptr;
    return box ? box->localRect() : Rect::around({0, 0}, screen::size());
}

}  // namespace

Object& addCanvas(NodeArg parent, std::string name, int order) {
    Object& canvas = parent->addChild(std::move(name));
    canvas.setPosition(screen::rect().centre());
    canvas.add<Canvas>(order);
    canvas.add<Box>(screen::size());
    return canvas;
}

bool isOnCanvas(const Node& node) {
    return node.getInParents<Canvas>() != nullptr;
}

Vec2 screenToCanvas(const Node& onCanvas, Vec2 pixel) {
    // On a canvas, the world's points are the screen's.
    return onCanvas.toLocal(pixel);
}

Object& anchor(NodeArg node, Vec2 where, Vec2 offset) {
    return node->setLocalPosition(roomIn(node->parent()).at(where) + offset);
}

void Grid::layOut() {
    std::vector<Object*> items = children();
    // Tests the item's own flag, so a grid under an inactive object still places its items.
    std::erase_if(items, [](const Object* item) { return !item->activeSelf(); });
    if (items.empty()) return;

    constexpr float kRoundingSlack = 0.001f;
    const Rect room = roomIn(&object());
    const Vec2 pitch = cell + spacing;
    const int count = static_cast<int>(items.size());
    // n cells need n pitches less one spacing: a width of 400 with cells of 100 and a spacing of
    // 10 gives 410 / 110, so 3 across.
    const float wanted = columns > 0 ? columns : (room.size().x + spacing.x) / pitch.x + kRoundingSlack;
    // Limited while still a float, because a huge or infinite quotient must not be cast to int.
    const int across = wanted >= 1 ? static_cast<int>(std::min<float>(wanted, count)) : 1;
    const Vec2 block = Vec2(across, (count + across - 1) / across) * pitch - spacing;
    const Vec2 topLeft = room.min + (room.size() - block) * alignment + Vec2(0, block.y);
    for (int i = 0; i < count; ++i) {
        // y grows upwards, so the flip makes later rows go down from the top.
        const Vec2 centre = topLeft + (Vec2(i % across, i / across) * pitch + cell / 2.0f) * Vec2(1, -1);
        if (items[i]->localPosition() != centre) items[i]->setLocalPosition(centre);
    }
}

}  // namespace playnest
