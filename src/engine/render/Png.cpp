/*
 * Converts between PNG files and pictures in memory through libpng's simplified interface, and
 * reports failures by the returned value.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <fstream>

namespace playnest::png {

std::optional<Picture> read(const std::string& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Set between the two calls, so that libpng converts whatever the file holds to four channels.
    // The buffer's size below is computed from this format too.
    image.format = PNG_FORMAT_RGBA;
    Picture picture{int(image.width), int(image.height), std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr)) return std::nullopt;
    return picture;
}

bool writeOpaque(const Picture& picture, const std::string& path) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.bytes.size());
    for (std::size_t i = 0; i < picture.bytes.size(); ++i) {
        // Skips bytes 3, 7, 11 and so on, the alpha of each pixel.
        if (i % Picture::kChannels != Picture::kChannels - 1) rgb.push_back(picture.bytes[i]);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(picture.width),
                    .height = png_uint_32(picture.height),
                    .format = PNG_FORMAT_RGB};
    // By way of memory, since the library's own writer deletes a file that it fails to fill.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    // Room for the worst case; the call below lowers `size` to the bytes really written.
    std::vector<char> packed(size);
    if (!png_image_write_to_memory(&image, packed.data(), &size, 0, rgb.data(), 0, nullptr)) return false;
    // Flushed before the check, so that an error in writing out buffered bytes is noticed too.
    return std::ofstream(path, std::ios::binary).write(packed.data(), size).flush().good();
}

}  // namespace playnest::png
