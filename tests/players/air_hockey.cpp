#include "drive/Player.h"
#include "games/air_hockey/Game6AirHockeyGameplay.h"

namespace playnest::air_hockey {
namespace {

/// How far behind the puck the mallet lines up, beyond touching it.
constexpr float kLineUpGap = 0.35f;
/// Lined up when the mallet is within this of the line from the puck back from the goal.
constexpr float kLinedUp = 0.3f;
/// How far through the puck a strike aims.
constexpr float kFollowThrough = 1.2f;
/// Where it waits while the puck is away, as a share of the rink's half height.
constexpr float kGuardShare = 0.7f;

/// Holds its mallet with one finger and never lets go: it lines up behind the puck, facing the computer's goal, and
/// strikes through it; while the puck is in the other half it guards its own goal.
class Striker : public Player {
public:
    void act(Hands& hands) override {
        const Game6AirHockeyGameplay* game = findFirst<Game6AirHockeyGameplay>();
        if (!game || !game->player || !game->player->live()) return hands.wait(0.2f);
        const Game6AirHockeyPlayerMovement& mallet = *game->player;
        if (!hands.isDown() || !mallet.canMove) {
            if (hands.isDown()) hands.up();
            return hands.downWorld(mallet.position());
        }
        hands.moveWorld(aimFor(*game));
    }

private:
    static Vec2 aimFor(const Game6AirHockeyGameplay& game) {
        const Vec2 mallet = game.player->position();
        const Game6AirHockeyPuck& puck = *game.ball;
        const Vec2 goal = game.puckBoundaryHolder->parent()->find("GoalMouthEnemy")->position();
        const Vec2 ownGoal = game.puckBoundaryHolder->parent()->find("GoalMouthPlayer")->position();
        if (!puck.active() || Game6AirHockeyPuck::WasGoal || puck.position().y > 0) {
            const float x = puck.active() ? puck.position().x * 0.5f : 0;
            return {x, ownGoal.y * kGuardShare};
        }
        const Vec2 at = puck.position() + puck.rb->velocity * 0.08f;
        const Vec2 toGoal = glm::normalize(goal - at);
        const float reach = (game.player->radius + puck.get<CircleCollider>()->radius * puck.worldScale().x);
        const Vec2 behind = at - toGoal * (reach + kLineUpGap);
        // Close to the line behind the puck: strike. Otherwise go round to it, keeping clear of the puck.
        const Vec2 offLine = mallet - behind;
        const float across = std::abs(offLine.x * toGoal.y - offLine.y * toGoal.x);
        if (across < kLinedUp && glm::dot(at - mallet, toGoal) > 0) return at + toGoal * kFollowThrough;
        const Vec2 away = mallet - at;
        if (glm::length(away) < reach + kLineUpGap && glm::dot(away, toGoal) > -0.1f) {
            return mallet + glm::normalize(Vec2(away.x + (away.x >= 0 ? 0.6f : -0.6f), -1)) * 0.8f;
        }
        return behind;
    }
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "AirHockey", .make = players::make<Striker>});
}

}  // namespace playnest::air_hockey
