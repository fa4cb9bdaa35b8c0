#include "games/dive/DiveStage.h"

#include "games/dive/DiveScenery.h"
#include "kit/effects/Effects.h"

namespace playnest::dive {
namespace {

constexpr float kDecorationStart = 6;
constexpr float kDecorationStep = 6;
constexpr float kDecorationScatter = 2;
constexpr float kSeabedY = -5.1f;

/// Fish come in at the dinosaur's height, give or take this much, and stay in the water.
constexpr float kFishReach = 3;
constexpr float kLowestFish = -4.5f;
constexpr float kHighestFish = 6.8f;
/// A fish comes in wholly under the surface, its back this far below the waterline: clear of the surface's own line
/// and waves, and of the bob and sway of its swim.
constexpr float kFishUnderSurface = 0.15f;
constexpr float kSpawnShare = 1.2f;
constexpr float kGoneShare = -0.2f;
constexpr float kShieldShare = 1.1f;

constexpr float kCrabY = -4.5f;
/// Crabs come only while the dinosaur is low enough to meet them.
constexpr float kCrabsBelow = -1;

constexpr float kTumble = 2.5f;
constexpr float kTumbleAngle = 25;
constexpr float kTopOfTheSea = 6;
constexpr float kBoingSparkle = 1.4f;

/// What the pictures of a creature cover, from its middle.
Rect drawnAround(const Object& creature) {
    Rect drawn{creature.position(), creature.position()};
    for (const Sprite* picture : creature.getAll<Sprite>()) drawn = drawn.merged(picture->bounds());
    return {drawn.min - creature.position(), drawn.max - creature.position()};
}

void destroyWhenGone(Component& self, float seconds) {
    self.tween().moveX(worldXAcross(kGoneShare), seconds).ease(Ease::Linear).then([&self] {
        self.object().setActive(false);
        self.object().destroy();
    });
}

}  // namespace

float worldXAcross(float share) {
    return mainCamera().screenToWorld({share * screen::kWidth, 0}).x;
}

void DinoDiveStage::start() {
    run("SpawnEnemy", SpawnEnemy());
    run("SpawnCrab", SpawnCrab());
    run("SpawnShield", SpawnShield());
    dressSeabed();
}

void DinoDiveStage::dressSeabed() {
    if (FGPrefabs.empty()) return;
    for (float a = kDecorationStart; a <= kDecorationEnd; a += kDecorationStep) {
        const Template& piece = FGPrefabs[rng::integer(0, static_cast<int>(FGPrefabs.size()))];
        instantiate(piece, StageFrontLayeer, Vec2{a + rng::real(-kDecorationScatter, kDecorationScatter), kSeabedY});
    }
}

Sequence DinoDiveStage::SpawnEnemy() {
    while (true) {
        co_await seconds(rng::real(2, 4));
        if (!canSpawn || EnemyPrefabs.empty()) co_return;
        const Template& prefab = EnemyPrefabs[rng::integer(0, static_cast<int>(EnemyPrefabs.size()))];
        Object& fish = instantiate(prefab, object(), Vec2{worldXAcross(kSpawnShare), 0});
        fish.setName("Enemy");
        auto& enemy = *fish.get<DinoDiveEnemy>();
        enemy.swimInUnderSurface();
        // The surface stays at the top of the view, and a fish as high as the dinosaur's reach would poke out of it: it
        // comes in just under the surface instead. Those that can meet the dinosaur come where they always did.
        const float low = std::max(Player->y() - kFishReach, kLowestFish);
        const float high = std::min(Player->y() + kFishReach, kHighestFish);
        fish.setPosition({fish.x(), std::min(rng::real(low, high), enemy.highestUnderSurface())});
        destroyWhenGone(enemy, rng::real(10, 16));
    }
}

Sequence DinoDiveStage::SpawnCrab() {
    while (true) {
        co_await seconds(rng::real(3, 6));
        if (!canSpawn) co_return;
        if (Player->y() < kCrabsBelow) {
            instantiate(CrabPrefab, object(), Vec2{worldXAcross(kSpawnShare), kCrabY}).setName("Enemy");
        }
    }
}

Sequence DinoDiveStage::SpawnShield() {
    while (canSpawn) {
        co_await seconds(rng::real(6, 11));
        instantiate(ShieldPrefab, object(), Vec2{worldXAcross(kShieldShare), rng::real(-3, 3)}).setName("ShieldIcon");
    }
}

void DinoDiveStage::stopSpawn() {
    canSpawn = false;
    stop("SpawnEnemy");
    stop("SpawnCrab");
}

void DinoDiveEnemy::swimInUnderSurface() {
    reachAbove_ = drawnAround(object()).max.y;
    swimmingIn_ = true;
}

float DinoDiveEnemy::highestUnderSurface() const {
    return waterline() - kFishUnderSurface - reachAbove_;
}

void DinoDiveEnemy::lateUpdate() {
    if (!swimmingIn_) return;
    // Out of sight it can be moved unseen, and as it comes into sight it goes down with the rest of the view. Its
    // swim sways it, so whether all of it is in sight is seen anew each frame.
    if (x() + drawnAround(object()).max.x < mainCamera().view().max.x) swimmingIn_ = false;
    if (y() > highestUnderSurface()) setPosition({x(), highestUnderSurface()});
}

void DinoDiveEnemy::triggerBegan(Collider& other) {
    if (other.name() == "Shiled" && !hasAvoided) pushedAway(other);
}

void DinoDiveEnemy::pushedAway(const Collider& shield) {
    hasAvoided = true;
    swimmingIn_ = false;
    // A boing off the bubble: it is the shield that sends the fish away, not luck.
    spawnEffect(Effect::Sparkle, (position() + shield.position()) / 2.0f, kBoingSparkle);
    playSound("dive/boing");
    for (Collider* collider : object().getAll<Collider>()) collider->setEnabled(false);
    const float targetX = worldXAcross(kGoneShare);
    const bool up = y() <= kTopOfTheSea && y() > shield.y();
    killTweens(this);
    const float rest = angle();
    tween().rotate(rest + (up ? -kTumbleAngle : kTumbleAngle), 0.1f);
    tween().rotate(rest, 0.4f).delay(0.1f);
    tween().moveBy({0, up ? kTumble : -kTumble}, 0.5f).ease(Ease::OutExpo).then([this, targetX] {
        tween().moveX(targetX, rng::real(1, 2)).then([this] {
            object().setActive(false);
            object().destroy();
        });
    });
}

void DinoDiveCrab::start() {
    const float distance = x() - worldXAcross(kGoneShare);
    destroyWhenGone(*this, std::max(distance, 0.0f) / kSpeed);
}

void DinoDiveShieldIcon::doCollect() {
    collected_ = true;
    Art->setActive(false);
    if (auto* collider = get<Collider>()) collider->setEnabled(false);
    ShieldEffect->setActive(true);
}

}  // namespace playnest::dive
