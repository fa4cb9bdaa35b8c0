#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bake/Svg.h"
#include "bake/Text.h"

namespace playnest::bake {

/// One sprite as its sheet describes it.
struct Drawing {
    std::string name;
    /// The sprite's group, with the styles and the definitions that it needs and no others.
    std::string elements;
    std::optional<Box> box;
    double density = 1;
    std::array<double, 4> slice{};
    /// The default skin as 0xrrggbb, if the skin can be chosen at run time.
    std::optional<uint32_t> skin;
};

struct Sheet {
    /// Empty unless the sheet asks for a prefix other than its folder's.
    std::string prefix;
    std::vector<Drawing> drawings;
};

/// Reads and checks a sheet, with the house style, the kit's parts and its folder's shared definitions.
Sheet readSheet(const fs::path& assets, const fs::path& file);

/// Reads any SVG file as one drawing, laid out as it stands, with all that a sheet in its place could use.
Drawing readPicture(const fs::path& assets, const fs::path& file);

}  // namespace playnest::bake
