#include <unordered_map>

#include "drive/Player.h"
#include "games/galaxy/GalaxyEnemies.h"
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
/// Added to the room in the quick tests of what is near, so that rounding never leaves out a threat that the steps of
/// the look-ahead would meet.
constexpr float kNearSlack = 0.05f;

/// Where a thing was when the player last looked, to tell how it moves.
struct Sighting {
    Ref<Object> thing;
    Vec2 at;
};

/// By the thing seen.
using Sightings = std::unordered_map<const Object*, Sighting>;

struct Threat {
    Vec2 at;
    Vec2 velocity;
    float halfWidth;
    /// A critter or the queen, which the ship goes after.
    bool isTarget;
};
using Threats = std::vector<Threat>;

/// How far apart a threat and the ship must stay, across and up.
Vec2 roomAround(const Threat& threat) {
    return {threat.halfWidth + kShipHalfWidth, threat.halfWidth + kShipHalfHeight};
}

/// How far a point lies outside the stretch between two others, on one axis; 0 inside it.
float gapTo(float point, float first, float last) {
    if (point < std::min(first, last)) return std::min(first, last) - point;
    return std::max(0.0f, point - std::max(first, last));
}

/// Whether a threat, going straight on, may come near enough to hurt a ship at a place at some moment between two.
/// Its way between them is a straight stretch, so the two ends bound every point of it.
bool mayReach(const Threat& threat, Vec2 place, float from, float until) {
    const Vec2 room = roomAround(threat) + kNearSlack;
    const auto near = [&](int axis) {
        const float start = threat.at[axis] + threat.velocity[axis] * from;
        const float end = threat.at[axis] + threat.velocity[axis] * until;
        return gapTo(place[axis], start, end) < room[axis];
    };
    return near(1) && near(0);
}

/// How badly a place is threatened between two moments from now; 0 if it is clear.
float danger(const Threats& threats, Vec2 place, float from, float until) {
    float worst = 0;
    for (const Threat& threat : threats) {
        // Most are nowhere near: a look at the two ends of their way spares the steps between.
        if (!mayReach(threat, place, from, until)) continue;
        const Vec2 room = roomAround(threat);
        for (float t = from; t <= until; t += kLookStep) {
            const Vec2 gap = glm::abs(threat.at + threat.velocity * t - place);
            if (gap.x < room.x && gap.y < room.y) {
                worst = std::max(worst, (kLookAheadSeconds + kLookStep - t) * (1 + room.x - gap.x));
            }
        }
    }
    return worst;
}

/// The danger met on the way sideways from a place in one direction, step by step as the ship would cover it. Every
/// place on that side lies along the same way, so they all share one sweep.
class Sweep {
public:
    Sweep(const Threats& threats, Vec2 from, float direction, float speed)
        : threats_(threats), from_(from), direction_(direction), speed_(speed) {}

    Vec2 from() const { return from_; }
    float speed() const { return speed_; }

    /// The worst met on the steps that begin before this distance.
    float worstBefore(float distance) {
        while (next_ < distance) {
            const Vec2 on{from_.x + std::copysign(next_, direction_), from_.y};
            const float t = next_ / speed_;
            const float here = danger(threats_, on, t, t + kLookStep);
            worst_.push_back({next_, std::max(here, worst_.empty() ? 0 : worst_.back().worst)});
            next_ += kCandidateStep;
        }
        const auto end = std::ranges::lower_bound(worst_, distance, {}, &Step::covered);
        return end == worst_.begin() ? 0 : std::prev(end)->worst;
    }

private:
    struct Step {
        float covered;
        /// The worst up to and including this step.
        float worst;
    };
    const Threats& threats_;
    Vec2 from_;
    float direction_;
    float speed_;
    float next_ = 0;
    std::vector<Step> worst_;
};

/// The danger of going over to a place and waiting there: on the way, as the sweep met it, and there, from the
/// threats near its row.
float danger(Sweep& way, const Threats& there, Vec2 to) {
    const float distance = std::abs(to.x - way.from().x);
    return std::max(way.worstBefore(distance), danger(there, to, distance / way.speed(), kLookAheadSeconds));
}

