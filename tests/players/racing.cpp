#include "drive/Player.h"
#include "games/racing/RacerGame.h"

namespace playnest::racing {
namespace {

/// How far ahead another car counts as in the way, and the least time between two presses.
constexpr float kLookAhead = 9;
constexpr float kLookBehind = 1.2f;
constexpr float kPressSeconds = 0.35f;

/// Keeps to a lane with nothing slow ahead, and turns into one with a turbo when that is free too.
class Driver : public Player {
public:
    void act(Hands& hands) override {
        const auto* game = findFirst<RacerGame>();
        const RacerCarController& car = *game->Player;
        if (!car.isStarted || car.CarGraphics->isLocked) return;
        if (unscaledClock() < nextPress_) return;

        const float carY = car.y();
        const int lane = static_cast<int>(std::lround(car.CarGraphics->localPosition().x / laneX(1)));
        const int goal = bestLane(lane, carY);
        if (goal == lane) return;
        hands.tap(goal < lane ? "LeftButton" : "RightButton");
        nextPress_ = unscaledClock() + kPressSeconds;
    }

private:
    /// Enemies in or moving into a lane, near enough ahead to matter.
    static bool blocked(int lane, float carY) {
        for (const RacerEnemy* enemy : findAll<RacerEnemy>()) {
            const float ahead = enemy->y() - carY;
            if (ahead < -kLookBehind || ahead > kLookAhead) continue;
            const int enemyLane = static_cast<int>(std::lround(enemy->x() / laneX(1)));
            if (enemyLane == lane || enemy->trackIndex == lane) return true;
        }
        return false;
    }

    static bool hasTurbo(int lane, float carY) {
        for (const RacerTurbo* turbo : findAll<RacerTurbo>()) {
            const float ahead = turbo->y() - carY;
            if (turbo->TurboGraphics->activeSelf() && ahead > 1 && ahead < kLookAhead &&
                std::lround(turbo->x() / laneX(1)) == lane) {
                return true;
            }
        }
        return false;
    }

    static int bestLane(int lane, float carY) {
        const bool here = blocked(lane, carY);
        for (const int side : {-1, 1}) {
            const int next = lane + side;
            if (next < -1 || next > 1 || blocked(next, carY)) continue;
            if (here || (hasTurbo(next, carY) && !hasTurbo(lane, carY))) return next;
        }
        return lane;
    }

    double nextPress_ = 0;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Racing", .make = players::make<Driver>, .forgetRun = [] { RacerEnemy::globalCount = 0; }});
}

}  // namespace playnest::racing
