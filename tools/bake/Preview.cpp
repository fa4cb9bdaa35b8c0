/*
 * Renders drawings for people to look at. A contact sheet renders each sprite once to learn its
 * bounds and again as a labelled tile, then lays the tiles out in rows over a backdrop. The single
 * picture shares that backdrop and the same blending, while the icon skips both and has its
 * premultiplying undone.
 */
#include "bake/Preview.h"

#include <algorithm>
#include <cmath>

#include "bake/Sprite.h"

namespace playnest::bake {
namespace {

// Opaque, and blending keeps it so: an alpha of 128 over it gives 128 + 255 * 127 / 255 = 255.
constexpr Texel kBackdrop{0x93, 0xa3, 0xb0, 0xff};
constexpr int kSheetWidth = 1800;
constexpr int kGap = 20;
constexpr int kLabelHeight = 42;
constexpr int kLetterWidth = 10;
constexpr int kNarrowestTile = 110;
/// Larger sprites are shown smaller.
constexpr double kWidestSprite = 860;
constexpr double kTallestSprite = 900;

// Both images are premultiplied, so the upper colour is added without a further multiplication by
// its alpha. The image must lie wholly within the canvas, as nothing is clipped.
void drawOver(Image& canvas, const Image& image, int left, int top) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Texel over = image.at(x, y);
            Texel& under = canvas.at(left + x, top + y);
            const auto blend = [&](int above, int below) { return uint8_t(above + below * (255 - over.a) / 255); };
            under = {blend(over.r, under.r), blend(over.g, under.g), blend(over.b, under.b), blend(over.a, under.a)};
        }
    }
}

Image backdrop(int width, int height) {
    Image canvas(width, height);
    std::ranges::fill(canvas.texels, kBackdrop);
    return canvas;
}

Image tile(Drawing drawing) {
    // The skin becomes the colour that the elements inherit, and is then cleared, so both
    // renderings below get it from the markup alone.
    if (drawing.skin) drawing.elements = fmt::format(R"(<g color="#{:06x}">{}</g>)", *drawing.skin, drawing.elements);
    drawing.skin.reset();
    const Box bounds = renderSprite(drawing).bounds;

    // The view takes in the pivot, which may lie outside the ink.
    const double left = std::min(bounds.x, 0.0), top = std::min(bounds.y, 0.0);
    // Ink from 10 to 60 gives a view from 0 to 60, so that the pivot at 0 still shows.
    const double wide = std::max(bounds.x + bounds.width, 0.0) - left;
    const double high = std::max(bounds.y + bounds.height, 0.0) - top;
    // Never enlarges: a sprite 1720 wide and 600 high gets min(1, 0.5, 1.5) = 0.5, and its label
    // says "at 50%".
    const double scale = std::min({1.0, kWidestSprite / wide, kTallestSprite / high});
    const int width = std::max({int(wide * scale), int(drawing.name.size()) * kLetterWidth, kNarrowestTile}) + kGap;
    const int height = int(high * scale) + kLabelHeight + kGap;
    const int pivotX = int(kGap / 2 - left * scale), pivotY = int(kGap / 2 + kLabelHeight - top * scale);

    const std::string frame =
        fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", bounds.x, bounds.y, bounds.width, bounds.height);
    // The cross for the pivot is drawn outside the scaled group, so it keeps its size however much
    // the sprite shrinks.
    const std::string elements = fmt::format(
        R"svg(<g font-family="sans-serif" font-size="16"><text x="10" y="26">{name}</text>
              <text x="10" y="44" font-size="13">{width:.0f}x{height:.0f}{shrunk}</text></g>
              <g transform="translate({x} {y})"><g transform="scale({scale})">
                <clipPath id="preview-frame"><rect {frame}/></clipPath>
                <rect {frame} fill="#fff" fill-opacity=".14"/><g clip-path="url(#preview-frame)">{sprite}</g></g>
              <path d="M-8 0H8M0-8V8" stroke="#fff" stroke-width="4"/>
              <path d="M-7 0H7M0-7V7" stroke="#e00" stroke-width="2"/></g>)svg",
        fmt::arg("name", drawing.name), fmt::arg("width", bounds.width), fmt::arg("height", bounds.height),
        fmt::arg("shrunk", scale < 1 ? fmt::format(" at {:.0f}%", scale * 100) : ""), fmt::arg("x", pivotX),
        fmt::arg("y", pivotY), fmt::arg("scale", scale), fmt::arg("frame", frame),
        fmt::arg("sprite", drawing.elements));
    return renderSvg(elements, {0, 0, double(width), double(height)}, width, height);
}

}  // namespace

Image contactSheet(const Sheet& sheet) {
    std::vector<std::pair<Image, Area>> tiles;
    int x = 0, y = 0, right = 0, bottom = 0;
    for (const Drawing& drawing : sheet.drawings) {
        const Image image = within(drawing.name, [&] { return tile(drawing); });
        if (x + image.width > kSheetWidth) {
            x = 0;
            // A new row starts below the lowest tile so far, so tiles of uneven height cannot
            // overlap.
            y = bottom;
        }
        tiles.emplace_back(image, Area{x, y});
        x += image.width;
        right = std::max(right, x);
        bottom = std::max(bottom, y + image.height);
    }
    // The canvas can only be made now, since its size follows from where the tiles ended up.
    Image canvas = backdrop(right, bottom);
    for (const auto& [image, place] : tiles) drawOver(canvas, image, place.x, place.y);
    return canvas;
}

Image picture(const Drawing& drawing) {
    const Image image = renderSprite(drawing).image;
    Image canvas = backdrop(image.width, image.height);
    drawOver(canvas, image, 0, 0);
    return canvas;
}

Image icon(const Drawing& drawing) {
    Image image = renderSprite(drawing).image;
    for (Texel& texel : image.texels) {
        // A clear texel has no colour to restore, and would divide by zero.
        if (texel.a == 0) continue;
        // A red of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The limit keeps a channel above
        // its alpha from wrapping round.
        for (uint8_t* channel : {&texel.r, &texel.g, &texel.b}) *channel = std::min(255, *channel * 255 / texel.a);
    }
    return image;
}

}  // namespace playnest::bake
