#pragma once

#include <map>
#include <tuple>

#include "engine/render/Batch.h"

namespace playnest {

struct GlyphImage;

/// The letters that have been drawn, packed into textures.
class Glyphs {
public:
    struct Glyph {
        /// Null for a letter without ink.
        SDL_Texture* texture = nullptr;
        /// In ems from the pen, y up.
        Rect bounds;
        Rect uv;
    };

    explicit Glyphs(Batch& batch) : batch_(batch) {}

    /// A letter fit to be shown at an em of so many pixels. With an `outline` (in ems), its outline alone.
    const Glyph& get(char32_t code, float emPixels, float outline);
    /// Starts afresh if too much has gathered. Only between frames.
    void trim();

private:
    Glyph pack(const GlyphImage& image, int em);
    glm::ivec2 reserve(glm::ivec2 size);

    Batch& batch_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
    std::vector<SdlPtr<SDL_Texture>> sheets_;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace playnest
