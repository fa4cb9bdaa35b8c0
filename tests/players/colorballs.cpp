#include <deque>

#include "drive/Player.h"
#include "games/colorballs/ColorballsGame.h"

namespace playnest::colorballs {
namespace {

constexpr float kLookingSeconds = 0.4f;
/// Over the tallest tube, with room to spare.
constexpr float kCarryAboveTube = 1.6f;

/// Works out the fewest moves to the picture, and carries the top ball of the first one up, across and down.
///
/// Like a person, it thinks the way through once and then follows it: it searches again only when the balls stand
/// otherwise than the way expects, as after a ball that went home or was moved by someone else.
class Sorter : public Player {
public:
    void act(Hands& hands) override {
        if (!game_ || !game_->active()) game_ = findFirst<ColorballsGame>();
        const Ref<ColorballsGame> game = game_;
        if (!game || game->levelSolved()) return;
        const std::optional<Move> next = nextMove(*game);
        if (!next) return;
        const Move move = *next;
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

private:
    /// The first move of a shortest way from the balls as they stand to the picture; null if there is none to make.
    std::optional<Move> nextMove(const ColorballsGame& game) {
        const Arrangement here = game.arrangement();
        if (!followsPlan(here, game.target())) {
            const auto way = solve(here, game.target());
            plan_ = way ? std::deque<Move>(way->begin(), way->end()) : std::deque<Move>{};
            planned_ = {here, game.target()};
        }
        return plan_.empty() ? std::nullopt : std::optional(plan_.front());
    }

    /// Whether the plan still holds for the balls as they stand: they stand as when it was last checked, or its
    /// first move has been made since, which then drops out of it. A rest of a shortest way is itself a shortest.
    bool followsPlan(const Arrangement& here, const Arrangement& target) {
        if (!planned_ || planned_->target != target) return false;
        if (planned_->from == here) return true;
        if (plan_.empty()) return false;
        Arrangement after = planned_->from;
        after.apply(plan_.front());
        if (after != here) return false;
        plan_.pop_front();
        planned_->from = here;
        return true;
    }

    struct Planned {
        /// How the balls stood when the plan was last found to hold, before its first move.
        Arrangement from;
        Arrangement target;
    };
    /// Found once: looking it up among every component of the scene each frame costs more than the rest.
    Ref<ColorballsGame> game_;
    std::optional<Planned> planned_;
    std::deque<Move> plan_;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Colorballs", .make = players::make<Sorter>});
}

}  // namespace playnest::colorballs
