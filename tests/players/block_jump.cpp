/*
 * Plays a level by looking ahead. Whenever the dinosaur stands still in height with the finger
 * down, Jumper builds a fresh Planner, which copies platforms, signs and hazards as they lie at
 * that moment and searches imagined frames for the cheapest way to the end. Only the start of that
 * way is used: how many strides to walk, and which jump comes first. Jumper waits out the strides,
 * lifts the finger to jump, and plans anew after landing, so errors in the imagined physics do not
 * add up.
 */
#include <queue>
#include <set>

#include "drive/Player.h"
#include "games/block_jump/BlockJumpGame.h"

namespace playnest::block_jump {
namespace {

constexpr float kFrame = 1 / 60.0f;
constexpr int kStrideFrames = 6;
// Five strides of six frames are 30 frames, so a walk is checked against the real level again
// after half a second at most.
constexpr int kStridesPerLook = 5;
/// From the lifting of the finger to the take-off.
constexpr int kLagFrames = 1;
constexpr int kSecondTapFrame = 24;
/// Further ahead than this, nobody can tell where a moving thing will be.
constexpr int kForesightFrames = 170;
constexpr float kBerth = 0.16f;
constexpr float kSpeedUpSeconds = 5;
constexpr float kBallSpeed = BlockJumpCanon::kRange / BlockJumpCanon::kFlightSeconds;
constexpr Vec2 kBallSize{0.7f, 0.7f};

enum class Move { Wait, Jump, DoubleJump };

/// What a move and a mishap cost, in frames. Double jumps are dear, or it would skip whole storeys.
constexpr int kJumpCost = 70;
constexpr int kDoubleJumpCost = 4000;
// Charged once per move. It outweighs four double jumps (4 * 4070 = 16280), yet a way that hurts
// can still be taken where no other exists.
constexpr int kHitCost = 20000;

// The area is where the thing lies at the time of the look; speed is signed, positive to the
// right, and both limits are distances from that first place.
struct Hazard {
    Rect area;
    float speed = 0;
    /// How far it may go to either side before it turns round.
    float left = -1000, right = 1000;
    /// For a ball that is still in its cannon: the seconds until it is fired.
    float due = 0;

    // Folds the straight run back at a border: with speed 2 and right 3, two seconds give 4, which
    // becomes 2 * 3 - 4 = 2. Before `due` the run would be negative, so isHurt rules those times
    // out first.
    Rect areaIn(float seconds) const {
        float moved = speed * (seconds - due);
        if (moved > right) moved = 2 * right - moved;
        if (moved < left) moved = 2 * left - moved;
        return {area.min + Vec2(moved, 0), area.max + Vec2(moved, 0)};
    }
};

/// The dinosaur as it is imagined some frames from now.
struct Guess {
    Vec2 at;
    float facing;
    bool paused;
    /// The frame at which its speed-up ends.
    int hastyUntil = 0;
    float rise = 0;
    // Jumps since it last stood, 0 to 2; advance uses it as the index into its paces.
    int jumps = 0;
    bool grounded = true;
    bool arrived = false;
    // Counts from the look, and so serves as the clock for hazards and for hastyUntil.
    int frame = 0;
    int cost = 0;
    /// The first jump on the way here, and the strides before it.
    Move first = Move::Wait;
    int strides = 0;

    // Reversed on purpose: priority_queue hands out its greatest element first, and the cheapest
    // guess is wanted.
    bool operator<(const Guess& other) const { return cost > other.cost; }
};

/// Looks at the level, and finds the cheapest way to the friend by imagining strides and jumps.
class Planner {
public:
    // Treats the jump as a force acting for a single frame, so the take-off speed is force / mass
    // * 1/60 s. The walking speed loses its sign because Guess::facing carries the direction.
    explicit Planner(const BlockJumpPlayer& dino)
        : size_(dino.PlayerColider->size),
          walk_(std::abs(dino.speed)),
          gravity_(physics::kGravity.y * dino.PlayerRB->gravityScale),
          leap_(dino.jumpForce * dino.PlayerRB->gravityScale * kFrame / dino.PlayerRB->mass) {
        for (Collider* collider : findAll<Collider>()) {
            if (collider->live()) see(*collider);
        }
        for (BlockJumpCanon* canon : findAll<BlockJumpCanon>()) hazards_.push_back(nextBallOf(*canon));
    }

