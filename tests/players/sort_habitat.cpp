/*
 * Makes one drag per call: it looks through the game's animals in order, takes the first that may
 * be dragged, and carries it to the habitat with the matching tag, pausing before and after.
 */
#include "drive/Player.h"
#include "games/sort_habitat/SortGameController.h"

namespace playnest::sort_habitat {
namespace {

constexpr float kLookingSeconds = 0.4f;

/// Drags each animal that is ready into the habitat of its kind.
class Sorter : public Player {
public:
    void act(Hands& hands) override {
        const Ref<SortGameController> game = findFirst<SortGameController>();
        if (!game->scene1 || !game->scene2) return;
        for (const auto& animal : game->gameCentralElements) {
            if (!animal || !animal->canDrag) continue;
            // Only scene1's tag is compared, so an animal that does not match it goes to scene2.
            const Ref<Object> home = game->scene1->tag() == animal->tag() ? game->scene1 : game->scene2;
            hands.wait(kLookingSeconds);
            hands.dragWorld(animal->position(), home->position());
            hands.wait(kLookingSeconds);
            // One drag ends the call, so the next call reads the animals and their canDrag flags
            // afresh.
            return;
        }
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "SortHabitat", .make = players::make<Sorter>});
}

}  // namespace playnest::sort_habitat
