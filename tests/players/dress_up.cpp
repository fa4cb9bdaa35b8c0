/*
 * Pairs garments with silhouettes by equal object names, after a short pause, and makes at most
 * one drag a turn.
 */
#include "drive/Player.h"
#include "games/dress_up/DressUpClothes.h"

namespace playnest::dress_up {
namespace {

constexpr float kLookingSeconds = 0.4f;

/// Drags a garment to the silhouette that has its shape and size.
class Dresser : public Player {
public:
    void act(Hands& hands) override {
        hands.wait(kLookingSeconds);
        for (DressUpClothes* garment : findAll<DressUpClothes>()) {
            for (DressUpClothesScript* silhouette : findAll<DressUpClothesScript>()) {
                if (!garment->canDrag || silhouette->name() != garment->name()) continue;
                hands.dragWorld(garment->position(), silhouette->position());
                // Leaves both loops after one drag, so the next turn judges canDrag and the
                // positions anew instead of using stale ones.
                return;
            }
        }
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "DressUp", .make = players::make<Dresser>});
}

}  // namespace playnest::dress_up
