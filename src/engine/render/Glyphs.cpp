#include "engine/render/Glyphs.h"

#include "engine/render/Font.h"

namespace playnest {
namespace {

/// Not a power of two, as pages are not, so that letters need no drawing routine of their own on software GL.
constexpr int kSheetSide = 1020;
constexpr std::size_t kMostSheets = 3;
/// Letters come in few sizes, so that a text whose scale is tweened finds them ready.
constexpr std::array kEmSizes{16, 24, 32, 48, 64, 96, 128, 192, 256, 384};
/// Letters stand between pixels, where a picture of just their size would blur.
constexpr float kOversampling = 1.25f;
constexpr float kOutlineStepsPerPixel = 4;

int emSizeFor(float pixels) {
    const auto size = std::ranges::lower_bound(kEmSizes, pixels * kOversampling);
    return size == kEmSizes.end() ? kEmSizes.back() : *size;
}

}  // namespace

const Glyphs::Glyph& Glyphs::get(char32_t code, float emPixels, float outline) {
    const int em = emSizeFor(emPixels);
    const int stroke = static_cast<int>(std::lround(clamp01(outline) * em * kOutlineStepsPerPixel));
    const auto [entry, isNew] = glyphs_.try_emplace({code, em, stroke});
    if (isNew) entry->second = pack(font::rasterize(code, em, stroke / kOutlineStepsPerPixel), em);
    return entry->second;
}

void Glyphs::trim() {
    if (sheets_.size() <= kMostSheets) return;
    glyphs_.clear();
    sheets_.clear();
}

Glyphs::Glyph Glyphs::pack(const GlyphImage& image, int em) {
    if (image.coverage.empty() || std::max(image.width, image.height) > kSheetSide) return {};
    const glm::ivec2 at = reserve({image.width, image.height});
    std::vector<SDL_Color> texels;
    texels.reserve(image.coverage.size());
    for (const Uint8 alpha : image.coverage) texels.push_back({alpha, alpha, alpha, alpha});
    const SDL_Rect area{at.x, at.y, image.width, image.height};
    batch_.writeTexture(sheets_.back().get(), &area, texels.data(), image.width * sizeof(SDL_Color));

    // Half a texel in from the edge, filtering never reaches the neighbours.
    const Rect inner{{0.5f, image.height - 0.5f}, {image.width - 0.5f, 0.5f}};
    const auto inEms = [&](Vec2 texel) { return (texel - image.pen) / Vec2(em, -em); };
    const auto onSheet = [&](Vec2 texel) { return (texel + Vec2(at)) / Vec2(kSheetSide); };
    return {sheets_.back().get(), {inEms(inner.min), inEms(inner.max)}, {onSheet(inner.min), onSheet(inner.max)}};
}

glm::ivec2 Glyphs::reserve(glm::ivec2 size) {
    if (cursor_.x + size.x > kSheetSide) {
        cursor_ = {0, cursor_.y + rowHeight_};
        rowHeight_ = 0;
    }
    if (sheets_.empty() || cursor_.y + size.y > kSheetSide) {
        sheets_.push_back(batch_.makeTexture(kSheetSide, kSheetSide));
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }
    const glm::ivec2 at = cursor_;
    cursor_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return at;
}

}  // namespace playnest
