#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace playnest {

class Graphic;

/// Whether `upper` is drawn over `lower`, in the world or on canvases; a strict order, fit for sorting. In the world,
/// an object without a Graphic stands where the topmost one below it does, and with none at all at layer 0, order 0.
bool drawnAbove(const Node& upper, const Node& lower);

/// A graphic, with what it takes from the objects above it.
struct Drawn {
    const Graphic* graphic = nullptr;
    float opacity = 1;
    bool onCanvas = false;
    /// What its masks leave of the world, or on a canvas of the screen.
    std::optional<Rect> mask;
};

enum class Hidden { Skipped, Included };

/// The graphics of the scene and of the kept objects, from the back to the front.
std::vector<Drawn> drawList(Hidden hidden = Hidden::Skipped);

}  // namespace playnest
