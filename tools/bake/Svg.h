#pragma once

#include <string>

#include "bake/Image.h"

namespace playnest::bake {

/// A rectangle in a sheet's pixels, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// Draws the part `view` of some SVG elements, stretched over an image of the given size.
Image renderSvg(const std::string& elements, Box view, int width, int height);

/// About where the elements draw: clips and filters are not taken into account.
Box roughBounds(const std::string& elements);

}  // namespace playnest::bake
