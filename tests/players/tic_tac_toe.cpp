#include "drive/Player.h"
#include "games/tic_tac_toe/Game5TicTacToeBoard.h"

namespace playnest::tic_tac_toe {
namespace {

/// Thinks one mark further ahead than the computer, which is enough to win now and then.
class Thinker : public Player {
public:
    void act(Hands& hands) override {
        const Ref<Game5TicTacToeBoard> game = findFirst<Game5TicTacToeBoard>();
        if (!game->isChildsTurn()) return;
        hands.wait(0.5f);
        const auto moves = Ai{.maxDepth = 4}.MinMax(game->childMark(), game->board);
        const auto merit = [](const Ai::Move& move) {
            return std::pair(move.score, -std::abs(move.pos.x - 2) - std::abs(move.pos.y - 2));
        };
        hands.tap(game->allBoardSquares[BoardT::indexOf(std::ranges::max(moves, {}, merit).pos)].button);
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "TicTacToe", .alwaysWins = false, .make = players::make<Thinker>});
}

}  // namespace playnest::tic_tac_toe
