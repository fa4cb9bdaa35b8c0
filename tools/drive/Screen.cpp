/*
 * Finds where objects are in screen pixels and which one a press on a name should go to. findToTap
 * walks the active objects, takes each match's point from screenPointOf, and asks touchAreaAt what
 * lies there.
 */
#include "drive/Screen.h"

#include "engine/Engine.h"

namespace playnest {
namespace {

void collectActive(Object& object, std::vector<Object*>& all) {
    // Returning here leaves out everything below an inactive object too.
    if (!object.active()) return;
    all.push_back(&object);
    for (const auto& child : object.childList()) collectActive(*child, all);
}

Vec2 toScreen(const Node& node, Vec2 point) {
    return isOnCanvas(node) ? point : mainCamera().worldToScreen(point);
}

Rect toScreen(const Node& node, Rect rect) {
    const Vec2 a = toScreen(node, rect.min);
    const Vec2 b = toScreen(node, rect.max);
    // Mapping to the screen may swap the corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

std::vector<Object*> activeObjects() {
    std::vector<Object*> all;
    for (Object* top : scenes::topObjects()) collectActive(*top, all);
    return all;
}

std::optional<Rect> screenRectOf(const Node& node) {
    if (const auto* area = node.get<TouchArea>()) return area->screenRect();
    const auto* collider = node.get<Collider>();
    // A collider that takes presses goes before what is drawn; any other counts only if there is
    // no Box or Graphic.
    if (collider && collider->pressable) return toScreen(node, collider->bounds());
    if (const auto* box = node.get<Box>()) {
        return toScreen(node, Rect{node.toWorld(box->localRect().min), node.toWorld(box->localRect().max)});
    }
    if (const auto* graphic = node.get<Graphic>()) return toScreen(node, graphic->bounds());
    if (collider) return toScreen(node, collider->bounds());
    return std::nullopt;
}

Vec2 screenPointOf(const Node& node) {
    const std::optional<Rect> rect = screenRectOf(node);
    return rect ? rect->centre() : toScreen(node, node.position());
}

Object* findToTap(std::string_view name) {
    Object* first = nullptr;
    for (Object* object : activeObjects()) {
        if (object->name() != name) continue;
        const TouchArea* reached = touchAreaAt(screenPointOf(*object));
        if (reached && &reached->object() == object) return object;
        // The first match is kept even if no press reaches it, so null means only that no active
        // object has the name.
        if (!first) first = object;
    }
    return first;
}

}  // namespace playnest
