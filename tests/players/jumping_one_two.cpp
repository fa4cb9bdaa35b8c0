#include "drive/Player.h"
#include "games/jumping_one_two/JumpOneTwoGame.h"

namespace playnest::jumping_one_two {
namespace {

/// Hops two steps wherever that lands on a free platform, and waits while the shark is in the air just ahead.
class Hopper : public Player {
public:
    void act(Hands& hands) override {
        const JumpOneTwoPlayer& dino = *findFirst<JumpOneTwoPlayer>();
        if (!dino.canJump) return;
        const Object& shark = *findObject("Shark");
        const bool leaping = std::abs(std::abs(shark.angle()) - 90) < 1;
        if (leaping && std::abs(shark.x() - dino.x() - StepSize) < StepSize / 2) return;
        hands.tap(isFree(dino.x() + 2 * StepSize) ? "JumpTwo" : "JumpOne");
    }

private:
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