    // Costs only grow along a way, so the first arrived guess to leave the queue ends the search.
    // Empty when every guess has been tried without arriving.
    std::optional<Guess> plan(const Guess& now) const {
        std::priority_queue<Guess> open;
        std::set<std::array<int, 4>> seen;
        for (open.push(now); !open.empty();) {
            const Guess from = open.top();
            open.pop();
            if (from.arrived) return from;
            // A paused dinosaur stays in one cell, so its waiting time must tell its guesses apart
            // or waiting for a hazard to pass would be dropped as a repeat. The cap lets the
            // search end: beyond it moving hazards no longer count, and longer waits gain nothing.
            const int waited = from.paused ? std::min(from.frame, kForesightFrames) : -1;
            const glm::ivec2 cell = glm::round(from.at / (walk_ * kStrideFrames * kFrame));
            if (!seen.insert({cell.x, cell.y, static_cast<int>(from.facing), waited}).second) continue;
            for (const Move move : {Move::Wait, Move::Jump, Move::DoubleJump}) {
                if (const auto to = imagine(from, move)) open.push(*to);
            }
        }
        return {};
    }

private:
    void see(const Collider& thing) {
        static const std::set<std::string> kHarmful{"Spikes", "Cactus", "Plant", "Bat", "GhostBody", "CanonBall"};
        const Rect area = thing.bounds();
        if (thing.tag() == "BlockPlatform") platforms_.push_back(area);
        if (thing.tag() == "BlockBackLeft") arrows_.emplace_back(area, -1);
        if (thing.tag() == "BlockBackRight") arrows_.emplace_back(area, 1);
        if (thing.tag() == "BlockPause") pauses_.push_back(area);
        if (thing.name() == "SpeedIcon") icons_.push_back(area);
        if (thing.name() == "LeftWall") leftWall_ = area.max.x;
        if (thing.name() == "RightWall") rightWall_ = area.min.x;
        if (thing.name() == "GameEnd") end_ = area;
        if (kHarmful.contains(thing.name())) hazards_.push_back(hazardOf(thing));
    }

    static Hazard hazardOf(const Collider& thing) {
        Hazard hazard{{thing.bounds().min - kBerth, thing.bounds().max + kBerth}};
        if (const Roamer* roamer = thing.getInParents<Roamer>()) {
            hazard.left = roamer->LeftBorder->x() - thing.x();
            hazard.right = roamer->RightBorder->x() - thing.x();
            // Crosses the whole way between its borders in animTime. With limits -2 and 1, an
            // animTime of 3 and scale 1, this gives -1: one unit a second to the left.
            hazard.speed = (hazard.left - hazard.right) / roamer->animTime * roamer->Graphics->scale().x;
        } else if (thing.name() == "CanonBall") {
            hazard.speed = kBallSpeed * (thing.get<Sprite>()->flipX ? -1 : 1);
        }
        return hazard;
    }

    /// A cannon keeps its rhythm, and swells before it fires.
    static Hazard nextBallOf(const BlockJumpCanon& canon) {
        float due = BlockJumpCanon::kFuseSeconds - canon.CanonGraphics->get<Animator>()->clipTime();
        // This ball has already left, so the next one is meant. With a fuse of 1 s and a reload of
        // 2 s, a clip time of 1.5 s gives -0.5, then 2.5 s.
        if (due < -2 * kFrame) due += BlockJumpCanon::kFuseSeconds + BlockJumpCanon::kReloadSeconds;
        return {.area = Rect::around(canon.CanonFireFX->position(), kBallSize),
                .speed = kBallSpeed * canon.scale().x,
                .due = due};
    }

    /// Plays a move through until the dinosaur stands again. Empty if there is no telling how it ends.
    std::optional<Guess> imagine(Guess dino, Move move) const {
        // Once a jump is recorded here, later moves change neither `first` nor `strides`.
        if (dino.first == Move::Wait) {
            dino.first = move;
            dino.strides += move == Move::Wait;
        }
        bool hurt = false;
        // Lasts at least one stride and never ends in mid-air, so each guess in the queue stands
        // on something or has arrived.
        for (int frame = 0; !dino.arrived && (frame < kStrideFrames || !dino.grounded); ++frame) {
            if (frame == kLagFrames && move != Move::Wait) jump(dino);
            if (frame == kLagFrames + kSecondTapFrame && move == Move::DoubleJump) jump(dino);
            if (!advance(dino)) return {};
            meetSigns(dino);
            hurt = hurt || isHurt(dino);
        }
        dino.cost += hurt * kHitCost;
        return dino;
    }

    void jump(Guess& dino) const {
        dino.rise += leap_;
        dino.paused = false;
        dino.cost += ++dino.jumps == 1 ? kJumpCost : kDoubleJumpCost;
    }

