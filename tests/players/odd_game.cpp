/*
 * Compares the sprite names of the monsters on the board each turn and taps the one whose name
 * occurs once, keeping nothing between turns.
 */
#include "drive/Player.h"
#include "games/odd_game/OddController.h"

namespace playnest::odd_game {
namespace {

constexpr float kLookingSeconds = 0.5f;

/// Looks for the monster whose picture differs from all the others, and taps it once they have all grown in.
class OddSpotter : public Player {
public:
    void act(Hands& hands) override {
        const Ref<OddController> game = findFirst<OddController>();
        if (const Ref<OddMonster> odd = spot(*game)) {
            hands.wait(kLookingSeconds);
            hands.tapWorld(odd->middle());
        }
        // Also runs when no odd one was found, so an unready board is looked at again half a
        // second later.
        hands.wait(kLookingSeconds);
    }

private:
    static Ref<OddMonster> spot(const OddController& game) {
        std::vector<Ref<OddMonster>> standing;
        for (const auto& monster : game.allMonsters) {
            if (monster && monster->canClick && monster->scale().x > 0.95f) standing.push_back(monster);
        }
        // A partial board misleads: of A, A and B with one A still growing, A and B would each
        // count once. An empty entry also holds this back.
        if (std::ssize(standing) < 2 || std::ssize(standing) < std::ssize(game.allMonsters)) return {};
        for (const auto& monster : standing) {
            const auto alike = std::ranges::count_if(standing, [&](const auto& other) {
                return other->monsterImg->spriteName() == monster->monsterImg->spriteName();
            });
            // The count includes the monster itself.
            if (alike == 1) return monster;
        }
        return {};
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "OddGame", .make = players::make<OddSpotter>, .forgetRun = [] {
                      OddController::ShouldShowHelp = true;
                  }});
}

}  // namespace playnest::odd_game
