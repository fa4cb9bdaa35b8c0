#include "drive/Player.h"
#include "games/pipeway/MainController.h"
#include "games/pipeway/PipewaySearch.h"
#include "games/pipeway/PipewaySound.h"

namespace playnest::pipeway {
namespace {

constexpr float kLookingSeconds = 0.35f;
/// A drag of half a cell, which slides a tile whatever its speed.
constexpr float kDragShare = 0.5f;

/// The board as the player sees it: every tile where it stands now.
Level seenLevel(const Board& board) {
    Level level = board.level;
    level.maps.assign(static_cast<std::size_t>(board.size * board.size), TileP{});
    for (const auto& [cell, tile] : board.tiles) {
        if (tile) level.maps[static_cast<std::size_t>(cell.second * board.size + cell.first)] = tile->p;
    }
    return level;
}

/// Looks at the board, works out the fewest slides to a whole pipe, and drags the first tile of them.
class Plumber : public Player {
public:
    void act(Hands& hands) override {
        const Ref<Board> board = findFirst<Board>();
        if (!board || board->complete || board->slidesUnderWay()) return;
        const auto solution = solve(seenLevel(*board));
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
