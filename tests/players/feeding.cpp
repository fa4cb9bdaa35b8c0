#include "drive/Player.h"
#include "games/feeding/FeedingGame.h"

namespace playnest::feeding {
namespace {

/// Carries the wanted food to the mouth once it stands on the table.
class Feeder : public Player {
public:
    void act(Hands& hands) override {
        const FeedingGame& game = *findFirst<FeedingGame>();
        const Ref<FeedingFood> food = game.possibleFoods[game.rightIndex];
        if (food && food->canDrag) hands.dragWorld(food->position(), game.player->mouthCollider->position());
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Feeding", .make = players::make<Feeder>});
}

}  // namespace playnest::feeding
