#include "drive/Player.h"
#include "drive/Screen.h"
#include "games/sling_dino/SlingDinoGame.h"
#include "games/sling_dino/SlingDinoObstacles.h"

namespace playnest::sling_dino {
namespace {

/// How far above the goal the flight should top out, and how near the path a hazard may come.
constexpr float kApexAbove = 0.6f;
constexpr float kHazardRoom = 0.9f;
constexpr float kPupRoom = 1.5f;
/// Seconds of calm that a flight needs from a dragon or a cannon, after the last blast was seen to end.
constexpr float kSafeAfterDragon = 1.5f;
constexpr float kSafeAfterCannon = 2.5f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kAdjustSeconds = 0.35f;
constexpr float kLookSeconds = 0.15f;
/// How long it waits for a bumper to move away.
constexpr float kPatienceSeconds = 20;
constexpr float kLastLookSeconds = 0.15f;
constexpr float kCalmSeconds = 0.4f;
/// The sensor's height over the dino: it is what must meet a platform.
constexpr float kSensorAbove = 0.4f;
constexpr float kFireReach = 3.1f;
constexpr float kFireBand = 1;
/// The share of the strongest fling that a flight may need.
constexpr float kReachShare = 0.97f;
/// What shows of a fling in the dino's speed, measured: the arms let go during the step of the release.
constexpr float kFlingShare = 0.92f;

/// A goal: something to fly to, and whether the dino's middle, not its hands, must reach it.
struct Goal {
    Ref<Node> node;
    Vec2 offset{0};
    bool byMiddle = false;
    Vec2 at() const { return node->position() + offset; }
};

/// Aims for the lowest platform, barrel or pipe above the one it hangs from, waits for the way to be clear, and pulls
/// the dino by as much as the flight needs.
class Slinger : public Player {
public:
    void act(Hands& hands) override {
        watchHazards();
        if (!game_ || !dino_ || game_->isOver() || !dino_->hanging() || !dino_->active())
            return hands.wait(kLookSeconds);
        // Let the swing of the catch calm down first, as a person would.
        if (hungFrom_ != dino_->ConectedBody.get()) {
            hungFrom_ = dino_->ConectedBody.get();
            return hands.wait(kCalmSeconds);
        }
        const std::optional<Goal> goal = nextGoal();
        if (!goal) return hands.wait(kLookSeconds);
        if (!clear(*goal) || !withinReach(*goal)) return hands.wait(kLookSeconds);
        sling(hands, *goal);
    }

private:
    float clock() const { return static_cast<float>(gameClock()); }

    /// Notes when the last blast of fire and the last cannon ball ended.
    void watchHazards() {
        for (const SlingDinoObsDragonHead* head : findAll<SlingDinoObsDragonHead>()) {
            if (head->blowing)
                calmSince_[head] = clock();
            else if (!calmSince_.contains(head) && !head->IsVisible())
                calmSince_[head] = clock();
        }
        for (const SlingDinoObsCanon* cannon : findAll<SlingDinoObsCanon>()) {
            if (cannon->CanonBall->activeSelf() || cannon->CanonBurnEffect->activeSelf()) calmSince_[cannon] = clock();
        }
    }

    std::optional<Goal> nextGoal() const {
        const float above = dino_->ConectedBody->y() + 0.5f;
        std::optional<Goal> best;
        const auto consider = [&](Goal goal) {
            if (goal.at().y > above && (!best || goal.at().y < best->at().y)) best = goal;
        };
        for (SlingDinoPlatform* platform : findAll<SlingDinoPlatform>()) {
            if (platform->sprite->enabled()) consider({Ref<Node>(platform), {0, -0.3f}});
        }
        for (SlingDinoBarrelCanon* barrel : findAll<SlingDinoBarrelCanon>()) {
            if (barrel->canTrigger) consider({Ref<Node>(barrel), {0, 0}, true});
        }
        for (SlingDinoPipeGroupInPipe* pipe : findAll<SlingDinoPipeGroupInPipe>()) {
            if (!pipe->isUsed) consider({Ref<Node>(pipe), {0, 0.55f}, true});
        }
        return best;
    }

