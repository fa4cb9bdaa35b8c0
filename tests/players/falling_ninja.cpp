/*
 * Times the taps that drop the dinosaur from one platform to the next. While a platform holds its
 * guest, a wait keeps sampling positions, turns successive samples into velocities and predicts
 * both the landing and the burrs' travel. The tap comes when both look clear or patience runs out.
 * Sightings are cleared after it, so no velocity spans the gap between two waits.
 */
#include "drive/Player.h"
#include "games/falling_ninja/FallingNinjaGame.h"

namespace playnest::falling_ninja {
namespace {

/// A fall ends between these times after the tap.
constexpr std::array kLandingSeconds{0.5f, 0.75f};
constexpr float kEdgeMargin = 0.25f;
constexpr float kSpikeMargin = 0.45f;
constexpr float kBurrMargin = 0.55f;
/// Like a child, it jumps in the end even if no good moment comes.
constexpr float kPatienceSeconds = 40;

/// Watches how things below move, and taps when the way down is clear.
class Timer : public Player {
public:
    void act(Hands& hands) override {
        const int index = game_->PlatformIndex;
        if (index == std::ssize(game_->Platforms) || !game_->Platforms[index]->guest) return;
        hands.wait(0.3f);
        hands.waitUntil(
            [&] {
                // Must come before isClear, which looks things up in seen_ with at and so needs
                // their entries to exist.
                watch();
                return index + 1 == std::ssize(game_->Platforms) || isClear(*game_->Platforms[index + 1]);
            },
            kPatienceSeconds);
        hands.tap(screen::rect().at({0.5f, 0.3f}));
        seen_.clear();
    }

private:
    struct Sighting {
        float x;
        /// Units a second; unknown at first sight.
        std::optional<float> velocity;
    };

    void watch() {
        const auto note = [this](const Node* node) {
            const auto [entry, isNew] = seen_.try_emplace(node, Sighting{node->x()});
            // Takes the difference as one frame's travel, so the velocity holds only if this runs
            // once a frame.
            if (!isNew) entry->second = {node->x(), (node->x() - entry->second.x) * kFramesPerSecond};
        };
        for (const auto& platform : game_->Platforms) note(platform);
        for (const auto* burr : burrs_) note(burr);
    }

    bool isClear(const FallingNinjaPlatform& next) const {
        const std::optional<float> velocity = seen_.at(&next).velocity;
        // A slider rests for a frame where it turns.
        if (!velocity || (next.isMoving && !next.movingOnLanding && *velocity == 0)) return false;
        const auto landsWell = [&](float time) {
            float x = next.x() + *velocity * time;
            // Folds an overshoot back at the turn: with moveMax 2, a predicted 2.3 becomes 4 - 2.3
            // = 1.7.
            if (*velocity != 0 && std::abs(x) > next.moveMax) x = std::copysign(2 * next.moveMax, x) - x;
            const float along = dino_->x() - x;
            if (next.Spike && std::abs(along - (next.Spike->x() - next.x())) < kSpikeMargin) return false;
            return std::abs(along) < next.graphics->bounds().size().x / 2 - kEdgeMargin;
        };
        return std::ranges::all_of(kLandingSeconds, landsWell) && std::ranges::none_of(burrs_, [&](const auto* burr) {
                   return burr->y() < dino_->y() && burr->y() > next.y() && threatens(*burr);
               });
    }

    bool threatens(const FallingNinjaEnemy& burr) const {
        const float gap = dino_->x() - burr.x();
        if (std::abs(gap) < kBurrMargin || !burr.isMoving) return std::abs(gap) < kBurrMargin;
        // Has a value by now: isClear returns early until the platform was seen twice, and watch
        // notes burrs along with platforms.
        const float velocity = *seen_.at(&burr).velocity;
        const float toTurn = std::abs(std::copysign(burr.moveMax, velocity) - burr.x());
        // A burr heading away must first reach its turn and come back: 1 unit off with 0.5 left to
        // the turn makes a way of 2. At speed 2 the reach below is 0.75 * pi / 2, about 1.18, less
        // than 2 - 0.55, so it is no threat.
        const float way = std::abs(gap) + (gap * velocity < 0 ? 2 * toTurn : 0);
        return way - kBurrMargin < kLandingSeconds.back() * kPi / burr.speed;
    }

    Ref<FallingNinjaGame> game_ = findFirst<FallingNinjaGame>();
    // Initialised from game_, which must stay declared above it.
    Ref<FallingNinjaPlayer> dino_ = game_->Player;
    std::vector<FallingNinjaEnemy*> burrs_ = findAll<FallingNinjaEnemy>();
    std::map<const Node*, Sighting> seen_;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "FallingNinja",
                  .card = "FallingNinjaMenu",
                  .levels = FallingNinjaGame::kLevelCount,
                  .make = players::make<Timer>});
}

}  // namespace playnest::falling_ninja
