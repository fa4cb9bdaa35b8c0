#include "games/tic_tac_toe/Ai.h"

#include <bit>

#include "engine/core/Random.h"

namespace playnest::tic_tac_toe {
namespace {

constexpr BoardT::Cells kAllCells = (1u << BoardT::kCells) - 1;
constexpr float kBeyondAnyScore = 2;

}  // namespace

std::optional<BoardPosition> Ai::MakeMove(BoardT::eBoardMark mark, const BoardT& board) const {
    std::vector<Move> best = MinMax(mark, board);
    if (best.empty()) return std::nullopt;
    const float top = std::ranges::max(best, {}, &Move::score).score;
    std::erase_if(best, [top](const Move& move) { return move.score < top; });
    return rng::pick(best).pos;
}

std::vector<Ai::Move> Ai::MinMax(BoardT::eBoardMark mark, const BoardT& board) const {
    const BoardT::Cells own = board.cellsOf(mark);
    const BoardT::Cells other = board.cellsOf(mark == BoardT::O ? BoardT::X : BoardT::O);
    std::vector<Move> moves;
    // Each cell is searched with no bounds of its own, since a tie between cells must be a true one.
    for (const BoardPosition pos : board.GetEmptyPositions()) {
        moves.push_back({scoreOfPlacing(BoardT::indexOf(pos), own, other, 1, -kBeyondAnyScore, kBeyondAnyScore), pos});
    }
    return moves;
}

/// The score for whoever places the mark. It is exact between `floor` and `ceiling`; outside them the search stops as
/// soon as it knows on which side it falls.
float Ai::scoreOfPlacing(int index, BoardT::Cells own, BoardT::Cells other, int depth, float floor,
                         float ceiling) const {
    own |= 1u << index;
    if (BoardT::hasRunThrough(own, index)) return 1.0f / depth;
    BoardT::Cells empty = kAllCells & ~(own | other);
    if (empty == 0 || (maxDepth != kNoCap && maxDepth < depth)) return 0;
    for (; empty != 0 && ceiling > floor; empty &= empty - 1) {
        ceiling = std::min(ceiling, -scoreOfPlacing(std::countr_zero(empty), other, own, depth + 1, -ceiling, -floor));
    }
    return ceiling;
}

}  // namespace playnest::tic_tac_toe
