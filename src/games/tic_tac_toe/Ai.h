#pragma once

#include <optional>

#include "games/tic_tac_toe/BoardT.h"

namespace playnest::tic_tac_toe {

/// The computer opponent: a minimax search in which a sooner win, and a later loss, is better.
class Ai {
public:
    enum eAiDifficulty { EASY, NORMAL, HARD, IMPOSSIBLE };
    static constexpr int kNoCap = -1;

    struct Move {
        /// 1/k for a win with the k-th mark from now, -1/k for a loss, else 0.
        float score;
        BoardPosition pos;
    };

    /// How many marks it looks beyond its own next one.
    int maxDepth = kNoCap;

    void SetDifficulty(eAiDifficulty difficulty) { maxDepth = difficulty == IMPOSSIBLE ? kNoCap : difficulty + 1; }
    /// One of the best cells, each as likely as the others; nothing on a full board.
    std::optional<BoardPosition> MakeMove(BoardT::eBoardMark mark, const BoardT& board) const;
    /// Every empty cell, row by row, with its exact score.
    std::vector<Move> MinMax(BoardT::eBoardMark mark, const BoardT& board) const;

private:
    float scoreOfPlacing(int index, BoardT::Cells own, BoardT::Cells other, int depth, float floor,
                         float ceiling) const;
};

}  // namespace playnest::tic_tac_toe
