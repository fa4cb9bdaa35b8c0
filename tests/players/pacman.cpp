#include <deque>

#include "drive/Player.h"
#include "games/pacman/PacmanPlayer.h"

namespace playnest::pacman {
namespace {

constexpr float kLookingSeconds = 0.1f;
constexpr float kSwipePixels = 200;
/// In tiles: nearer than this is a hit, with a little to spare.
constexpr float kTooNear = 0.75f;
/// Seconds that the dinosaur needs at the end of a run before it can be off again.
constexpr float kTurningSeconds = 0.55f;
constexpr float kFar = 100;

/// The tiles that one swipe leads over.
using Run = std::vector<PacmanTile*>;

Run runFrom(const PacmanTile& tile, Direction direction) {
    Run run;
    for (PacmanTile* next = tile.openLink(direction); next; next = next->openLink(direction)) {
        run.push_back(next);
        if (next->numOptions >= 3) break;
    }
    return run;
}

float tilesBetween(const Node& a, const Node& b) {
    const Vec2 gap = glm::abs(a.position() - b.position()) / kBlockSize;
    return gap.x + gap.y;
}

/// Walks to the nearest meat by a way that is clear, and otherwise keeps out of harm's way.
class Forager : public Player {
public:
    void act(Hands& hands) override {
        const PacmanPlayer& dino = *findFirst<PacmanPlayer>();
        if (dino.isActive && !dino.isMoving) {
            look();
            auto way = wayToMeat(*dino.currentTile);
            if (!way) way = wayToSafety(*dino.currentTile);
            const Vec2 middle = screen::rect().centre();
            if (way) hands.swipe(middle, middle + vectorOf(*way) * kSwipePixels);
        }
        hands.wait(kLookingSeconds);
    }

private:
    void look() {
        meats_.clear();
        dangers_.clear();
        for (Collider* thing : findAll<Collider>()) {
            if (thing->name() == "Meat") meats_.push_back(thing);
            const bool harmful = thing->name() == "Enemy" || thing->name() == "BombObstacle";
            if (harmful && thing->get<TimedContent>()->image->active()) dangers_.push_back(thing);
        }
    }

    /// How near, in tiles, a danger may have come to a tile in so many seconds.
    float clearance(const PacmanTile& tile, float seconds) const {
        float nearest = kFar;
        for (const Node* danger : dangers_) {
            const float walked = danger->name() == "Enemy" ? std::min(seconds / PacmanEnemy::moveTime, 1.2f) : 0;
            nearest = std::min(nearest, tilesBetween(tile, *danger) - walked);
        }
        return nearest;
    }

    float clearance(const Run& run) const {
        float seconds = 0;
        float nearest = kFar;
        for (const PacmanTile* tile : run) {
            seconds += PacmanPlayer::moveTime;
            nearest = std::min(nearest, clearance(*tile, seconds + (tile == run.back() ? kTurningSeconds : 0)));
        }
        return nearest;
    }

    bool hasMeat(const Run& run) const {
        return std::ranges::any_of(meats_, [&](const Node* meat) {
            return std::ranges::any_of(run, [&](const Node* tile) { return tilesBetween(*tile, *meat) < 0.5f; });
        });
    }

    /// The first of the fewest swipes that lead over a meat.
    std::optional<Direction> wayToMeat(PacmanTile& start) const {
        std::map<PacmanTile*, std::optional<Direction>> firstSwipe{{&start, std::nullopt}};
        for (std::deque stops{&start}; !stops.empty(); stops.pop_front()) {
            for (const Direction direction : possibleDirections) {
                const Run run = runFrom(*stops.front(), direction);
                if (run.empty() || clearance(run) < kTooNear) continue;
                const Direction first = firstSwipe[stops.front()].value_or(direction);
                if (hasMeat(run)) return first;
                if (firstSwipe.emplace(run.back(), first).second) stops.push_back(run.back());
            }
        }
        return std::nullopt;
    }

    /// Nothing if it is best to stay.
    std::optional<Direction> wayToSafety(const PacmanTile& tile) const {
        float best = clearance(tile, 2 * kTurningSeconds);
        if (best >= kTooNear) return std::nullopt;
        std::optional<Direction> way;
        for (const Direction direction : possibleDirections) {
            const Run run = runFrom(tile, direction);
            if (run.empty() || clearance(run) <= best) continue;
            best = clearance(run);
            way = direction;
        }
        return way;
    }

    std::vector<const Node*> meats_, dangers_;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "Pacman", .card = "PacmanMenu", .levels = kStageCount, .make = players::make<Forager>});
}

}  // namespace playnest::pacman
