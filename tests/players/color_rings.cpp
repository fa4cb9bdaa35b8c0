#include "drive/Player.h"
#include "games/color_rings/GameController_Rings.h"

namespace playnest::color_rings {
namespace {

constexpr float kLookingSeconds = 0.4f;

/// Plays as a small child does: each piece into any cell that takes it, until the board is full.
class Filler : public Player {
public:
    void act(Hands& hands) override {
        const Ref<GameController_Rings> game = findFirst<GameController_Rings>();
        const Ref<NextRingController> piece = game ? game->nextRing : nullptr;
        if (!piece || piece->held()) return;
        std::vector<Vec2> fitting;
        for (const auto& column : game->rings) {
            for (const auto& cell : column) {
                if (cell->CanMerge(piece->slots())) fitting.push_back(cell->position());
            }
        }
        if (fitting.empty()) return;
        hands.wait(kLookingSeconds);
        // The piece rides above the finger.
        const Vec2 lift{0, piece->verticalOffset * piece->parent()->worldScale().y};
        hands.dragWorld(piece->position(), rng::pick(fitting) - lift);
    }
};

/// The progress record, the theme service and the shuffled colours last as long as the process.
void forgetRun() {
    UserProgress::forget();
    ThemeController::forget();
    RingsController::forgetShuffle();
}

}  // namespace

void registerPlayer() {
    players::add({.scene = "Game", .make = players::make<Filler>, .forgetRun = forgetRun});
}

}  // namespace playnest::color_rings
