#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace playnest::pipeway {

/// A cell of the board by column and row; row 0 is the bottom one.
using Cell = glm::ivec2;

/// What stands on a cell. `None` is an empty cell, on which no tile is made.
enum class TileType { Start, Goal, Fixed, Normal, None };

/// A side of a cell through which a pipe opens.
enum class Path { Up, Down, Left, Right };

/// How a level's stars are earned: by its moves, or by the stars that the ball picks up.
enum class LevelMode { Classic, Star };

/// One cell of a level.
struct TileP {
    TileType type = TileType::None;
    /// The sides on which the tile's pipe opens, in the order written.
    std::vector<Path> paths;
    bool hasStar = false;
};

/// A level as its file gives it.
struct Level {
    LevelMode mode = LevelMode::Classic;
    int size = 4;
    /// The most moves that earn three stars; 0 for a level without a target.
    int targetMove = 0;
    /// Row by row from the bottom: cell (x, y) is entry y * size + x. Entries beyond the end are empty cells.
    std::vector<TileP> maps;
    /// The cells of the solution pipe, from the start tile to the goal.
    std::vector<Cell> hintPath;

    /// The entry for a cell; an empty cell beyond the end of `maps`.
    const TileP& at(Cell cell) const;
};

/// The levels that the game has, numbered from 1.
inline constexpr int kLevelCount = 39;

/// The unit step towards a side.
Cell GetPathVector(Path path);
/// The side that a step of one cell leads through, if the step is one.
std::optional<Path> pathTowards(Cell step);
Path opposite(Path path);

/// Reads a level's text; on a fault, says what is wrong in `error` and returns nothing.
std::optional<Level> parseLevel(std::string_view text, std::string* error = nullptr);
/// The file of a level, such as "pipeway/levels/07.txt".
std::string levelPath(int number);
/// Reads a level of the game. A missing or faulty one is logged, and gives an empty board.
Level loadLevel(int number);

/// The pipe from the start tile, as far as it leads.
struct PipeWalk {
    bool complete = false;
    /// The cells that the walk visited, in order, from the start tile; the last may be where it failed.
    std::vector<Cell> cells;
    /// For each cell that the pipe passes on to the next, the side through which it leaves.
    std::vector<Path> exits;
};

/// What a cell holds, for a walk: null for an empty one or one beyond the board.
using TileAt = std::function<const TileP*(Cell)>;

/// Follows the pipe from the start cell: complete when it reaches the goal through the goal's opening. It takes at most
/// size * size steps, so a pipe that leads round in a loop through a tile of three or four openings ends.
PipeWalk walkPipe(Cell start, int size, const TileAt& tileAt);

/// The stars for a finished level of the Classic mode: three within the target, two within a third more, else one.
int starsForMoves(int targetMove, int moves);

}  // namespace playnest::pipeway
