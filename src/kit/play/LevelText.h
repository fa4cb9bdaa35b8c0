#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace playnest {

/// The text of a level's file, such as "pacman/levels/01.txt". A missing one is logged as an error, and is empty.
std::string readLevel(const std::string& path);

/// The lines of a level's text, without the empty ones and the comments, which begin with ';'.
std::vector<std::string> levelLines(std::string_view text);

/// Templates "Stage 1" to "Stage <count>" of a game whose levels are files "<folder>/01.txt" and on: each builds its
/// stage from its file's text.
std::vector<Template> levelTemplates(std::string_view folder, int count,
                                     std::function<void(Object& stage, std::string_view text)> build);

/// One line of a level: a kind, then settings such as `size=2`, and flags such as `star`.
class LevelLine {
public:
    explicit LevelLine(const std::string& line);

    std::string kind;

    bool has(const std::string& key) const { return values_.contains(key); }
    /// The setting's text; empty for a flag or a missing key.
    std::string word(const std::string& key) const { return has(key) ? values_.at(key) : ""; }
    float number(const std::string& key, float otherwise = 0) const;

private:
    std::map<std::string, std::string> values_;
};

/// Signs in rows, written as they are seen: the last line is row 0, and rows count upwards.
class TextGrid {
public:
    TextGrid() = default;
    /// `outside` is the sign of every cell beyond the lines.
    TextGrid(std::vector<std::string> lines, char outside) : lines_(std::move(lines)), outside_(outside) {}

    int rows() const { return static_cast<int>(lines_.size()); }
    /// The length of row 0.
    int columns() const { return lines_.empty() ? 0 : static_cast<int>(lines_.back().size()); }
    char at(int column, int row) const;

private:
    std::vector<std::string> lines_;
    char outside_ = ' ';
};

}  // namespace playnest
