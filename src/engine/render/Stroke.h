#pragma once

#include <vector>

#include "engine/render/Painter.h"

namespace playnest {

/// Adds the triangles of a band through points of the window, with round ends and a soft rim one pixel wide.
void drawStroke(Batch& batch, std::vector<StrokePoint> points, Color color);

}  // namespace playnest
