/*
 * Plays one small step per call, reading the game's state afresh each time. While the plates are
 * out it adds one missing ingredient; otherwise it presses the menu's button, and only if that tap
 * fails does it turn to the stove.
 */
#include "drive/Player.h"
#include "games/burgers/BurgersGame.h"

namespace playnest::burgers {
namespace {

constexpr float kLookingSeconds = 0.4f;
/// Longer than the rest that the stove takes after a flip.
constexpr float kPatienceSeconds = 1.2f;

/// Flips the patty as soon as it may, and puts on it what was ordered.
class Cook : public Player {
public:
    void act(Hands& hands) override {
        hands.wait(kLookingSeconds);
        const BurgersGame& game = *findFirst<BurgersGame>();
        if (game.plates->active()) return assemble(hands, game);
        if (!hands.tap("MenuNext")) cook(hands, *game.oven);
    }

private:
    static void cook(Hands& hands, const BurgersOven& oven) {
        if (oven.spatula->isActive) return hands.tapWorld(oven.spatula->position());
        if (!oven.knot->collider->enabled()) return;
        // A stove that is merely resting comes back by itself within this wait; tapping the knob
        // straight away could act on it too early.
        if (!hands.waitUntil([&] { return oven.isOn || oven.knot->isOn; }, kPatienceSeconds)) {
            hands.tapWorld(oven.knot->position());
        }
    }

    static void assemble(Hands& hands, const BurgersGame& game) {
        bool trayReady = false;
        for (const BurgerFood* food : findAll<BurgerFood>()) {
            if (!food->canDrag) continue;
            trayReady = true;
            if (game.recipe[food->foodIndex] == 1 && game.result[food->foodIndex] == 0) {
                return serve(hands, *food, game.plates->meat->top());
            }
        }
        // Reached only when no draggable food is still owed. If nothing can be dragged yet, the
        // tray is not ready and the button is left alone.
        if (trayReady) hands.tap("PlatesNext");
    }

    static void serve(Hands& hands, const BurgerFood& food, Vec2 pile) {
        if (!food.isBottle) return hands.dragWorld(food.position(), pile);
        hands.downWorld(food.position());
        // A bottle is held above the pile and swept left, right and left again at half speed
        // before it is let go.
        for (const float x : {-0.9f, 0.9f, -0.9f}) hands.slideWorld(pile + Vec2(x, 0.5f), Hands::kDragSpeed / 2);
        hands.up();
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Burgers", .make = players::make<Cook>});
}

}  // namespace playnest::burgers
