#include "kit/play/LevelText.h"

#include <sstream>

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
        if (!line.empty() && !line.starts_with(';')) lines.push_back(line);
    }
    return lines;
}

char TextGrid::at(int column, int row) const {
    if (row < 0 || row >= rows()) return outside_;
    const std::string& line = lines_[rows() - 1 - row];
    return column >= 0 && column < std::ssize(line) ? line[column] : outside_;
}

}  // namespace playnest
