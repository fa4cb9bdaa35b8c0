#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// PNG files, for the window's icon and for screenshots. A general image library would bring a dozen others along,
/// and loading those slows every launch.
namespace playnest::png {

/// Rows from the top, as red, green, blue and alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static constexpr int kChannels = 4;
    int pitch() const { return width * kChannels; }
};

std::optional<Picture> read(const std::string& path);
/// Leaves the alpha out. Returns false if the file cannot be written.
bool writeOpaque(const Picture& picture, const std::string& path);

}  // namespace playnest::png
