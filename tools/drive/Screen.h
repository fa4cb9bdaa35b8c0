#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

/// Where things are on the screen, for whoever wants to touch them. All in the engine's screen pixels.
namespace playnest {

/// Every active object, in the order of the hierarchy.
std::vector<Object*> activeObjects();

/// Where the object takes presses, or else what it shows itself; nothing if it does neither.
std::optional<Rect> screenRectOf(const Node& node);
/// The middle of that rectangle, or else the object's own place.
Vec2 screenPointOf(const Node& node);

/// The active object of that name; of several, one that a press would reach. Null if there is none.
Object* findToTap(std::string_view name);

}  // namespace playnest
