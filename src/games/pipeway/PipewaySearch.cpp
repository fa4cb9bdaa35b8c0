/*
 * Solves a level by breadth-first search over whole boards. A board is packed into a string, so it
 * can serve directly as the key of the table of boards seen. Each board taken from the queue is
 * walked from its start tile; if the pipe is incomplete, the boards one slide away join the queue.
 * The table also records where each board came from, and the answer is read back through it.
 */
#include "games/pipeway/PipewaySearch.h"

#include <deque>
#include <unordered_map>

namespace playnest::pipeway {
namespace {

/// The board as one byte a cell: 0 for an empty one, else 1 + the index of the cell's shape among the level's.
using Board = std::string;

struct Shapes {
    std::vector<TileP> all;

    // Tiles of equal type and openings share an index, so swapping two of them gives the same
    // board and saves search. Stars are left out, as they do not change the pipe. The index must
    // fit a char, which allows 127 shapes where char is signed.
    char indexOf(const TileP& tile) {
        if (tile.type == TileType::None) return 0;
        for (std::size_t index = 0; index < all.size(); ++index) {
            const TileP& known = all[index];
            if (known.type == tile.type && known.paths == tile.paths) return static_cast<char>(index + 1);
        }
        all.push_back({.type = tile.type, .paths = tile.paths});
        return static_cast<char>(all.size());
    }
};

PipeWalk walkBoard(const Board& board, int size, const Shapes& shapes) {
    const auto start = std::ranges::find_if(board, [&](char cell) {
        return cell != 0 && shapes.all[static_cast<std::size_t>(cell - 1)].type == TileType::Start;
    });
    // Without a start tile the walk is empty and not complete.
    if (start == board.end()) return {};
    const int index = static_cast<int>(start - board.begin());
    const auto tileAt = [&](Cell cell) -> const TileP* {
        if (cell.x < 0 || cell.y < 0 || cell.x >= size || cell.y >= size) return nullptr;
        const char shape = board[static_cast<std::size_t>(cell.y * size + cell.x)];
        return shape == 0 ? nullptr : &shapes.all[static_cast<std::size_t>(shape - 1)];
    };
    // Turns the index back into a cell: on a board of four, index 6 is column 2, row 1.
    return walkPipe({index % size, index / size}, size, tileAt);
}

}  // namespace

// A null `pipe` accepts whichever whole pipe comes first. Nothing is returned both when no
// solution exists and when the limit on boards is reached.
std::optional<Solution> solve(const Level& level, const std::vector<Cell>* pipe, int mostBoards) {
    const int size = level.size;
    Shapes shapes;
    Board first(static_cast<std::size_t>(size * size), 0);
    for (int index = 0; index < size * size; ++index) {
        first[static_cast<std::size_t>(index)] = shapes.indexOf(level.at({index % size, index / size}));
    }
    struct Seen {
        Board before;
        Slide slide;
    };
    std::unordered_map<Board, Seen> seen{{first, {}}};
    std::deque<Board> queue{first};
    // Lists the boards one slide away: a Normal tile moves one cell into an empty neighbour, such
    // as from index 6 to 7 on a board of four.
    const auto slides = [&](const Board& from) {
        std::vector<std::pair<Slide, Board>> next;
        for (int index = 0; index < size * size; ++index) {
            const char shape = from[static_cast<std::size_t>(index)];
            if (shape == 0 || shapes.all[static_cast<std::size_t>(shape - 1)].type != TileType::Normal) continue;
            const Cell cell{index % size, index / size};
            for (const Path side : {Path::Up, Path::Down, Path::Left, Path::Right}) {
                const Cell to = cell + GetPathVector(side);
                if (to.x < 0 || to.y < 0 || to.x >= size || to.y >= size) continue;
                const auto target = static_cast<std::size_t>(to.y * size + to.x);
                if (from[target] != 0) continue;
                Board board = from;
                board[target] = shape;
                board[static_cast<std::size_t>(index)] = 0;
                next.push_back({{cell, to}, std::move(board)});
            }
        }
        return next;
    };
    while (!queue.empty()) {
        const Board board = queue.front();
        queue.pop_front();
        const PipeWalk walk = walkBoard(board, size, shapes);
        // The queue runs in order of slides made, so the first match has the fewest. The starting
        // board does not count as a solution, even if its pipe is whole.
        if (board != first && walk.complete && (!pipe || walk.cells == *pipe)) {
            Solution solution{.pipe = walk.cells};
            // Steps back from the solved board to the first, which collects the slides last to
            // first; hence the reversal.
            for (Board at = board; at != first; at = seen.at(at).before) solution.slides.push_back(seen.at(at).slide);
            std::ranges::reverse(solution.slides);
            return solution;
        }
        // A whole pipe ends the round, so no slide follows one.
        if (!walk.complete) {
            for (auto& [slide, next] : slides(board)) {
                if (seen.contains(next)) continue;
                // The count includes the starting board.
                if (std::ssize(seen) >= mostBoards) return std::nullopt;
                // The table copies `next` before the queue takes it over, so these two lines must
                // keep their order.
                seen.emplace(next, Seen{board, slide});
                queue.push_back(std::move(next));
            }
        }
    }
    return std::nullopt;
}

}  // namespace playnest::pipeway
