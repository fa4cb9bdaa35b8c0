#include "drive/Player.h"
#include "games/basketball/BasketballGame.h"

namespace playnest::basketball {
namespace {

/// Where on the screen, as shares from the bottom left, a release sends the ball through a hoop that stands at `poleX`.
/// Released high, the ball comes down off the board; it flies for about 1.25 s, and every share of the width moves it
/// sideways by 3 units a second.
Vec2 releaseFor(float poleX) {
    constexpr float kFlightSeconds = 1.25f;
    constexpr float kSideways = 3;
    constexpr float kHeightShare = 0.8f;
    return {0.5f + poleX / (kSideways * kFlightSeconds), kHeightShare};
}

/// Waits for the ball, looks where the pole stands, and swipes up to the point that sends the ball there.
class Shooter : public Player {
public:
    void act(Hands& hands) override {
        auto* game = findFirst<BasketballGameController>();
        if (!game || !game->CanThrow) return hands.wait(0.2f);
        const Object* pole = findObject("Pole");
        const Vec2 release = releaseFor(pole ? pole->x() : 0) * screen::size();
        const Vec2 start{release.x, screen::height() * 0.2f};
        hands.swipe(start, release);
        hands.wait(0.5f);
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Basketball", .make = players::make<Shooter>});
}

}  // namespace playnest::basketball
