#include "bake/Sprite.h"

#include <algorithm>
#include <cmath>

namespace playnest::bake {
namespace {

/// Clear texels kept around the ink, so that the edge of a turning sprite is filtered and not cut.
constexpr int kClearRim = 2;
/// How far beyond its shapes a drawing is searched for ink, in pixels. Blurs and shadows reach far.
constexpr double kReach = 8;
constexpr double kFilterReach = 160;

Image render(const Drawing& drawing, std::string_view skin, Box view) {
    const auto texels = [&](double pixels) {
        return kGrid * int(std::clamp(std::round(pixels * drawing.density / kGrid), 1.0, 1e6));
    };
    return renderSvg(fmt::format(R"(<g color="{}">{}</g>)", skin, drawing.elements), view, texels(view.width),
                     texels(view.height));
}

/// `box` grown by `margin`, and then out to the next multiples of `step`.
Box snappedOutwards(Box box, double margin, double step) {
    const double left = std::floor((box.x - margin) / step) * step;
    const double top = std::floor((box.y - margin) / step) * step;
    const double right = std::ceil((box.x + box.width + margin) / step) * step;
    const double bottom = std::ceil((box.y + box.height + margin) / step) * step;
    return {left, top, right - left, bottom - top};
}

Box searchBounds(const Drawing& drawing) {
    const bool filtered = drawing.elements.find("filter") != std::string::npos;
    return snappedOutwards(roughBounds(drawing.elements), filtered ? kFilterReach : kReach, kGrid / drawing.density);
}

void trim(Sprite& sprite, Area ink) {
    const Box kept =
        snappedOutwards({double(ink.x), double(ink.y), double(ink.width), double(ink.height)}, kClearRim, kGrid);
    const Area area{int(kept.x), int(kept.y), int(kept.width), int(kept.height)};
    const double density = sprite.drawing.density;
    sprite.bounds = {sprite.bounds.x + kept.x / density, sprite.bounds.y + kept.y / density, kept.width / density,
                     kept.height / density};
    sprite.image = sprite.image.cropped(area);
    if (sprite.skinLight) sprite.skinLight = sprite.skinLight->cropped(area);
}

/// Nothing if no skin shows, as in a sprite that only has `data-skin` from its sheet.
std::optional<Image> skinLight(Image white, const Image& black) {
    const auto gain = [](uint8_t lit, uint8_t dark) { return uint8_t(std::max(lit - dark, 0)); };
    std::ranges::transform(white.texels, black.texels, white.texels.begin(), [&](Texel lit, Texel dark) {
        return Texel{gain(lit.r, dark.r), gain(lit.g, dark.g), gain(lit.b, dark.b), 0};
    });
    if (!white.inkBounds()) return std::nullopt;
    return white;
}

}  // namespace

Sprite renderSprite(const Drawing& drawing) {
    Sprite sprite{.drawing = drawing, .bounds = drawing.box ? *drawing.box : searchBounds(drawing)};
    sprite.image = render(drawing, "#000", sprite.bounds);
    const std::optional<Area> ink = sprite.image.inkBounds();
    if (!ink) fail("draws nothing{}", drawing.box ? " inside its box" : "");
    if (drawing.skin) sprite.skinLight = skinLight(render(drawing, "#fff", sprite.bounds), sprite.image);
    if (!drawing.box) trim(sprite, *ink);
    return sprite;
}

std::vector<Sprite> renderSprites(const Sheet& sheet) {
    std::vector<Sprite> sprites;
    for (const Drawing& drawing : sheet.drawings) {
        sprites.push_back(within(drawing.name, [&] { return renderSprite(drawing); }));
    }
    return sprites;
}

}  // namespace playnest::bake
