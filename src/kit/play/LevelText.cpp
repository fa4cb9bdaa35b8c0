/*
 * Reads levels from text files and takes them apart: readLevel fetches the text, levelLines splits
 * it, and LevelLine and TextGrid interpret lines as settings or as a map.
 */
#include "kit/play/LevelText.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace playnest {

std::string readLevel(const std::string& path) {
    const auto text = assets::readText(path);
    if (!text) logging::error("there is no level file {}", path);
    return text.value_or("");
}

std::vector<std::string> levelLines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        // Only a ';' in the very first column makes a comment; after a blank it is kept as
        // content.
        if (!line.empty() && !line.starts_with(';')) lines.push_back(line);
    }
    return lines;
}

std::vector<Template> levelTemplates(std::string_view folder, int count,
                                     std::function<void(Object& stage, std::string_view text)> build) {
    std::vector<Template> all;
    for (int level = 1; level <= count; ++level) {
        // The path is put together now, but the file is read when the stage is built. Level 3
        // reads "03.txt" in the folder.
        all.push_back({fmt::format("Stage {}", level), [path = fmt::format("{}/{:02}.txt", folder, level),
                                                        build](Object& stage) { build(stage, readLevel(path)); }});
    }
    return all;
}

LevelLine::LevelLine(const std::string& line) {
    std::istringstream words(line);
    words >> kind;
    for (std::string word; words >> word;) {
        // "size=2" is stored as "2" under "size", and "star" as an empty text under "star". A
        // repeated key keeps its last value.
        const std::size_t sign = word.find('=');
        values_[word.substr(0, sign)] = sign == std::string::npos ? "" : word.substr(sign + 1);
    }
}

float LevelLine::number(const std::string& key, float otherwise) const {
    // A flag without a value gives 0 here, not `otherwise`, because its key is present.
    return has(key) ? std::strtof(values_.at(key).c_str(), nullptr) : otherwise;
}

char TextGrid::at(int column, int row) const {
    if (row < 0 || row >= rows()) return outside_;
    // In a grid of three lines, row 0 is lines_[2] and row 2 is lines_[0].
    const std::string& line = lines_[rows() - 1 - row];
    // Lines may differ in length: cells past the end of a short one count as outside.
    return column >= 0 && column < std::ssize(line) ? line[column] : outside_;
}

}  // namespace playnest