/// Holds a finger down low on the screen and steers the ship under the critters, out of the way of their goo, and
/// into the pickups that help.
///
/// The ship only ever stands on one or two rows of the screen, its own and the cruising one, and most shots and
/// critters come nowhere near them in the look-ahead: high in the formation, or already past. So each look keeps,
/// for each row, only the threats that can reach it.
class Pilot : public Player {
public:
    void act(Hands& hands) override {
        if (!ship_ || !ship_->active()) ship_ = findFirst<GalaxyPlayer>();
        if (!stage_ || !stage_->active()) stage_ = findFirst<GalaxyStage>();
        const Ref<GalaxyPlayer> ship = ship_;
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
    void look() {
        Sightings seen;
        threats_.clear();
        for (Object* thing : findAllTagged(kEnemyShotTag)) note(*thing, kShotHalfWidth, false, seen);
        for (Object* thing : findAllTagged(kEnemyTag)) {
            note(*thing, thing->get<GalaxyQeen>() ? kQueenHalfWidth : kCritterHalfWidth, true, seen);
        }
        sightings_ = std::move(seen);
    }

    void note(Object& thing, float halfWidth, bool isTarget, Sightings& seen) {
        const Vec2 at = thing.position();
        Vec2 velocity{0};
        // The same address may be a new thing in the place of one that is gone; the Ref tells them apart.
        if (const auto before = sightings_.find(&thing); before != sightings_.end() && before->second.thing == &thing) {
            velocity = (at - before->second.at) * static_cast<float>(kFramesPerSecond);
        }
        threats_.push_back({at, velocity, halfWidth, isTarget});
        seen[&thing] = {thing, at};
    }

    /// The threats that come near enough to a row to touch the ship on it, at some moment of the look-ahead.
    Threats near(float row) const {
        // The longest that any scan looks: the ship's way across the whole view, or the wait at the end of it.
        const float horizon = std::max(kLookAheadSeconds, mainCamera().view().size().x / shipSpeed() + kLookStep);
        Threats close;
        for (const Threat& threat : threats_) {
            const float gap = gapTo(row, threat.at.y, threat.at.y + threat.velocity.y * horizon);
            if (gap < roomAround(threat).y + kNearSlack) close.push_back(threat);
        }
        return close;
    }

    /// The danger of going over to a place and waiting there.
    float danger(Vec2 from, Vec2 to) const {
        const Threats onTheWay = near(from.y);
        Sweep way(onTheWay, from, to.x - from.x, shipSpeed());
        return galaxy::danger(way, near(to.y), to);
    }

    /// Under the nearest critter or the queen, unless a good pickup is falling near.
    Vec2 choose(const GalaxyPlayer& ship) const {
        const Rect view = mainCamera().view();
        const float cruise = view.min.y + kCruiseRise;
        const Vec2 at = ship.position();
        float wanted = at.x;
        float nearest = 1e9f;
        for (const Threat& threat : threats_) {
            if (!threat.isTarget || !view.contains(threat.at)) continue;
            const float distance = std::abs(threat.at.x - at.x) + 0.3f * (threat.at.y - view.min.y);
            if (distance < nearest) {
                nearest = distance;
                wanted = threat.at.x;
            }
        }
        // A pickup falls to the ship: it only has to be under it.
        if (const Object* pickup = wantedPickup(ship)) wanted = pickup->x();
        const Vec2 goal{wanted, cruise};

        // The safe place nearest to the goal.
        const Threats onTheWay = near(at.y);
        const Threats atCruise = near(cruise);
        const float speed = shipSpeed();
        Sweep right(onTheWay, at, 1, speed);
        Sweep left(onTheWay, at, -1, speed);
        Vec2 best = at;
        float bestScore = 1e9f;
        for (float x = view.min.x + 0.5f; x <= view.max.x - 0.5f; x += kCandidateStep) {
            const Vec2 place{x, cruise};
            Sweep& way = std::signbit(x - at.x) ? left : right;
            const float score =
                20 * galaxy::danger(way, atCruise, place) + std::abs(x - goal.x) + 0.3f * std::abs(x - at.x);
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
        for (GalaxyPickup* pickup : fallingPickups()) {
            const bool inReach = pickup->y() < view.max.y - 2 && pickup->y() > view.min.y + 0.5f;
            if (!inReach || !pickup->get<Collider>()->live()) continue;
            const auto* power = dynamic_cast<GalaxyPowerUp*>(pickup);
            if (power && power->powerUpIndex < ship.PowerIndex) continue;
            if (danger(ship.position(), {pickup->x(), ship.y()}) > 0) continue;
            return &pickup->object();
        }
        return nullptr;
    }

    /// In the order of the scene. They fall as children of the stage, so only its own children need looking at.
    std::vector<GalaxyPickup*> fallingPickups() const {
        std::vector<GalaxyPickup*> falling;
        if (!stage_) return falling;
        for (Object* child : stage_->object().children()) {
            if (auto* pickup = child->get<GalaxyPickup>(); pickup && pickup->active()) falling.push_back(pickup);
        }
        return falling;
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

    /// Found once: looking them up among every component of the scene each frame costs more than steering.
    Ref<GalaxyPlayer> ship_;
    Ref<GalaxyStage> stage_;
    Sightings sightings_;
    Threats threats_;
    Vec2 finger_{0};
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Galaxy", .make = players::make<Pilot>});
}

}  // namespace playnest::galaxy
