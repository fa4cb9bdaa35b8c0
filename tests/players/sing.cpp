#include "drive/Player.h"
#include "games/sing/SingGame.h"

namespace playnest::sing {
namespace {

constexpr float kBetweenTaps = 0.3f;

/// Taps a platform until its dinosaur has hatched, then the next; then sets every singer singing.
class Bandleader : public Player {
public:
    void act(Hands& hands) override {
        const Ref<SingGame> game = findFirst<SingGame>();
        for (const auto& platform : game->platforms) {
            if (platform->dinoShown) continue;
            if (platform->egg->clickEnabled && !platform->egg->eggCompleted) {
                tapAt(hands, platform->egg->collider->bounds().centre());
            } else if (platform->platformActive && !platform->nextStep) {
                tapAt(hands, platform->collider->bounds().centre());
            }
            // One at a time, as the hand that lifts the glass holds the others still.
            return;
        }
        for (const auto& platform : game->platforms) {
            if (platform->dino->clickEnabled && !platform->dino->dinoActive) {
                tapAt(hands, platform->dino->position() + Vec2(0, 0.5f));
                return;
            }
        }
    }

private:
    static void tapAt(Hands& hands, Vec2 point) {
        hands.tapWorld(point);
        hands.wait(kBetweenTaps);
    }
};

/// The whole band: every egg has hatched and every singer sings.
bool bandPlays() {
    const SingGame* game = findFirst<SingGame>();
    return game && std::ranges::all_of(game->platforms, [](const Ref<SingPlatform>& platform) {
               return platform && platform->dinoShown && platform->dino && platform->dino->dinoActive;
           });
}

}  // namespace

void registerPlayer() {
    players::add({.scene = "Sing", .make = players::make<Bandleader>, .goal = bandPlays});
}

}  // namespace playnest::sing
