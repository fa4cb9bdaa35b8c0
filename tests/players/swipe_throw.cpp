#include "drive/Player.h"
#include "games/swipe_throw/ThrowGame.h"

namespace playnest::swipe_throw {
namespace {

/// From the release to the landing, and a frame for the hand to let go.
constexpr float kLookAhead = ThrowSling::kFlightSeconds + 1.0f / 30;
/// A swinging target that turns slower than this is near the end of its swing, and will turn back.
constexpr float kSteadySwing = 25;
constexpr float kHoldSeconds = 0.3f;

/// Pulls the pouch to the point that sends the ball onto the target, where the target will be when the ball lands.
/// It lets go only while the target swings steadily, or stands still.
class Thrower : public Player {
public:
    void act(Hands& hands) override {
        const ThrowGame* game = findFirst<ThrowGame>();
        if (!game || !game->sling->canClick || !game->sling->ball) return hands.wait(0.2f);
        Ref<ThrowSling> sling = game->sling;
        Ref<ThrowTarget> target = game->target;
        Ref<Object> circle = target->circleCollider;

        hands.downWorld(sling->position());
        float held = 0;
        Vec2 last = circle->position();
        float lastAngle = target->angle();
        while (sling && sling->isDragging) {
            hands.frame();
            held += 1.0f / 60;
            const Vec2 now = circle->position();
            const float turning = std::abs(target->angle() - lastAngle) * 60;
            const Vec2 ahead = now + (now - last) * 60.0f * kLookAhead;
            last = now;
            lastAngle = target->angle();
            hands.moveWorld(pullFor(*sling, ahead));
            const bool steady = !target->rotationEnabled || turning > kSteadySwing;
            if (held >= kHoldSeconds && steady) break;
        }
        hands.up();
        hands.wait(0.2f);
    }

private:
    /// The inverse of ThrowSling::landingFor.
    static Vec2 pullFor(const ThrowSling& sling, Vec2 landing) {
        const float sideways = std::abs(landing.x) * sling.maxXSling / sling.moveXsetter;
        const float down = landing.y * sling.maxYSling / sling.topY->y();
        return {sling.initPos.x + (landing.x > 0 ? -sideways : sideways), sling.initPos.y - down};
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "SwipeThrow", .make = players::make<Thrower>});
}

}  // namespace playnest::swipe_throw
