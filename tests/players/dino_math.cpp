#include "drive/Player.h"
#include "games/dino_math/DinoMathGame.h"

namespace playnest::dino_math {
namespace {

constexpr float kCountingSeconds = 1.2f;

/// Counts the little dinosaurs once they have all come, and taps the number.
class Counter : public Player {
public:
    void act(Hands& hands) override {
        const Ref<DinoMathGame> game = findFirst<DinoMathGame>();
        if (game->NumbersPanel->isLocked || !game->allShown()) return;
        hands.wait(kCountingSeconds);
        const int count = game->picturesShown();
        if (count < 1 || count > DinoMathNumbersPanel::kButtons) return;
        hands.tap(game->NumbersPanel->AllButtons[count - 1]->button);
        hands.wait(0.5f);
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "DinoMath", .make = players::make<Counter>});
}

}  // namespace playnest::dino_math
