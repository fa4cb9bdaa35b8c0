/*
 * Taps at most one live collider per call, the first found whose middle lies within reach, and
 * then pauses whether or not it tapped.
 */
#include "drive/Player.h"

namespace playnest::tap_fly {
namespace {

constexpr float kLookingSeconds = 0.3f;

/// Taps whichever pest it can see and reach.
class Swatter : public Player {
public:
    void act(Hands& hands) override {
        // The margins are given as shares of the screen, and the test is made in pixels, so each
        // pest's world position is converted first.
        const Rect reach{screen::rect().at({0.05f, 0.05f}), screen::rect().at({0.95f, 0.8f})};
        for (Collider* pest : findAll<Collider>()) {
            if (!pest->live() || !reach.contains(Hands::pixelOf(pest->position()))) continue;
            hands.tapWorld(pest->position());
            break;
        }
        hands.wait(kLookingSeconds);
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "TapFly", .make = players::make<Swatter>});
}

}  // namespace playnest::tap_fly
