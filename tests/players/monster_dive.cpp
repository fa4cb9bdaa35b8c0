#include <numbers>

#include "drive/Player.h"
#include "games/monster_dive/MonsterDiveGame.h"

namespace playnest::monster_dive {
namespace {

/// Watches which way the monster drifts, and swims to the nearest bubble that it can reach and stay at without meeting
/// it; when the monster comes its way, it swims off to the emptiest water.
class BubblePopper : public Player {
public:
    void act(Hands& hands) override {
        Ref<MonsterDiveEnemy> monster = findFirst<MonsterDiveEnemy>();
        if (!monster) return;
        const Vec2 before = monster->position();
        hands.frame();
        const MonsterDivePlayer* dino = findFirst<MonsterDivePlayer>();
        if (!dino || !monster || !dino->canHit || dino->hasFinished) return;
        followLeg(monster->position(), (monster->position() - before) * static_cast<float>(kFramesPerSecond));
        keepAway_ = monster->get<Collider>()->bounds().size().x / 2 + dino->get<CircleCollider>()->radius + kMargin;
        monster_ = monster->position();

        const Vec2 from = dino->position();
        std::optional<Vec2> best;
        for (const MonsterDiveBubble* bubble : findAll<MonsterDiveBubble>()) {
            if (bubble->isPoped || !bubble->get<Collider>()->live()) continue;
            const Vec2 to = bubble->position();
            if (isSafe(from, to) && (!best || glm::distance(from, to) < glm::distance(from, *best))) best = to;
        }
        if (!best && !isSafe(from, from)) best = emptiestWater(from);
        if (!best) return;
        hands.tapWorld(*best);
        hands.wait(kSwimSeconds);
    }

private:
    static constexpr float kMargin = 0.5f;
    static constexpr float kSwimSeconds = 0.35f;
    static constexpr float kForesight = 1.2f;
    static constexpr float kStep = 0.05f;

    static constexpr float kLegSeconds = 2;

    /// The monster drifts in straight legs of two seconds, slowing as each ends; a new one starts with a jump in its
    /// speed or a turn. From how fast it goes and how long the leg has lasted, the leg's end can be told.
    void followLeg(Vec2 at, Vec2 velocity) {
        const bool turned = glm::length(velocity) > glm::length(drift_) * 1.05f + 0.05f ||
                            glm::dot(glm::normalize(velocity + 1e-6f), glm::normalize(drift_ + 1e-6f)) < 0.95f;
        if (turned) legStart_ = gameClock();
        drift_ = velocity;
        const float phase = std::clamp(static_cast<float>(gameClock() - legStart_) / kLegSeconds, 0.0f, 0.95f);
        const float quarter = std::numbers::pi_v<float> / 2;
        const Vec2 whole = velocity * kLegSeconds / (quarter * std::cos(phase * quarter));
        legEnd_ = at + whole * (1 - std::sin(phase * quarter));
        legLeft_ = kLegSeconds * (1 - phase);
    }

    /// Where the monster will be: along its leg, and then near the leg's end.
    Vec2 monsterAt(float seconds) const {
        if (seconds >= legLeft_) return legEnd_;
        return blend(monster_, legEnd_, seconds / legLeft_);
    }

    /// Swimming there now and waiting, the dinosaur stays clear of the monster for a while.
    bool isSafe(Vec2 from, Vec2 to) const {
        for (float t = 0; t <= kForesight; t += kStep) {
            const float share = 1 - std::exp2(-10 * t / MonsterDivePlayer::kMoveSeconds);
            const Vec2 dino = from + (to - from) * std::min(share, 1.0f);
            if (glm::distance(dino, monsterAt(t)) < keepAway_ + 0.3f * t) return false;
        }
        return true;
    }

    Vec2 emptiestWater(Vec2 from) const {
        const Rect view = mainCamera().view();
        Vec2 best = from;
        float farthest = -1;
        for (float x = 0.15f; x < 0.9f; x += 0.175f) {
            for (float y = 0.08f; y < 0.8f; y += 0.1f) {
                const Vec2 spot = view.at({x, y});
                const float room = glm::distance(spot, monsterAt(kForesight));
                if (isSafe(from, spot) && room > farthest) {
                    farthest = room;
                    best = spot;
                }
            }
        }
        return best;
    }

    Vec2 monster_{0}, drift_{0}, legEnd_{0};
    double legStart_ = 0;
    float legLeft_ = kLegSeconds;
    float keepAway_ = 0;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "MonsterDive", .make = players::make<BubblePopper>});
}

}  // namespace playnest::monster_dive
