/*
 * Measures, crops, halves and pastes blocks of texels, and packs a finished image into a string of
 * bytes. The work rests on one row-major array, so a row can be copied, or handed to libpng, as a
 * run of neighbouring texels. Cropping and halving return new images, while pasting writes into
 * the image it is called on.
 */
#include "bake/Image.h"

#include <png.h>
#include <zstd.h>

#include <algorithm>
#include <stdexcept>

namespace playnest::bake {
namespace {

// Flat-coloured art packs well with one cheap filter; trying all five on each row takes several times as long.
constexpr int kPngFilter = PNG_FILTER_UP;
constexpr int kPngCompression = 4;
constexpr int kPageCompression = 12;

// Adding 2 before the division rounds to the nearest value: 0, 0, 1 and 1 give 4 / 4 = 1, not 0.
uint8_t mean(int a, int b, int c, int d) {
    return uint8_t((a + b + c + d + 2) / 4);
}

void appendBytes(png_structp png, png_bytep bytes, size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

}  // namespace

std::optional<Area> Image::inkBounds() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == Texel{}) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited downwards, so the latest row with ink is the lowest and needs no
            // max.
            bottom = y;
        }
    }
    if (right < 0) return std::nullopt;
    return Area{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(Area area) const {
    Image part(area.width, area.height);
    // Visits only the overlap; the rest of the part stays clear, as it was constructed. With
    // area.x at -2, column 0 lands in column 2.
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width); ++x) {
            part.at(x - area.x, y - area.y) = at(x, y);
        }
    }
    return part;
}

Image Image::halved() const {
    // An odd last column or row is dropped: 5 texels become 2.
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Texel p = at(2 * x, 2 * y), q = at(2 * x + 1, 2 * y);
            const Texel s = at(2 * x, 2 * y + 1), t = at(2 * x + 1, 2 * y + 1);
            half.at(x, y) = {mean(p.r, q.r, s.r, t.r), mean(p.g, q.g, s.g, t.g), mean(p.b, q.b, s.b, t.b),
                             mean(p.a, q.a, s.a, t.a)};
        }
    }
    return half;
}

// The target must have room for the bleed on every side, as nothing is clipped here, and the
// source must not be empty.
void Image::paste(const Image& source, int x, int y, int bleed) {
    for (int row = -bleed; row < source.height + bleed; ++row) {
        const Texel* from = &source.at(0, std::clamp(row, 0, source.height - 1));
        Texel* to = std::fill_n(&at(x - bleed, y + row), bleed, from[0]);
        to = std::copy_n(from, source.width, to);
        std::fill_n(to, bleed, from[source.width - 1]);
    }
}

std::string encodePng(const Image& image) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The flush function does nothing but must be given, since libpng would otherwise use its own,
    // which takes the pointer for a FILE.
    png_set_write_fn(png, &bytes, appendBytes, [](png_structp) {});
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngFilter);
    png_set_compression_level(png, kPngCompression);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, &image.at(0, y).r);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string encodePage(const Image& image) {
    // The frame holds no width or height, so a reader must learn them elsewhere.
    const size_t rawSize = sizeof(Texel) * image.width * image.height;
    std::string bytes(ZSTD_compressBound(rawSize), '\0');
    const size_t size = ZSTD_compress(bytes.data(), bytes.size(), &image.at(0, 0), rawSize, kPageCompression);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    bytes.resize(size);
    return bytes;
}

}  // namespace playnest::bake