    static float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
        const Vec2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-4f), 0.0f, 1.0f);
        return glm::distance(p, a + t * ab);
    }

    static bool overlaps(Rect a, Rect b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    static bool crossesBand(float y, float band, Vec2 a, Vec2 b) {
        return std::min(a.y, b.y) - band < y && std::max(a.y, b.y) + band > y;
    }

    /// Whether the way from the dino to the goal is free of what hurts, now and for the flight.
    bool clear(const Goal& goal) {
        const Vec2 from = dino_->position(), to = goal.at();
        for (const SlingDinoObsDragonHead* head : findAll<SlingDinoObsDragonHead>()) {
            const float reach = head->x() > 0 ? std::min(from.x, to.x) : std::max(from.x, to.x);
            if (std::abs(reach - head->x()) > kFireReach || !crossesBand(head->y(), kFireBand, from, to)) continue;
            if (head->blowing || !calmSince_.contains(head) || clock() - calmSince_[head] > kSafeAfterDragon)
                return false;
        }
        for (const SlingDinoObsCanon* cannon : findAll<SlingDinoObsCanon>()) {
            if (!crossesBand(cannon->y(), kHazardRoom, from, to + Vec2{0, kApexAbove})) continue;
            if (cannon->CanonBall->activeSelf() || cannon->CanonBurnEffect->activeSelf()) return false;
            if (!calmSince_.contains(cannon) || clock() - calmSince_[cannon] > kSafeAfterCannon) return false;
        }
        // A hand that has been set off, or is about to be by the dino beside it, is waited out.
        for (const SlingDinoObsSpring* spring : findAll<SlingDinoObsSpring>()) {
            if (!crossesBand(spring->y(), kHazardRoom, from, to + Vec2{0, kApexAbove})) continue;
            const Collider* reach = spring->Hand->get<Collider>();
            const Collider* feeler = spring->get<Collider>();
            const bool aboutTo =
                !spring->hasFired && feeler && overlaps(feeler->bounds(), dino_->get<Collider>()->bounds());
            if (aboutTo || (spring->hasFired && reach && reach->enabled())) return false;
        }
        for (const SlingDinoObsBoots* boots : findAll<SlingDinoObsBoots>()) {
            if (distanceToSegment(boots->position(), from, to) < kHazardRoom) return false;
        }
        // Bumpers that move do no harm: wait a while for them to get out of the way, then go anyway.
        bool inTheWay = false;
        for (const SlingDinoRopeEnemy* bird : findAll<SlingDinoRopeEnemy>())
            inTheWay |= distanceToSegment(bird->position(), from, to) < kHazardRoom;
        // A pup drifts about a unit a second: keep well clear of it.
        for (const SlingDinoFloatingEnemy* pup : findAll<SlingDinoFloatingEnemy>())
            inTheWay |= distanceToSegment(pup->position(), from, to) < kPupRoom;
        if (!inTheWay) {
            waitingSince_.reset();
            return true;
        }
        if (!waitingSince_) waitingSince_ = clock();
        return clock() - *waitingSince_ > kPatienceSeconds;
    }

    /// The velocity that carries the dino's hands, or its middle, up through the goal.
    Vec2 launchFor(const Goal& goal, Vec2 goalVelocity) const {
        const float g = -physics::kGravity.y * dino_->initGravityScale;
        const Vec2 from = dino_->position() + Vec2{0, goal.byMiddle ? 0 : kSensorAbove};
        Vec2 to = goal.at();
        const float rise = std::max(to.y - from.y, 0.1f);
        const float vy = std::sqrt(2 * g * (rise + kApexAbove));
        const float t = (vy - std::sqrt(std::max(vy * vy - 2 * g * rise, 0.0f))) / g;
        to += goalVelocity * t;
        return {(to.x - from.x) / std::max(t, 0.05f), vy};
    }

    /// A goal that has moved too high for the strongest fling is waited for.
    bool withinReach(const Goal& goal) const {
        const float strongest = SlingDinoPlayer::kForceLimit * -SlingDinoPlayer::kFlingScale * kFrameSeconds /
                                dino_->rigidBody->mass * kFlingShare;
        return launchFor(goal, {0, 0}).y < strongest * kReachShare;
    }

    /// Where to hold the finger, for a launch: the fling is −30 times the pull, for one step, and adds to the speed
    /// that the dino shares with its platform once it has settled on its arms.
    Vec2 pointerFor(Vec2 launch, Vec2 pressedAt, Vec2 platformVelocity) const {
        const Vec2 force = (launch - platformVelocity) * dino_->rigidBody->mass / kFrameSeconds / kFlingShare;
        const Vec2 pull = glm::clamp(force / SlingDinoPlayer::kFlingScale, Vec2(-SlingDinoPlayer::kForceLimit),
                                     Vec2(SlingDinoPlayer::kForceLimit));
        const Vec2 platform = mainCamera().worldToScreen(dino_->ConectedBody->position());
        return {platform.x - pull.x / SlingDinoPlayer::kDragFactor.x,
                pressedAt.y - pull.y / SlingDinoPlayer::kDragFactor.y};
    }

    /// Presses the dino and pulls it towards the aim; lets it settle, aims again, and lets go with a last small
    /// move, so that the fling allows for how the dino and the goal move at that moment.
    void sling(Hands& hands, const Goal& goal) {
        Ref<SlingDinoPlayer> dino = dino_;
        Ref<SlingDinoPlatform> platform = dino->ConectedBody;
        const Vec2 pressedAt = mainCamera().worldToScreen(dino->position());
        hands.down(pressedAt);
        Vec2 goalVelocity{0}, platformVelocity{0};
        for (const float hold : {kSettleSeconds, kAdjustSeconds, kLastLookSeconds}) {
            hands.slide(pointerFor(launchFor(goal, goalVelocity), pressedAt, platformVelocity));
            const Vec2 goalBefore = goal.at(), platformBefore = platform->position();
            hands.wait(hold);
            if (!dino || !dino->dragging || !goal.node || !platform) return hands.up();
            goalVelocity = (goal.at() - goalBefore) / hold;
            platformVelocity = (platform->position() - platformBefore) / hold;
        }
        hands.up();
        hands.waitUntil([dino] { return !dino || dino->hanging() || dino->hasDied; }, 4);
        hands.wait(kLookSeconds);
    }

    Ref<SlingDinoGame> game_ = findFirst<SlingDinoGame>();
    Ref<SlingDinoPlayer> dino_ = game_ ? game_->Player : Ref<SlingDinoPlayer>();
    std::map<const void*, float> calmSince_;
    std::optional<float> waitingSince_;
    const SlingDinoPlatform* hungFrom_ = nullptr;
};

}  // namespace

void registerPlayer() {
    players::add({.scene = "SlingDino", .card = "SlingDinoMenu", .levels = 10, .make = players::make<Slinger>});
}

}  // namespace playnest::sling_dino
