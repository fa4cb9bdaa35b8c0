#include "drive/Player.h"
#include "games/trampoline/TrampolineGame.h"

namespace playnest::trampoline {
namespace {

constexpr float kStep = 1.0f / 60;
/// The longest look ahead for a landing.
constexpr float kLookAhead = 4;
/// How far from the drum's middle the player dares to catch.
constexpr float kBoldestCatch = 0.95f;
/// Between the top of the drum's skin and the dino's lowest point, as they meet.
constexpr float kSkinHeight = 0.2f;

struct Flight {
    Vec2 landing;
    bool found = false;
};

/// Where the falling dino will meet the drum's height, bouncing off the walls on the way.
Flight landingOf(const TrampolinePlayer& dino, float drumY) {
    const float gravity = physics::kGravity.y * dino.rb->gravityScale;
    const float radius = dino.collider->get<CircleCollider>()->radius;
    const float wall = mainCamera().halfExtent().x - radius;
    Vec2 place = dino.position();
    Vec2 velocity = dino.rb->velocity;
    for (float t = 0; t < kLookAhead; t += kStep) {
        velocity.y += gravity * kStep;
        place += velocity * kStep;
        if (std::abs(place.x) > wall) {
            place.x = std::copysign(wall, place.x);
            velocity.x = -velocity.x;
        }
        if (velocity.y < 0 && place.y <= drumY + kSkinHeight + radius) return {place, true};
    }
    return {};
}

/// The gentlest catch, off the drum's middle, that sends the dino from `from` through `target`, on its way up or
/// down; or none.
std::optional<float> catchFor(const TrampolinePlayer& dino, Vec2 from, Vec2 target) {
    const float gravity = -physics::kGravity.y * dino.rb->gravityScale;
    const float rise = dino.maxYSpeed * dino.rb->gravityScale;
    const float climb = target.y - from.y;
    const float left = rise * rise - 2 * gravity * climb;
    if (climb <= 0 || left < 0) return std::nullopt;
    std::optional<float> gentlest;
    for (const float seconds : {(rise - std::sqrt(left)) / gravity, (rise + std::sqrt(left)) / gravity}) {
        const float sideways = (target.x - from.x) / seconds;
        const float offCentre = std::cbrt(sideways / TrampolinePlayer::kSidewaysPerCube);
        if (std::abs(offCentre) <= kBoldestCatch && (!gentlest || std::abs(offCentre) < std::abs(*gentlest)))
            gentlest = offCentre;
    }
    return gentlest;
}

/// Keeps a finger on the drum, slides it under the falling dino, and catches it a little off the middle so that the
/// bounce goes through the balloon that needs the gentlest push.
class Bouncer : public Player {
public:
    void act(Hands& hands) override {
        const TrampolineGame* game = findFirst<TrampolineGame>();
        if (!game || !game->player || !game->mainDrum || !game->mainDrum->isActive) return hands.wait(0.2f);
        const TrampolinePlayer& dino = *game->player;
        const TrampolineMainDrum& drum = *game->mainDrum;
        if (!hands.isDown() || !drum.held()) return hands.downWorld(drum.position());

        float aim = drum.x();
        if (const Flight flight = landingOf(dino, drum.initYpos); flight.found && dino.rb->type == BodyType::Dynamic) {
            aim = flight.landing.x - bestCatch(dino, flight.landing);
        }
        hands.moveWorld({aim, drum.y()});
    }

private:
    /// Of the catches that the drum can make, the gentlest through any balloon, straight or off a wall. Near a wall
    /// the drum cannot get far enough out to send the dino back, but it can bank it off the wall.
    static float bestCatch(const TrampolinePlayer& dino, Vec2 landing) {
        const float wall = mainCamera().halfExtent().x - dino.collider->get<CircleCollider>()->radius;
        const float reach = mainCamera().halfExtent().x - TrampolineMainDrum::kHalfWidth;
        std::optional<float> best;
        for (const TrampolineBaloon* balloon : findAll<TrampolineBaloon>()) {
            if (!balloon->isActive || !balloon->collider->enabled()) continue;
            // The balloon, and its pictures in the two walls.
            for (const float x : {balloon->x(), -2 * wall - balloon->x(), 2 * wall - balloon->x()}) {
                const std::optional<float> offCentre = catchFor(dino, landing, {x, balloon->y()});
                if (!offCentre || std::abs(landing.x - *offCentre) > reach) continue;
                if (!best || std::abs(*offCentre) < std::abs(*best)) best = offCentre;
            }
        }
        return best.value_or(0);
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Trampoline", .make = players::make<Bouncer>});
}

}  // namespace playnest::trampoline
