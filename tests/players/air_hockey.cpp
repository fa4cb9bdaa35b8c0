#include "drive/Player.h"
#include "games/air_hockey/Game6AirHockeyGameplay.h"

namespace playnest::air_hockey {
namespace {

/// How far behind the puck the mallet lines up, beyond touching it.
constexpr float kLineUpGap = 0.35f;
/// Lined up when the mallet is within this of its place behind the puck.
constexpr float kLinedUp = 0.3f;
/// How far through the puck a strike aims.
constexpr float kFollowThrough = 1.2f;
constexpr float kBelowMiddle = 0.15f;
/// Nearer than this to a side wall, a puck quicker than the next is left alone.
constexpr float kWallReach = 0.7f;
constexpr float kSlowPuck = 3;
/// Where it waits while the puck is away, as a share of the rink's half height.
constexpr float kGuardShare = 0.7f;

/// Up, for a way of no length: a puck served onto the mallet.
Vec2 directionOf(Vec2 way) {
    return glm::length(way) > 1e-4f ? glm::normalize(way) : Vec2{0, 1};
}

float radiusOf(const Component& round) {
    return round.get<CircleCollider>()->radius * round.worldScale().x;
}

/// Holds its mallet with one finger and never lets go: it lines up behind the puck, facing the computer's goal, and
/// strikes through it; while the puck is in the other half it guards its own goal.
class Striker : public Player {
public:
    void act(Hands& hands) override {
        // The game and its goals stay put for the whole match: they are found once, not searched for in every frame.
        if (!game_) {
            game_ = findFirst<Game6AirHockeyGameplay>();
            goals_.reset();
        }
        const Game6AirHockeyGameplay* game = game_.get();
        if (!game || !game->player || !game->player->live() || !game->puckBoundaryHolder) return hands.wait(0.2f);
        if (!goals_) {
            const Object& markers = *game->puckBoundaryHolder->parent();
            goals_ = {markers.find("GoalMouthEnemy")->position(), markers.find("GoalMouthPlayer")->position()};
        }
        const Game6AirHockeyPlayerMovement& mallet = *game->player;
        if (!hands.isDown() || !mallet.canMove) {
            if (hands.isDown()) hands.up();
            // Just below its middle: a mallet at the top of its half has its middle on the line that presses must
            // be below.
            return hands.downWorld(mallet.position() - Vec2(0, kBelowMiddle));
        }
        const Vec2 target = aimFor(*game, *goals_);
        hands.moveWorld(target);
        // A mallet that stands still short of where the finger goes is another finger's: take it back.
        const bool stalled = glm::distance(mallet.position(), lastPlace_) < kStill &&
                             glm::distance(mallet.position(), mallet.playerBoundary.clamp(target)) > kLinedUp;
        stalledFor_ = stalled ? stalledFor_ + kFrameSeconds : 0;
        lastPlace_ = mallet.position();
        if (stalledFor_ > kStalledSeconds) {
            stalledFor_ = 0;
            hands.up();
        }
    }

private:
    static constexpr float kStill = 0.001f;
    static constexpr float kStalledSeconds = 1;

    /// Where the mouths of the computer's goal and its own lie.
    struct Goals {
        Vec2 theirs, own;
    };

    static Vec2 aimFor(const Game6AirHockeyGameplay& game, const Goals& goals) {
        const Vec2 mallet = game.player->position();
        const Game6AirHockeyPuck& puck = *game.ball;
        const Vec2 goal = goals.theirs;
        const Vec2 ownGoal = goals.own;
        if (!puck.active() || Game6AirHockeyPuck::WasGoal || puck.position().y > 0) {
            const float x = puck.active() ? puck.position().x * 0.5f : 0;
            return {x, ownGoal.y * kGuardShare};
        }
        // A quick puck that runs along a side wall could only be knocked on along it, into a rally without end: let
        // it come round.
        const float wall = Boundary::of(*game.puckBoundaryHolder).Right;
        const bool byTheWall = std::abs(puck.position().x) > wall - kWallReach;
        if (byTheWall && glm::length(puck.rb->velocity) > kSlowPuck) return {0, ownGoal.y * kGuardShare};
        const Vec2 at = puck.position() + puck.rb->velocity * 0.08f;
        const Vec2 toGoal = directionOf(goal - at);
        const float reach = radiusOf(*game.player) + radiusOf(puck);
        // As near to the place behind the puck as the mallet can go; once there, strike through the puck.
        const Game6AirHockeyPlayerMovement& own = *game.player;
        const Vec2 behind =
            keepInside(own.playerBoundary.clamp(at - toGoal * (reach + kLineUpGap)), own.outline, own.wallMargin);
        if (glm::distance(mallet, behind) < kLinedUp) return at + directionOf(at - mallet) * kFollowThrough;
        const Vec2 away = mallet - at;
        if (glm::length(away) < reach + kLineUpGap && glm::dot(away, toGoal) > -0.1f) {
            return mallet + glm::normalize(Vec2(away.x + (away.x >= 0 ? 0.6f : -0.6f), -1)) * 0.8f;
        }
        return behind;
    }

    Ref<Game6AirHockeyGameplay> game_;
    std::optional<Goals> goals_;
    Vec2 lastPlace_{0};
    float stalledFor_ = 0;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "AirHockey", .make = players::make<Striker>});
}

}  // namespace playnest::air_hockey
