#include "drive/Player.h"
#include "games/jumping_one_two/JumpOneTwoGame.h"

namespace playnest::jumping_one_two {
namespace {

/// Hops two steps wherever that lands on a free platform, and waits while the shark is, or may soon be, in the way.
class Hopper : public Player {
public:
    void act(Hands& hands) override {
        const JumpOneTwoPlayer& dino = *findFirst<JumpOneTwoPlayer>();
        if (!dino.canJump) return;
        if (sharkThreatens(dino.x() + StepSize)) return;
        hands.tap(isFree(dino.x() + 2 * StepSize) ? "JumpTwo" : "JumpOne");
    }

private:
    /// The shark leaps out of a gap as it passes under it, but only once out of each: then, or while it is
    /// busy leaping elsewhere, is the time to cross.
    static bool sharkThreatens(float x) {
        const auto isThere = [x](const Node* node) { return std::abs(node->x() - x) < StepSize / 2; };
        const Object& shark = *findObject("Shark");
        if (std::abs(std::abs(shark.angle()) - 90) < 1) return isThere(&shark);
        return std::ranges::any_of(findAll<JumpOneTwoEmpty>(),
                                   [&](JumpOneTwoEmpty* gap) { return isThere(gap) && gap->find("SharkSensor"); });
    }

    static bool isFree(float x) {
        return std::ranges::any_of(findAll<JumpOneTwoPlatform>(), [x](JumpOneTwoPlatform* platform) {
            return std::abs(platform->x() - x) < StepSize / 2 && !platform->find("Crab");
        });
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "JumpingOneTwo", .make = players::make<Hopper>});
}

}  // namespace playnest::jumping_one_two
