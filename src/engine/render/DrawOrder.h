#pragma once

#include "engine/scene/Node.h"

namespace playnest {

/// Whether `upper` is drawn over `lower`, in the world or on canvases; a strict order, fit for sorting. An object
/// without a Graphic stands where the topmost one below it does, and with none at all at layer 0, order 0.
bool drawnAbove(const Node& upper, const Node& lower);

}  // namespace playnest
