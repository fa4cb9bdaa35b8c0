#include "drive/Player.h"
#include "games/pipeway/MainController.h"
#include "games/pipeway/PipewaySearch.h"
#include "games/pipeway/PipewaySound.h"

namespace playnest::pipeway {
namespace {

constexpr float kLookingSeconds = 0.35f;
/// A drag of half a cell, which slides a tile whatever its speed.
constexpr float kDragShare = 0.5f;

/// Looks at the board, works out the fewest slides to a whole pipe, and drags the first tile of them.
class Plumber : public Player {
public:
    void act(Hands& hands) override {
        const Ref<Board> board = findFirst<Board>();
        if (!board || board->complete || board->slidesUnderWay()) return;
        const auto solution = solve(board->arrangement());
        if (!solution || solution->slides.empty()) return;
        const Slide first = solution->slides.front();
        const Ref<Tile> tile = board->GetTile(first.from);
        if (!tile) return;
        hands.wait(kLookingSeconds);
        const Vec2 from = tile->object().position();
        const float cell = tile->width * tile->worldScale().x;
        hands.dragWorld(from, from + Vec2(first.to - first.from) * cell * kDragShare);
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = kGameScene, .card = kMenuScene, .levels = kLevelCount, .make = players::make<Plumber>});
}

}  // namespace playnest::pipeway
