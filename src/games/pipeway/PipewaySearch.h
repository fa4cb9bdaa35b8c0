#pragma once

#include <optional>

#include "games/pipeway/PipewayLevel.h"

namespace playnest::pipeway {

/// One slide: the tile on `from` into the empty neighbouring cell `to`.
struct Slide {
    Cell from;
    Cell to;
};

/// The fewest slides that make the pipe whole, and the pipe that they make.
struct Solution {
    std::vector<Slide> slides;
    std::vector<Cell> pipe;
};

/// Searches breadth first, over at most `mostBoards` arrangements, for the fewest slides from `level`'s board to a
/// whole pipe. Tiles of the same shape count as one, so a board with few shapes is searched quickly.
/// With `pipe`, only a whole pipe through exactly those cells counts.
std::optional<Solution> solve(const Level& level, const std::vector<Cell>* pipe = nullptr, int mostBoards = 2'000'000);

}  // namespace playnest::pipeway
