#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playnest::iso {

/// The description of a level. Its file has three lines:
///
///     segments 2
///     trees 1
///     blocks green green ice
struct IsoConfig {
    int numSegments = 0;
    /// In each segment.
    int numTrees = 0;
    /// The bag from which every segment deals its blocks.
    std::vector<std::string> blockTypes;

    /// Logs an error that begins with `name`, and returns nothing, if no path can be built from the text.
    static std::optional<IsoConfig> parse(std::string_view name, const std::string& text);
    static std::optional<IsoConfig> load(int level);
};

}  // namespace playnest::iso
