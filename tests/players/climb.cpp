#include "drive/Player.h"
#include "games/climb/ClimbGame.h"

namespace playnest::climb {
namespace {

constexpr float kFar = 100;
/// It dodges an obstacle this far above its head, and crosses over only with this much room on the other side.
constexpr float kDodgeRoom = 0.9f;
constexpr float kLateDodgeRoom = 0.35f;
constexpr float kCrossingRoom = 1.1f;
/// How far below its feet an enemy is worth fleeing, and how near the tail can swipe it.
constexpr float kFleeingGap = 2.2f;
constexpr float kSwipeGap = 0.6f;

/// Watches above and below, and keeps to the side that is clear.
class Dodger : public Player {
public:
    void act(Hands& hands) override {
        if (!dino_->isMoving || !dino_->canSwitch) return;
        const Side here = dino_->currentSide, there = opposite(here);
        // With an enemy on the other side, the later the dodge the better.
        const bool blocked = roomAbove(here) < (gapBelow(there) < kFleeingGap ? kLateDodgeRoom : kDodgeRoom);
        const bool chased = gapBelow(here) < std::min(kFleeingGap, gapBelow(there));
        const bool canSwipe = gapBelow(there) < kSwipeGap;
        if (blocked || ((chased || canSwipe) && roomAbove(there) > kCrossingRoom)) {
            hands.tap(there == Side::Left ? "LeftButton" : "RightButton");
        } else if (gapBelow(here) < kSwipeGap) {
            hands.tap("TurboButton");
        }
    }

private:
    float roomAbove(Side side) const {
        const Rect head = dino_->topCollider->get<Collider>()->bounds();
        float room = kFar;
        for (const auto& obstacle : stage_->obstacles) {
            if (!obstacle || obstacle->side() != side) continue;
            const Collider& box = *obstacle->get<Collider>();
            if (!box.enabled() || box.bounds().max.y < head.min.y) continue;
            room = std::min(room, box.bounds().min.y - head.max.y);
        }
        return room;
    }

    float gapBelow(Side side) const {
        const float feet = dino_->bottomCollider->get<Collider>()->bounds().min.y;
        float gap = kFar;
        for (const auto& enemy : game_->allEnemies) {
            if (!enemy || !enemy->isActive || enemy->x() * signOf(side) < 0 || enemy->y() > dino_->y()) continue;
            gap = std::min(gap, feet - enemy->get<Collider>()->bounds().max.y);
        }
        return gap;
    }

    Ref<ClimbGame> game_ = findFirst<ClimbGame>();
    Ref<ClimbStage> stage_ = findFirst<ClimbStage>();
    Ref<ClimbDino> dino_ = game_->dino;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Climb", .make = players::make<Dodger>});
}

}  // namespace playnest::climb
