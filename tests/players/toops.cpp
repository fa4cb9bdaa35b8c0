#include "drive/Player.h"
#include "games/toops/ToopsGame.h"

namespace playnest::toops {
namespace {

constexpr float kLookingSeconds = 0.4f;
/// How far along a flight the player looks ahead, and how finely.
constexpr float kFlightSeconds = 1.6f;
constexpr float kFlightStep = 1.0f / 60;

/// Where a ball aimed at `pointer` would be after each step, as the thrower's physics would fly it, before it bounces.
float missedBy(Vec2 launch, Vec2 pointer, Vec2 target, float speedPerImpulse) {
    const Vec3 direction = glm::normalize(Vec3(pointer - launch, ToopsGameController::kAimDepth));
    Vec2 velocity = Vec2(direction) * speedPerImpulse;
    Vec2 place = launch;
    float nearest = glm::distance(place, target);
    for (float t = 0; t < kFlightSeconds; t += kFlightStep) {
        velocity += physics::kGravity * kFlightStep;
        place += velocity * kFlightStep;
        nearest = std::min(nearest, glm::distance(place, target));
    }
    return nearest;
}

/// Aims each volley at the block nearest to the bar, choosing among the places that a finger can aim from the one
/// whose flight passes closest to it.
class Thrower : public Player {
public:
    void act(Hands& hands) override {
        const ToopsGameController* game = findFirst<ToopsGameController>();
        const ToopsObject* target = mostPressing();
        if (!game || !game->canFire || !target) return hands.wait(kLookingSeconds);
        const Vec2 launch = game->startPos->position();
        const ToopsBall* ball = game->balls.empty() ? nullptr : game->balls.front().get();
        if (!ball) return hands.wait(kLookingSeconds);
        const float speedPerImpulse = ball->ballForce / ball->rb->mass;

        const Vec2 aim = bestAim(launch, target->position(), speedPerImpulse);
        const Vec2 from = Hands::pixelOf(aim) + Vec2(0, -120);
        hands.down(from);
        hands.slide(Hands::pixelOf(aim));
        hands.wait(0.2f);
        hands.up();
        hands.wait(kLookingSeconds);
    }

private:
    static const ToopsObject* mostPressing() {
        const ToopsObject* chosen = nullptr;
        for (const ToopsObject* block : findAll<ToopsObject>()) {
            if (!block->isActive || block->position().y < mainCamera().view().min.y + 0.3f) continue;
            if (!chosen || block->position().y > chosen->position().y) chosen = block;
        }
        return chosen;
    }

    static Vec2 bestAim(Vec2 launch, Vec2 target, float speedPerImpulse) {
        const Rect view = mainCamera().view();
        const float highest = view.min.y + ToopsGameController::kAimHeight * view.size().y - 0.3f;
        Vec2 best = target;
        float bestMiss = std::numeric_limits<float>::max();
        for (float share = 0.05f; share <= 0.95f; share += 0.03f) {
            for (float y = view.min.y + 0.5f; y <= highest; y += 0.25f) {
                const Vec2 pointer{view.min.x + share * view.size().x, y};
                const float miss = missedBy(launch, pointer, target, speedPerImpulse);
                if (miss < bestMiss) {
                    bestMiss = miss;
                    best = pointer;
                }
            }
        }
        return best;
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Toops", .make = players::make<Thrower>});
}

}  // namespace playnest::toops
