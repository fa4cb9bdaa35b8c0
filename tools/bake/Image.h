#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playnest::bake {

/// Premultiplied by its alpha.
struct Texel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Texel&) const = default;
};

/// A rectangle of texels.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Texel> texels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), texels(size_t(width) * height) {}

    Texel& at(int x, int y) { return texels[size_t(y) * width + x]; }
    const Texel& at(int x, int y) const { return texels[size_t(y) * width + x]; }

    /// The smallest area that holds all that is not clear.
    std::optional<Area> inkBounds() const;
    /// A copy of `area`, which is clear where it reaches outside.
    Image cropped(Area area) const;
    /// Half as wide and high, each texel the mean of four.
    Image halved() const;
    /// Copies `source` to (x, y), and repeats its edges `bleed` texels outwards.
    void paste(const Image& source, int x, int y, int bleed = 0);
};

/// A PNG file's bytes, holding the texels exactly as they are.
std::string encodePng(const Image& image);
/// The bare texels as one Zstandard frame: smaller than a PNG for flat-coloured art, and far quicker to read.
std::string encodePage(const Image& image);

}  // namespace playnest::bake
