/*
 * Decides when to tap by playing the coming flight forward in small steps before committing to it.
 * At each step it places the dino on its eased path and asks three tests, for aliens, laser beams
 * and saucers, where those will be at that moment; one meeting calls the tap off, and the next
 * call tries again with a later start. The hazards are worked out from the game's current state
 * and clock, so nothing is remembered between calls.
 */
#include "drive/Player.h"
#include "games/space_man/SpacemanGame.h"

namespace playnest::space_man {
namespace {

/// Foresees the flight to the next planet against the aliens on its rim, the lasers and the saucers, and taps when it
/// would meet none of them.
class Hopper : public Player {
public:
    void act(Hands& hands) override {
        if (game_->is_locked || !game_->CanInput || game_->isOver() || game_->Player->isReturning) return;
        // Past the last platform there is no planet to foresee a flight to, so the tap goes ahead
        // unchecked. The size test must come first, as flightIsClear indexes Platforms without a
        // check of its own.
        if (game_->PlatformIndex < std::ssize(game_->Platforms) && !flightIsClear()) return;
        hands.tap({screen::kWidth / 2, 0.3f * screen::height()});
        hands.waitUntil([&] { return !game_->is_locked || game_->isOver(); }, 3);
    }

private:
    static constexpr float kMargin = 0.12f;
    static constexpr float kStep = 1.0f / kFramesPerSecond;
    /// The tap lands a frame or two after the decision.
    static constexpr float kLag = 2 * kStep;

    bool flightIsClear() const {
        const Vec2 from = game_->Player->position();
        const Vec2 to = game_->Platforms[game_->PlatformIndex]->position();
        // The dino's radius plus a margin. The alien and saucer tests add the other circle's
        // radius to it, while the beam test measures to the edge of a rectangle and needs nothing
        // more.
        const float reach = game_->Player->get<CircleCollider>()->radius + kMargin;
        for (float t = 0; t <= SpacemanGame::kFlightSeconds; t += kStep) {
            // The path is straight but the pace is not: OutSine starts fast, so at half the flight
            // time the dino has covered about 0.71 of the way.
            const Vec2 dino = from + (to - from) * eased(Ease::OutSine, t / SpacemanGame::kFlightSeconds);
            // The dino is placed at t but the hazards at t + kLag, because they move on while the
            // tap is still on its way.
            if (meetsAlien(dino, t + kLag, reach) || meetsBeam(dino, t + kLag, reach) ||
                meetsSaucer(dino, t + kLag, reach)) {
                return false;
            }
        }
        return true;
    }

    static bool meetsAlien(Vec2 dino, float later, float reach) {
        for (SpacemanSpotBase* planet : findAll<SpacemanSpotBase>()) {
            const bool turning = isTweening(planet);
            // One turn takes rotationTime seconds. With a direction of 1 and a rotationTime of 4,
            // an alien is foreseen at -90 degrees one second later. A planet that is not tweening
            // keeps its aliens where they are.
            const float turn = turning ? planet->rotationDirection * -360 / planet->rotationTime * later : 0;
            for (const Ref<Object>& alien : planet->enemies) {
                const auto* collider = alien ? alien->get<CircleCollider>() : nullptr;
                if (!collider || !collider->enabled()) continue;
                const Vec2 there = planet->position() + rotate(alien->position() - planet->position(), turn);
                if (glm::distance(dino, there) < reach + collider->radius) return true;
            }
        }
        return false;
    }

    static bool meetsBeam(Vec2 dino, float later, float reach) {
        for (const SpacemanLaser* laser : findAll<SpacemanLaser>()) {
            if (!firesAt(*laser, gameClock() + later)) continue;
            const Rect beam = laser->theCollider->bounds();
            // The point of the beam closest to the dino. For a dino inside the beam it is the
            // dino's own place, so the distance is 0 and counts as a meeting.
            const Vec2 nearest = glm::clamp(dino, beam.min, beam.max);
            if (glm::distance(dino, nearest) < reach) return true;
        }
        return false;
    }

    // Walks forward from the last switch, taking off whole phases until the moment falls inside
    // one. With fireTime 2, chillTime 3 and a laser that began firing 5.5 seconds before, 5.5 - 2
    // - 3 leaves 0.5, so it fires again. The two phases must add up to more than zero for the loop
    // to end.
    static bool firesAt(const SpacemanLaser& laser, double when) {
        bool firing = laser.firing();
        double since = when - laser.switchedAt;
        for (;;) {
            const double phase = firing ? laser.fireTime : laser.chillTime;
            if (since < phase) return firing;
            since -= phase;
            firing = !firing;
        }
    }

    static bool meetsSaucer(Vec2 dino, float later, float reach) {
        for (const SpacemanUFO* saucer : findAll<SpacemanUFO>()) {
            const float radius = saucer->UFO->get<CircleCollider>()->radius;
            if (glm::distance(dino, saucerAt(*saucer, gameClock() + later)) < reach + radius) return true;
        }
        return false;
    }

    /// Each leg glides to one end, and the next back to the other.
    static Vec2 saucerAt(const SpacemanUFO& saucer, double when) {
        Vec2 from = saucer.legFrom;
        Vec2 to = saucer.legTo;
        auto since = static_cast<float>(when - saucer.legStartedAt);
        // Here speed is the length of a leg in seconds. The new end is the old one mirrored in
        // initPos: with initPos at 1 and a leg ending at 4, the next runs from 4 to -2, and the
        // one after from -2 to 4.
        while (since > saucer.speed) {
            since -= static_cast<float>(saucer.speed);
            from = to;
            to = 2.0f * saucer.initPos - to;
        }
        return from + (to - from) * eased(Ease::OutSine, since / static_cast<float>(saucer.speed));
    }

    static Vec2 rotate(Vec2 offset, float degrees) {
        const float radians = toRadians(degrees);
        return {offset.x * std::cos(radians) - offset.y * std::sin(radians),
                offset.x * std::sin(radians) + offset.y * std::cos(radians)};
    }

    Ref<SpacemanGame> game_ = findFirst<SpacemanGame>();
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "SpaceMan",
                  .card = "SpaceManMenu",
                  .levels = SpacemanGame::kLevelCount,
                  .make = players::make<Hopper>});
}

}  // namespace playnest::space_man
