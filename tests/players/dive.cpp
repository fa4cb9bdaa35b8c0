#include "drive/Player.h"
#include "games/dive/DivePlayer.h"
#include "games/dive/DiveStage.h"

namespace playnest::dive {
namespace {

/// Looks ahead at the fish and crabs, and dives whenever the swim as it goes would meet one and a dive would not.
class Diver : public Player {
public:
    void act(Hands& hands) override {
        const DinoDivePlayer* dino = findFirst<DinoDivePlayer>();
        if (!dino || dino->is_locked || dino->isEscaping || !dino->isSwimming) return;
        const float ahead = clearance(*dino, false);
        if (ahead >= kSafeClearance || clearance(*dino, true) <= ahead) return;
        hands.tap({screen::kWidth / 2, 0.35f * screen::height()});
    }

private:
    static constexpr float kSafeClearance = 0.35f;
    static constexpr float kLookAhead = 2.2f;
    static constexpr float kTimeStep = 0.05f;
    static constexpr float kEnemySpeed = 0.7f;
    static constexpr float kSwimSpeed = DinoDivePlayer::swimDistanceX / DinoDivePlayer::swimTime;
    static constexpr float kRiseSpeed = DinoDivePlayer::swimDistanceY / DinoDivePlayer::swimTime;

    /// Roughly where the dinosaur will be in so many seconds, with or without a dive now.
    static Vec2 dinoAt(Vec2 from, float seconds, bool dive) {
        if (dive) {
            const float share = std::min(seconds / DinoDivePlayer::diveTime, 1.0f);
            const float depth = std::min(DinoDivePlayer::diveDistance, from.y - DinoDivePlayer::kLowestDiveY);
            const Vec2 landed = from + Vec2{DinoDivePlayer::diveDistance, -depth} * share;
            return dinoAt(landed, std::max(seconds - DinoDivePlayer::diveTime, 0.0f), false);
        }
        return {from.x + kSwimSpeed * seconds, std::min(from.y + kRiseSpeed * seconds, DinoDivePlayer::kHighestY)};
    }

    /// The least room between the dinosaur and anything that would hurt it, over the next seconds.
    static float clearance(const DinoDivePlayer& dino, bool dive) {
        const float reach = dino.get<CircleCollider>()->radius;
        float least = std::numeric_limits<float>::max();
        for (DinoDiveEnemy* enemy : findAll<DinoDiveEnemy>()) {
            const auto* collider = enemy->get<CircleCollider>();
            if (!collider || !collider->live()) continue;
            for (float t = 0; t <= kLookAhead; t += kTimeStep) {
                const Vec2 there = enemy->position() - Vec2{kEnemySpeed * t, 0};
                const float room = glm::distance(dinoAt(dino.position(), t, dive), there) - reach - collider->radius;
                least = std::min(least, room);
            }
        }
        return least;
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Dive", .make = players::make<Diver>});
}

}  // namespace playnest::dive
