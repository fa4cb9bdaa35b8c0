/*
 * Reads a level's text into an IsoConfig and refuses one from which no path could be built. load()
 * finds the text by level number and hands it to parse(), which checks the three labels first and
 * then the values. The first mistake found is logged, and the caller gets an empty optional.
 */
#include "games/iso/IsoConfig.h"

#include <array>
#include <sstream>

#include "engine/Engine.h"
#include "kit/play/LevelText.h"

namespace playnest::iso {
namespace {

// The finish is no word for the bag, so a level that lists "complete" is refused.
constexpr std::array<std::string_view, 5> kBagWords{"green", "ice", "lava", "spike", "trampoline"};

/// Empty if there is none.
std::string findMistake(const IsoConfig& config) {
    const auto& bag = config.blockTypes;
    if (config.numSegments < 1) return "it needs at least one segment";
    for (const std::string& word : bag) {
        if (std::ranges::count(kBagWords, word) == 0) return fmt::format("there is no block \"{}\"", word);
    }
    // The bag is shuffled until it begins with grass in the first segment and ends on no trampoline in the last.
    if (std::ranges::count(bag, "green") == 0) return "its blocks need a \"green\" to begin with";
    const auto trampolines = std::ranges::count(bag, "trampoline");
    // With one segment the same deal must satisfy both ends. "green trampoline" fails, as 1 == 2 -
    // 1, while "green green trampoline" can be dealt with a green at either end.
    if (config.numSegments == 1 && trampolines > 0 && trampolines == std::ssize(bag) - 1) {
        return "its blocks cannot both begin with \"green\" and end without a \"trampoline\"";
    }
    return {};
}

}  // namespace

std::optional<IsoConfig> IsoConfig::parse(std::string_view name, const std::string& text) {
    IsoConfig config;
    std::istringstream words(text);
    std::string segments, trees, blocks;
    // A number that cannot be read stops the stream, which leaves the later labels empty.
    // "segments two" thus fails the check of the labels below.
    words >> segments >> config.numSegments >> trees >> config.numTrees >> blocks;
    for (std::string word; words >> word;) config.blockTypes.push_back(word);

    const bool readable = segments == "segments" && trees == "trees" && blocks == "blocks";
    const std::string mistake = readable ? findMistake(config) : "it must give segments, trees and blocks";
    if (mistake.empty()) return config;
    logging::error("{} cannot be played: {}", name, mistake);
    return std::nullopt;
}

std::optional<IsoConfig> IsoConfig::load(int level) {
    const std::string name = fmt::format("iso/levels/{:02}.txt", level);
    return parse(name, readLevel(name));
}

}  // namespace playnest::iso