    bool advance(Guess& dino) const {
        constexpr float kPaces[] = {1, BlockJumpPlayer::kSingleJumpPace, BlockJumpPlayer::kDoubleJumpPace};
        const Vec2 before = dino.at;
        const float pace = dino.paused ? 0 : walk_ * kPaces[dino.jumps] * (dino.frame < dino.hastyUntil ? 2 : 1);
        dino.rise += gravity_ * kFrame;
        dino.at += Vec2(pace * dino.facing, dino.rise) * kFrame;
        dino.grounded = false;
        ++dino.frame;
        ++dino.cost;
        // On the way up platforms are passed through; they matter only in falling or standing.
        if (dino.rise > 0) return true;
        for (const Rect& platform : platforms_) {
            if (!platform.overlaps(bodyAt(dino.at))) continue;
            // Its feet were on or above the top one frame ago, so this is a landing and not a bump
            // into the side.
            if (before.y - size_.y / 2 >= platform.max.y - 0.01f) {
                dino.at.y = platform.max.y + size_.y / 2 + 0.001f;
                dino.rise = 0;
                dino.jumps = 0;
                dino.grounded = true;
            } else if (dino.jumps == 0 && !platform.overlaps(bodyAt(before))) {
                // Walked or fell against a side: only the step sideways is undone, and the fall
                // goes on.
                dino.at.x = before.x;
            } else {
                // Met a side during a jump, or was inside already; imagine then drops the whole
                // move.
                return false;
            }
        }
        return true;
    }

    void meetSigns(Guess& dino) const {
        const Rect body = bodyAt(dino.at);
        const auto touched = [&](const Rect& area) { return area.overlaps(body); };
        if (body.min.x < leftWall_) dino.facing = 1;
        if (body.max.x > rightWall_) dino.facing = -1;
        if (dino.frame >= dino.hastyUntil && std::ranges::any_of(icons_, touched)) {
            dino.hastyUntil = dino.frame + static_cast<int>(kSpeedUpSeconds / kFrame);
        }
        dino.arrived = touched(end_);
        // Arrows and pauses work only underfoot, whereas walls, icons and the end also count in
        // the air.
        if (!dino.grounded) return;
        for (const auto& [area, facing] : arrows_) {
            if (touched(area)) dino.facing = facing;
        }
        dino.paused = dino.paused || std::ranges::any_of(pauses_, touched);
    }

    bool isHurt(const Guess& dino) const {
        return std::ranges::any_of(hazards_, [&](const Hazard& hazard) {
            if (dino.frame * kFrame < hazard.due) return false;
            // Still hazards count however far ahead they are met.
            if (hazard.speed != 0 && dino.frame > kForesightFrames) return false;
            return hazard.areaIn(dino.frame * kFrame).overlaps(bodyAt(dino.at));
        });
    }

    Rect bodyAt(Vec2 place) const { return Rect::around(place, size_); }

    Vec2 size_;
    float walk_, gravity_, leap_;
    float leftWall_ = 0, rightWall_ = 0;
    Rect end_;
    std::vector<Rect> platforms_, pauses_, icons_;
    std::vector<std::pair<Rect, float>> arrows_;
    std::vector<Hazard> hazards_;
};

/// Thinks ahead with a finger resting on the screen, since it is the lifting that jumps.
class Jumper : public Player {
public:
    void act(Hands& hands) override {
        const Ref<BlockJumpPlayer> dino = findFirst<BlockJumpPlayer>();
        // Keeps the last moment without a speed-up, from which the time left is worked out below:
        // 2 s after it, 3 s or about 180 frames remain.
        if (dino->speedMultiplier <= 1) hastySince_ = gameClock();
        if (dino->isFinished) return hands.frame();
        if (!hands.isDown()) return hands.down(kThumb);
        if (dino->isJumping || !dino->isVelocityLocked || std::abs(dino->PlayerRB->velocity.y) > 0.01f) return;

        Guess now{.at = dino->position(), .facing = dino->scale().x, .paused = dino->isPaused};
        if (dino->speedMultiplier > 1)
            now.hastyUntil = static_cast<int>((hastySince_ + kSpeedUpSeconds - gameClock()) / kFrame);
        const std::optional<Guess> way = Planner(*dino).plan(now);
        if (way) {
            // With 3 strides it waits 0.3 s and then jumps; with 8 it waits 0.5 s and returns to
            // plan again, finger still down.
            hands.wait(std::min(way->strides, kStridesPerLook) * kStrideFrames * kFrame);
            if (way->first == Move::Wait || way->strides > kStridesPerLook) return;
        }
        hands.up();
        // Without any way it tries a double jump at once, rather than stand there.
        if (!way || way->first == Move::DoubleJump) tapAgain(hands);
    }

private:
    static constexpr Vec2 kThumb{800, 300};

    static void tapAgain(Hands& hands) {
        // Two frames short of the planned gap, leaving room for the press and the lift.
        hands.wait((kSecondTapFrame - 2) * kFrame);
        hands.down(kThumb);
        hands.up();
    }

    double hastySince_ = gameClock();
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "BlockJump", .card = "BlockJumpMenu", .levels = 12, .make = players::make<Jumper>});
}

}  // namespace playnest::block_jump
