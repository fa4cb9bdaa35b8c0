#include "drive/Player.h"
#include "games/squeze/SquezeGame.h"

namespace playnest::squeze {
namespace {

/// Slower than this, the ball has come to rest.
constexpr float kRestingSpeed = 0.25f;
/// How long a person watches the ball lie still before tapping.
constexpr float kLookSeconds = 0.6f;
constexpr float kPollSeconds = 0.1f;

/// The glass that holds the ball: the one it lies on, or the honey it hangs from.
SquezeBreakablePlatform* holding(const SquezeStage& stage) {
    for (SquezeBreakablePlatform* glass : stage.getAll<SquezeBreakablePlatform>()) {
        if (glass->isBroken() || !glass->box) continue;
        for (const Collider* other : glass->box->touching()) {
            if (isBallPart(*other)) return glass;
        }
        if (glass->hinge && glass->hinge->connected && glass->hinge->enabled()) return glass;
    }
    return nullptr;
}

/// Watches the ball, and once it has come to rest on glass, breaks that glass to let it go on.
class Breaker : public Player {
public:
    void act(Hands& hands) override {
        const SquezeGame* game = findFirst<SquezeGame>();
        if (!game || !game->Level || !game->Player || game->isOver()) return hands.wait(kPollSeconds);
        const Ref<SquezePlayer> ball = game->Player;
        if (glm::length(ball->speed()) > kRestingSpeed) {
            still_ = 0;
            return hands.wait(kPollSeconds);
        }
        still_ += kPollSeconds;
        if (still_ < kLookSeconds) return hands.wait(kPollSeconds);
        if (SquezeBreakablePlatform* glass = holding(*game->Level)) {
            still_ = 0;
            return hands.tapWorld(glass->position());
        }
        hands.wait(kPollSeconds);
    }

private:
    float still_ = 0;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Squeze",
                  .card = SquezeGame::kHome,
                  .levels = SquezeGame::kLevelCount,
                  .make = players::make<Breaker>});
}

}  // namespace playnest::squeze
