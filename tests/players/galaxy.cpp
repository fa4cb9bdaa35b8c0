#include "drive/Player.h"
#include "games/galaxy/GalaxyShip.h"

namespace playnest::galaxy {
namespace {

/// How far ahead it looks for shots and critters that are coming its way.
constexpr float kLookAheadSeconds = 1.5f;
/// Room kept between the ship and anything that would hurt it.
constexpr float kShipHalfWidth = 0.55f;
constexpr float kShipHalfHeight = 0.6f;
constexpr float kShotHalfWidth = 0.2f;
constexpr float kCritterHalfWidth = 0.45f;
constexpr float kQueenHalfWidth = 1;
/// The ship keeps this far above the bottom of the view, below everything that sways.
constexpr float kCruiseRise = 1.3f;
constexpr float kCandidateStep = 0.1f;
constexpr float kLookStep = 0.1f;
/// How far one frame of a quick hand takes the ship.
constexpr float kStepReach = Hands::kDragSpeed / static_cast<float>(kFramesPerSecond);

/// Where a thing was when the player last looked, to tell how it moves.
struct Sighting {
    Ref<Object> thing;
    Vec2 at;
};

/// Holds a finger down low on the screen and steers the ship under the critters, out of the way of their goo, and
/// into the pickups that help.
class Pilot : public Player {
public:
    void act(Hands& hands) override {
        GalaxyPlayer* ship = findFirst<GalaxyPlayer>();
        if (!ship || !ship->canDrag) {
            if (hands.isDown()) hands.up();
            hands.frame();
            return;
        }
        look();
        const Vec2 goal = choose(*ship);
        steer(hands, *ship, goal);
    }

private:
    struct Threat {
        Vec2 at;
        Vec2 velocity;
        float halfWidth;
        /// A critter or the queen, which the ship goes after.
        bool isTarget;
    };

    void look() {
        std::vector<Sighting> seen;
        threats_.clear();
        for (Object* thing : findAllTagged(kEnemyShotTag)) note(*thing, kShotHalfWidth, false, seen);
        for (Object* thing : findAllTagged(kEnemyTag)) {
            note(*thing, thing->get<GalaxyQeen>() ? kQueenHalfWidth : kCritterHalfWidth, true, seen);
        }
        sightings_ = std::move(seen);
    }

    void note(Object& thing, float halfWidth, bool isTarget, std::vector<Sighting>& seen) {
        Vec2 velocity{0};
        for (const Sighting& before : sightings_) {
            if (before.thing.get() == &thing) {
                velocity = (thing.position() - before.at) * static_cast<float>(kFramesPerSecond);
            }
        }
        threats_.push_back({thing.position(), velocity, halfWidth, isTarget});
        seen.push_back({thing, thing.position()});
    }

    /// How badly a place is threatened between two moments from now; 0 if it is clear.
    float danger(Vec2 place, float from, float until) const {
        float worst = 0;
        for (const Threat& threat : threats_) {
            for (float t = from; t <= until; t += kLookStep) {
                const Vec2 gap = glm::abs(threat.at + threat.velocity * t - place);
                const float room = threat.halfWidth + kShipHalfWidth;
                if (gap.x < room && gap.y < kShipHalfHeight + threat.halfWidth) {
                    worst = std::max(worst, (kLookAheadSeconds + kLookStep - t) * (1 + room - gap.x));
                }
            }
        }
        return worst;
    }

    /// The danger of going over to a place and waiting there.
    float danger(Vec2 from, Vec2 to) const {
        const float speed = shipSpeed();
        float worst = 0;
        const float distance = std::abs(to.x - from.x);
        for (float covered = 0; covered < distance; covered += kCandidateStep) {
            const Vec2 on{from.x + std::copysign(covered, to.x - from.x), from.y};
            const float t = covered / speed;
            worst = std::max(worst, danger(on, t, t + kLookStep));
        }
        return std::max(worst, danger(to, distance / speed, kLookAheadSeconds));
    }

    /// Under the nearest critter or the queen, unless a good pickup is falling near.
    Vec2 choose(const GalaxyPlayer& ship) const {
        const Rect view = mainCamera().view();
        const float cruise = view.min.y + kCruiseRise;
        float wanted = ship.x();
        float nearest = 1e9f;
        for (const Threat& threat : threats_) {
            if (!threat.isTarget || !view.contains(threat.at)) continue;
            const float distance = std::abs(threat.at.x - ship.x()) + 0.3f * (threat.at.y - view.min.y);
            if (distance < nearest) {
                nearest = distance;
                wanted = threat.at.x;
            }
        }
        // A pickup falls to the ship: it only has to be under it.
        if (const Object* pickup = wantedPickup(ship)) wanted = pickup->x();
        const Vec2 goal{wanted, cruise};

        // The safe place nearest to the goal.
        Vec2 best = ship.position();
        float bestScore = 1e9f;
        for (float x = view.min.x + 0.5f; x <= view.max.x - 0.5f; x += kCandidateStep) {
            const Vec2 place{x, cruise};
            const float score =
                20 * danger(ship.position(), place) + std::abs(x - goal.x) + 0.3f * std::abs(x - ship.x());
            if (score < bestScore) {
                bestScore = score;
                best = place;
            }
        }
        return best;
    }

    /// A pickup low enough to reach, that makes the ship no weaker.
    const Object* wantedPickup(const GalaxyPlayer& ship) const {
        const Rect view = mainCamera().view();
        for (GalaxyPickup* pickup : findAll<GalaxyPickup>()) {
            const bool inReach = pickup->y() < view.max.y - 2 && pickup->y() > view.min.y + 0.5f;
            if (!inReach || !pickup->get<Collider>()->live()) continue;
            const auto* power = dynamic_cast<GalaxyPowerUp*>(pickup);
            if (power && power->powerUpIndex < ship.PowerIndex) continue;
            if (danger(ship.position(), {pickup->x(), ship.y()}) > 0) continue;
            return &pickup->object();
        }
        return nullptr;
    }

    /// World units a second that the ship goes with the finger.
    static float shipSpeed() {
        return kStepReach * static_cast<float>(kFramesPerSecond) * mainCamera().view().size().x / screen::kWidth;
    }

    void steer(Hands& hands, const GalaxyPlayer& ship, Vec2 goal) {
        if (!hands.isDown() || !ship.dragging) {
            if (hands.isDown()) hands.up();
            // Low in the middle, where a thumb rests, with room to move every way.
            finger_ = screen::rect().at({0.5f, 0.25f});
            hands.down(finger_);
            return;
        }
        Vec2 step = Hands::pixelOf(goal) - Hands::pixelOf(ship.position());
        if (glm::length(step) > kStepReach) step *= kStepReach / glm::length(step);
        const Vec2 next = finger_ + step;
        if (!screen::rect().contains(next)) {
            // Out of room: lift, and put the finger down again in the middle.
            hands.up();
            return;
        }
        finger_ = next;
        hands.move(finger_);
    }

    std::vector<Sighting> sightings_;
    std::vector<Threat> threats_;
    Vec2 finger_{0};
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Galaxy", .make = players::make<Pilot>});
}

}  // namespace playnest::galaxy
