/*
 * Turns the text of a level into a Level, and follows the pipe through a board. Each line of the
 * text starts with a keyword, and "board" also takes the rows below it. Parsing stops at the first
 * fault and hands its message up through parseLevel() to loadLevel(), which logs it. Cells are
 * stored row by row from the bottom, because y grows upwards in the directions of GetPathVector().
 * walkPipe() gets its tiles through a callback, so it does not depend on how a board keeps them.
 */
#include "games/pipeway/PipewayLevel.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "kit/play/LevelText.h"

namespace playnest::pipeway {
namespace {

constexpr int kLargestBoard = 8;
constexpr std::string_view kEmptyCell = "..";

std::optional<TileType> typeOf(char sign) {
    switch (sign) {
        case 's': return TileType::Start;
        case 'g': return TileType::Goal;
        case 'f': return TileType::Fixed;
        case 't': return TileType::Normal;
        default: return std::nullopt;
    }
}

std::optional<Path> sideOf(char sign) {
    switch (sign) {
        case 'u': return Path::Up;
        case 'd': return Path::Down;
        case 'l': return Path::Left;
        case 'r': return Path::Right;
        default: return std::nullopt;
    }
}

/// "tlr*": a sliding tile that opens left and right, and carries a star.
std::optional<TileP> parseCell(std::string_view word) {
    if (word == kEmptyCell) return TileP{};
    TileP tile;
    const auto type = word.empty() ? std::nullopt : typeOf(word.front());
    if (!type) return std::nullopt;
    tile.type = *type;
    word.remove_prefix(1);
    // The star is taken off the end before the sides are read, so a star anywhere else, as in
    // "tl*r", makes the word invalid.
    if (word.ends_with('*')) {
        tile.hasStar = true;
        word.remove_suffix(1);
    }
    // The order of the sides is kept, and it matters for a start tile: walkPipe() leaves through
    // the first one, so "srd" sets off to the right.
    for (const char sign : word) {
        const auto side = sideOf(sign);
        if (!side || std::ranges::count(tile.paths, *side) > 0) return std::nullopt;
        tile.paths.push_back(*side);
    }
    return tile;
}

std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12a" stops early and is refused, as are an empty text
    // and a value too big for an int.
    if (fault != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// "2,3"
std::optional<Cell> parsePoint(std::string_view word) {
    const auto comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = parseNumber(word.substr(0, comma));
    const auto y = parseNumber(word.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Cell{*x, *y};
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// Parses into `level`, or says what is wrong.
std::string parseInto(std::string_view text, Level& level) {
    const std::vector<std::string> lines = levelLines(text);
    std::vector<std::vector<TileP>> rowsFromTop;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::vector<std::string> words = wordsOf(lines[index]);
        if (words.empty()) continue;
        const std::string& key = words.front();
        if (key == "mode" && words.size() == 2 && (words[1] == "classic" || words[1] == "star")) {
            level.mode = words[1] == "star" ? LevelMode::Star : LevelMode::Classic;
        } else if ((key == "size" || key == "target") && words.size() == 2) {
            const auto number = parseNumber(words[1]);
            // parseNumber() accepts a minus sign, so negative counts are turned away here.
            if (!number || *number < 0) return fmt::format("'{}' is no count", lines[index]);
            (key == "size" ? level.size : level.targetMove) = *number;
        } else if (key == "hint") {
            for (std::size_t word = 1; word < words.size(); ++word) {
                const auto point = parsePoint(words[word]);
                if (!point) return fmt::format("'{}' is no cell", words[word]);
                level.hintPath.push_back(*point);
            }
        } else if (key == "board") {
            // Rows are counted with the size read so far, so a "size" line belongs above the
            // board.
            if (level.size < 1 || level.size > kLargestBoard)
                return fmt::format("a board of {} is too large", level.size);
            for (int row = 0; row < level.size; ++row) {
                // Moves the outer loop's own index, so that the rows are not read again as
                // keywords: a board of 4 announced at index 3 uses up 4 to 7.
                if (++index >= lines.size()) return "the board has too few rows";
                std::vector<TileP>& cells = rowsFromTop.emplace_back();
                for (const std::string& word : wordsOf(lines[index])) {
                    const auto cell = parseCell(word);
                    if (!cell) return fmt::format("'{}' is no cell", word);
                    cells.push_back(*cell);
                }
                if (std::ssize(cells) != level.size)
                    return fmt::format("'{}' is no row of {}", lines[index], level.size);
            }
        } else {
            return fmt::format("'{}' means nothing", lines[index]);
        }
    }
    if (rowsFromTop.empty()) return "there is no board";
    // The text lists the top row first, while at() expects the bottom row first. On a board of 4,
    // cell (1, 2) comes from the second row of the text and ends up at index 9.
    for (auto row = rowsFromTop.rbegin(); row != rowsFromTop.rend(); ++row) {
        level.maps.insert(level.maps.end(), row->begin(), row->end());
    }
    return {};
}

}  // namespace

const TileP& Level::at(Cell cell) const {
    static const TileP kNone;
    const int index = cell.y * size + cell.x;
    // x needs its own check, since the index alone would wrap into another row: on a board of 4,
    // cell (-1, 1) gives 3, the last cell of the row below. Anything outside yields the shared
    // empty tile, which is static so that the reference stays valid.
    return cell.x >= 0 && cell.x < size && index >= 0 && index < std::ssize(maps) ? maps[index] : kNone;
}

Cell GetPathVector(Path path) {
    switch (path) {
        case Path::Up: return {0, 1};
        case Path::Down: return {0, -1};
        case Path::Left: return {-1, 0};
        case Path::Right: break;
    }
    return {1, 0};
}

// Knows just the four unit steps; a diagonal, a longer step or no step at all gives nothing.
std::optional<Path> pathTowards(Cell step) {
    for (const Path path : {Path::Up, Path::Down, Path::Left, Path::Right}) {
        if (GetPathVector(path) == step) return path;
    }
    return std::nullopt;
}

Path opposite(Path path) {
    // The dereference holds because the negative of each of the four direction vectors is another
    // of them.
    return *pathTowards(-GetPathVector(path));
}

std::optional<Level> parseLevel(std::string_view text, std::string* error) {
    Level level;
    std::string fault = parseInto(text, level);
    if (fault.empty()) return level;
    // The half-filled level is dropped on a fault. A caller that does not want the message may
    // pass null, and on success `error` is left untouched.
    if (error) *error = std::move(fault);
    return std::nullopt;
}

std::string levelPath(int number) {
    return fmt::format("pipeway/levels/{:02}.txt", number);
}

Level loadLevel(int number) {
    const std::string path = levelPath(number);
    std::string error;
    if (auto level = parseLevel(readLevel(path), &error)) return *level;
    logging::error("the level {} cannot be read: {}", path, error);
    // The caller gets a level in any case, here one with a single cell to a side.
    return Level{.size = 1};
}

// `cells` begins with the start, and each further cell is added along with the exit that led to
// it, so `exits` is one shorter than `cells`. In an incomplete walk the last cell may be one that
// the pipe runs up against without entering.
PipeWalk walkPipe(Cell start, int size, const TileAt& tileAt) {
    PipeWalk walk;
    const TileP* tile = tileAt(start);
    walk.cells.push_back(start);
    if (!tile || tile->paths.empty()) return walk;
    Cell at = start;
    Path out = tile->paths.front();
    // The bound ends a walk that goes round in a ring; a board of 4 allows 16 steps.
    for (int step = 0; step < size * size; ++step) {
        const Cell next = at + GetPathVector(out);
        const TileP* nextTile = tileAt(next);
        if (!nextTile) return walk;
        walk.exits.push_back(out);
        walk.cells.push_back(next);
        if (nextTile->paths.empty()) return walk;
        bool entered = false;
        std::optional<Path> exit;
        for (const Path side : nextTile->paths) {
            // Two opposite directions add up to zero: a pipe that leaves to the right, (1, 0),
            // enters through a left opening, (-1, 0). Any other opening becomes the way out.
            if (GetPathVector(side) + GetPathVector(out) == Cell{0, 0}) {
                entered = true;
            } else {
                exit = side;
            }
        }
        if (!entered) return walk;
        // Checked after `entered`, since reaching the goal's cell is not enough: one of its
        // openings has to face the pipe.
        if (nextTile->type == TileType::Goal) {
            walk.complete = true;
            return walk;
        }
        at = next;
        out = exit.value_or(Path::Down);
    }
    return walk;
}

int starsForMoves(int targetMove, int moves) {
    // With a target of 6, up to 6 moves earn three stars, 7 or 8 earn two (6 / 8 is just 0.75),
    // and 9 earn one. Zero moves count as a ratio of 0, which avoids the division and gives one
    // star.
    const float ratio = moves > 0 ? static_cast<float>(targetMove) / static_cast<float>(moves) : 0.0f;
    if (ratio >= 1) return 3;
    return ratio >= 0.75f ? 2 : 1;
}

}  // namespace playnest::pipeway
