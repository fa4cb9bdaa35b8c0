/*
 * Turns the text of a stage into a grid of cells. One pass sorts the rows of the drawing from the
 * lines that define signs; only then are the signs looked up, so a definition may stand below the
 * drawing that uses it. Whatever cannot be understood is logged and parsing goes on, so a caller
 * gets a maze either way.
 */
#include "games/pacman/Maze.h"

#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "kit/play/LevelText.h"

namespace playnest::pacman {
namespace {

constexpr char kHedge = '#';

using Legend = std::map<char, TileMarks>;

// An open tile has default marks, unlike hedge, which has none; '7' is meat with order 7.
Legend fixedSigns() {
    Legend legend{{'.', {}}, {'@', {.content = Content::Player}}};
    for (char digit = '0'; digit <= '9'; ++digit) legend[digit] = {.content = Content::Meat, .meatOrder = digit - '0'};
    return legend;
}

/// Reads a line such as "a crab at 3 for 20".
void addSign(Legend& legend, const std::string& line) {
    static const std::map<std::string, TileMarks> kThings{
        {"burr", {Content::Enemy, 1}},     {"crab", {Content::Enemy, 2}}, {"snail", {Content::Enemy, 3}},
        {"bomb", {Content::BombObstacle}}, {"blast", {Content::Bomb}},    {"shield", {Content::Shild}},
        {"rock", {Content::Rock}}};
    std::istringstream words(line);
    char sign = 0;
    std::string word;
    words >> sign >> word;
    const auto thing = kThings.find(word);
    if (thing == kThings.end()) return logging::error("a maze names an unknown thing: {}", line);

    // Replaces any earlier meaning of the sign. "a crab at 3 for 20" shows after 3 and lasts 20;
    // without those words the defaults, 5 and 0, stay.
    TileMarks& marks = legend[sign] = thing->second;
    while (words >> word) {
        const bool understood =
            (word == "at" && words >> marks.timeToShow) || (word == "for" && words >> marks.timeToHide);
        if (!understood) return logging::error("a maze has a bad time: {}", line);
    }
}

std::optional<TileMarks> cellFor(char sign, const Legend& legend) {
    if (const auto known = legend.find(sign); known != legend.end()) return known->second;
    if (sign != kHedge) logging::error("a maze has the unknown sign '{}'", sign);
    return std::nullopt;
}

}  // namespace

// The bounds are checked before the cell is read, so callers may ask about neighbours past the
// edge.
bool Maze::isHedge(int column, int row) const {
    return column >= 0 && column < columns() && row >= 0 && row < rows() && !cells[row][column];
}

Maze parseMaze(std::string_view text) {
    Legend legend = fixedSigns();
    std::vector<std::string> grid;
    for (const std::string& line : levelLines(text)) {
        if (line.starts_with(kHedge)) {
            grid.push_back(line);
        } else {
            addSign(legend, line);
        }
    }

    Maze maze;
    for (const std::string& line : grid) {
        if (line.size() != grid.front().size()) logging::error("a maze has a row of another length: {}", line);
        auto& row = maze.cells.emplace_back();
        for (const char sign : line) row.push_back(cellFor(sign, legend));
        // Short rows are filled up with hedge and long ones cut, because columns() measures only
        // the first row.
        row.resize(grid.front().size());
    }
    return maze;
}

Maze loadMaze(int stage) {
    return parseMaze(readLevel(fmt::format("pacman/levels/{:02}.txt", stage)));
}

}  // namespace playnest::pacman
