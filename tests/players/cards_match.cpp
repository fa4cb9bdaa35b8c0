#include "drive/Player.h"
#include "games/cards_match/MatchGameController.h"

namespace playnest::cards_match {
namespace {

constexpr float kLookingSeconds = 0.4f;

/// Finds the card whose picture casts the target's shadow, and drags it there once the cards have settled.
class Matcher : public Player {
public:
    void act(Hands& hands) override {
        const Ref<MatchGameController> game = findFirst<MatchGameController>();
        const Ref<MatchCard> target = game->leftCard;
        if (!target || !target->collider->enabled()) return;
        for (const auto& card : game->gameCards) {
            if (!card || !card->canDrag || card->index != target->index) continue;
            hands.wait(kLookingSeconds);
            hands.dragWorld(card->position(), target->position());
            hands.wait(kLookingSeconds);
            return;
        }
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "CardsMatch", .make = players::make<Matcher>});
}

}  // namespace playnest::cards_match
