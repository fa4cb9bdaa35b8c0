/*
 * Paints SVG fragments into images and measures where they draw, using librsvg and cairo. Both
 * entry points wrap the fragment in a root element of their own and parse it, then either paint it
 * into a buffer or ask for the extent of its ink. GLib errors from each of these steps go through
 * one check, which throws them as a BakeError.
 */
#include "bake/Svg.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "bake/Text.h"

namespace playnest::bake {
namespace {

constexpr int kLargestSide = 8192;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Null means success. Takes ownership of the error, so the message is copied before the error is
// freed.
void check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    fail("{}", message);
}

Handle load(const std::string& elements, Box view, int width, int height) {
    // No aspect ratio is kept: a 10x10 view on 40x80 texels is stretched 4 times across and 8
    // times down.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    width, height, view.x, view.y, view.width, view.height, elements);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    check(error);
    return handle;
}

}  // namespace

Image renderSvg(const std::string& elements, Box view, int width, int height) {
    if (width > kLargestSide || height > kLargestSide) {
        fail("{}x{} texels is too large; give it a data-box or a lower data-density", width, height);
    }
    const Handle handle = load(elements, view, width, height);
    // Zeroed, so texels that nothing touches stay clear. Cairo paints straight into it, so it must
    // outlive the surface.
    std::vector<uint32_t> argb(size_t(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<uint8_t*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    // Both are released before the check, which may throw.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    check(error);

    Image image(width, height);
    for (size_t i = 0; i < argb.size(); ++i) {
        // Cairo packs a pixel into one native word, alpha on top and colour already multiplied by
        // it: 0x80402010 gives r 0x40, g 0x20, b 0x10 and a 0x80.
        image.texels[i] = {uint8_t(argb[i] >> 16), uint8_t(argb[i] >> 8), uint8_t(argb[i]), uint8_t(argb[i] >> 24)};
    }
    return image;
}

Box roughBounds(const std::string& elements) {
    // Nothing is cut off at the viewport here, and a small one keeps the layers of translucent groups cheap.
    constexpr int kSide = 16;
    const Handle handle = load(elements, {0, 0, kSide, kSide}, kSide, kSide);
    // The same size as the view box, so the ink comes back in the sheet's pixels, unscaled.
    const RsvgRectangle viewport{0, 0, kSide, kSide};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
    check(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace playnest::bake
