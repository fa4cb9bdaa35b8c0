#pragma once

#include "games/tic_tac_toe/Ai.h"
#include "kit/cast/Dino.h"
#include "shell/frame/GameFrame.h"

namespace playnest::tic_tac_toe {

/// One match of four in a row, the child against the computer.
class Game5TicTacToeBoard : public GameFrame {
public:
    enum class eTurn { NONE, PLAYER_ONE, PLAYER_TWO };

    /// One side of the match, as it is seen.
    struct Side {
        /// Stands at the board, and shows how it feels.
        Ref<Dino> dino;
        /// Bright while it is this side's turn.
        Ref<Object> turnIndicator;
        /// A dinosaur's head on a counter.
        Template mark;
        std::vector<Ref<Dino>> placed;
    };

    struct Square {
        Ref<Button> button;
        Ref<Sprite> tile;
    };

    Side child, enemy;
    /// By BoardT::indexOf.
    std::vector<Square> allBoardSquares;
    Ref<Object> VsPanel;

    BoardT board;
    eTurn currentPlayerTurn = eTurn::NONE;

    void created() override;

    /// Player one holds X and moves first.
    BoardT::eBoardMark childMark() const { return childSeat_ == eTurn::PLAYER_ONE ? BoardT::X : BoardT::O; }
    bool isChildsTurn() const { return !isOver() && currentPlayerTurn == childSeat_; }
    /// Returns whether the mark was placed.
    bool SquarePressed(int x, int y);

private:
    Sequence startMatch();
    Sequence changeTurn(eTurn seat);
    void CheckAiMove();
    Object& place(Side& side, BoardPosition pos);
    void CheckWinner();
    void cheerAndSulk(Side& winner, Side& loser);
    Sequence blink(Ref<Sprite> tile);
    Sequence ShowEndPanel();

    Ai ai;
    eTurn childSeat_ = eTurn::PLAYER_ONE;
};

}  // namespace playnest::tic_tac_toe
