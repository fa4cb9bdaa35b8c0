#include "drive/Player.h"
#include "games/colorballs/ColorballsGame.h"

namespace playnest::colorballs {
namespace {

constexpr float kLookingSeconds = 0.4f;
/// Over the tallest tube, with room to spare.
constexpr float kCarryAboveTube = 1.6f;

/// Works out the fewest moves to the picture, and carries the top ball of the first one up, across and down.
class Sorter : public Player {
public:
    void act(Hands& hands) override {
        const Ref<ColorballsGame> game = findFirst<ColorballsGame>();
        if (game->levelSolved()) return;
        const auto way = solve(game->arrangement(), game->target());
        if (!way || way->empty()) return;
        const Move move = way->front();
        const Ref<ColorballsBall> ball = game->topBall(move.from);
        if (!ball || !ball->pickable() || !ball->canDrag || ball->scale().x < 1) return;
        hands.wait(kLookingSeconds);

        const Ref<ColorballsTube> from = game->allTubes[move.from];
        const Ref<ColorballsTube> to = game->allTubes[move.to];
        const float carryY = std::max(from->y(), to->y()) + kCarryAboveTube + 3 * kSlotPitch;
        hands.downWorld(ball->position());
        hands.slideWorld({from->x(), carryY});
        hands.slideWorld({to->x(), carryY});
        hands.slideWorld({to->x(), to->slotY(to->currentNumChildren)});
        hands.wait(0.1f);
        hands.up();
        hands.wait(kLookingSeconds);
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Colorballs", .make = players::make<Sorter>});
}

}  // namespace playnest::colorballs
