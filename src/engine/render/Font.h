#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Graphics.h"

namespace playnest {

/// Where the letters of a text stand, in ems from its object, y up.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// On the baseline, at the letter's start.
        Vec2 pen;
    };
    std::vector<Letter> letters;
    Rect bounds;
};

/// The picture of one letter.
struct GlyphImage {
    int width = 0, height = 0;
    /// Row by row from the top, with a clear rim.
    std::vector<std::uint8_t> coverage;
    /// Where the pen stands in the picture, y down.
    Vec2 pen{0};
};

/// The app's one typeface. It needs no window.
namespace font {

TextLayout layOut(std::string_view utf8, const TextStyle& style);
/// A letter at an em of so many pixels; with an outline, grown by so many pixels all round.
GlyphImage rasterize(char32_t code, int emPixels, float outlinePixels);

}  // namespace font
}  // namespace playnest
