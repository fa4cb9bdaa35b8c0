#include "drive/Player.h"
#include "games/memory/MemoryGame.h"

namespace playnest::memory {
namespace {

constexpr float kLookingSeconds = 0.4f;

/// Remembers every dinosaur that it has seen in an egg, and opens a known pair whenever it can.
class Rememberer : public Player {
public:
    void act(Hands& hands) override {
        const Ref<MemoryGame> game = findFirst<MemoryGame>();
        remember(*game);
        if (const Ref<MemoryEgg> egg = choose(*game)) {
            hands.tap(egg->collider);
            hands.wait(kLookingSeconds);
        }
    }

private:
    /// What a person sees: the dinosaurs in the eggs that are open now.
    void remember(const MemoryGame& game) {
        for (const auto& egg : game.allEggs) {
            if (egg->isOpened) seen_[egg.get()] = egg->dinoIndex;
        }
    }

    std::optional<int> seenIn(const MemoryEgg& egg) const {
        const auto found = seen_.find(&egg);
        return found == seen_.end() ? std::nullopt : std::optional(found->second);
    }

    /// The mate of an open egg if it is known; else one of a known pair; else one not seen yet; else any.
    Ref<MemoryEgg> choose(const MemoryGame& game) const {
        std::vector<Ref<MemoryEgg>> closed;
        std::optional<int> openPair;
        for (const auto& egg : game.allEggs) {
            if (egg->canOpen()) closed.push_back(egg);
            if (egg->isOpened && !egg->hatched()) openPair = egg->dinoIndex;
        }
        if (closed.empty()) return {};
        const auto pairedWith = [&](int pair) {
            return std::ranges::find_if(closed, [&](const auto& egg) { return seenIn(*egg) == pair; });
        };
        if (openPair) {
            if (const auto mate = pairedWith(*openPair); mate != closed.end()) return *mate;
        } else {
            for (const auto& egg : closed) {
                const std::optional<int> pair = seenIn(*egg);
                if (pair &&
                    std::ranges::count_if(closed, [&](const auto& other) { return seenIn(*other) == pair; }) > 1) {
                    return egg;
                }
            }
        }
        const auto unseen = std::ranges::find_if(closed, [&](const auto& egg) { return !seenIn(*egg); });
        return unseen != closed.end() ? *unseen : closed.front();
    }

    std::map<const MemoryEgg*, int> seen_;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Memory", .make = players::make<Rememberer>});
}

}  // namespace playnest::memory
