#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace playnest {

/// The text of a level's file, such as "pacman/levels/01.txt". A missing one is logged as an error, and is empty.
std::string readLevel(const std::string& path);

/// The lines of a level's text, without the empty ones and the comments, which begin with ';'.
std::vector<std::string> levelLines(std::string_view text);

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
