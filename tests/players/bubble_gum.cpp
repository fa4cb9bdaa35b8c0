#include "drive/Player.h"
#include "games/bubble_gum/BubblegumGame.h"

namespace playnest::bubble_gum {
namespace {

/// Where a resting finger blows: low on the screen, well inside the play area.
constexpr Vec2 kBlowingShare{0.5f, 0.15f};
/// It lets go a little inside the firm border's band, as a child learns to.
constexpr float kAimInside = 0.01f;

/// Holds a finger down while the bubble grows, and lets go as the bubble fills the firm border.
class Blower : public Player {
public:
    void act(Hands& hands) override {
        BubblegumGame* game = findFirst<BubblegumGame>();
        if (!game || !game->canClick || !game->newBubble) return hands.frame();
        const Vec2 finger = screen::rect().at(kBlowingShare);
        hands.down(finger);
        const Ref<Object> bubble = game->newBubble;
        const Ref<Object> firm = game->firmBorder;
        hands.waitUntil([&] { return !bubble || bubble->scale().x >= firm->scale().x - 0.025f + kAimInside; },
                        BubblegumGame::timeToScale + 1);
        hands.up();
        hands.wait(0.3f);
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "BubbleGum", .make = players::make<Blower>});
}

}  // namespace playnest::bubble_gum
