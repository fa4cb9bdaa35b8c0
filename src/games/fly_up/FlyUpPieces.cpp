#include "games/fly_up/FlyUpPieces.h"

#include "kit/effects/Effects.h"

namespace playnest::fly_up {
namespace {

constexpr float kSpinSeconds = 2;
constexpr float kCloudSeconds[] = {4, 6};
constexpr float kCloudSway = 0.05f;
constexpr float kCloudBob = 0.5f;
/// How opaque the deep sky and the stars grow at the top, and the share of the climb after which stars show.
constexpr float kDeepestSky = 0.7f;
constexpr float kBrightestStars = 0.8f;
constexpr float kStarsFrom = 0.45f;

/// Of the object's own picture, or else of its first child's.
float widthOf(const Object& object) {
    if (const Sprite* sprite = object.get<Sprite>()) return sprite->size().x * std::abs(object.worldScale().x);
    for (const Object* child : object.children()) {
        if (const Sprite* sprite = child->get<Sprite>()) return sprite->size().x * std::abs(child->worldScale().x);
    }
    return 0;
}

/// Half of what the rail leaves to the critter on it, and the rail made see-through.
float travelOf(Sprite& bounds, const Object& graphics) {
    const float travel = (widthOf(bounds.object()) - widthOf(graphics)) / 2;
    bounds.setColor(Color{1, 1, 1, 0});
    return std::max(travel, 0.0f);
}

void burst(const Ref<Object>& graphics, const Ref<Object>& effect, Object& self) {
    graphics->setActive(false);
    if (effect) {
        effect->setActive(true);
        replayEffect(effect);
    }
    // Burst, it hurts nobody: a hidden critter that goes on sliding must not hit again.
    if (Object* collider = self.find("EnemyCollider")) collider->setActive(false);
}

}  // namespace

void FlyUpEnemy::start() {
    moveMax = travelOf(*MoveBounds, *graphics);
    speed *= moveMax;
    initX = x();
    if (startFrom == StartSide::Right) initX = x() + moveMax;
    if (startFrom == StartSide::Left) initX = x() - moveMax;
    setPosition3({initX, y(), 0});
    if (!isMoving || moveMax <= 0) return;
    switch (startFrom) {
        case StartSide::Right: slide(initX - 2 * moveMax, speed); break;
        case StartSide::Left: slide(initX + 2 * moveMax, speed); break;
        case StartSide::Center:
            tween().moveX(initX + moveMax, speed / 2).ease(Ease::Linear).then([this] {
                slide(initX - moveMax, speed);
            });
            break;
    }
}

/// One stroke, and then the stroke back to where it began, for ever.
void FlyUpEnemy::slide(float to, float seconds) {
    const float from = x();
    tween().moveX(to, seconds).ease(Ease::Linear).then([this, from, seconds] { slide(from, seconds); });
}

void FlyUpEnemy::doDestroy() {
    burst(graphics, FXBreak, object());
}

void FlyUpSpikeEnemy::start() {
    // The rail stays still while the spike spins.
    MoveBounds->object().setParent(object().parent());
    moveMax = travelOf(*MoveBounds, *graphics);
    speed *= moveMax;
    initX = x();
    spin();
    if (isMoving && moveMax > 0) swing(1);
}

void FlyUpSpikeEnemy::swing(int side) {
    tween().moveX(initX + side * moveMax, speed).ease(Ease::OutSine).then([this, side] { swing(-side); });
}

void FlyUpSpikeEnemy::spin() {
    graphics->setLocalAngle(0);
    tween(graphics).rotateLocal(-360, kSpinSeconds).ease(Ease::Linear).loops(kForever);
}

void FlyUpSpikeEnemy::doDestroy() {
    burst(graphics, FXBreak, object());
}

void FlyUpEnemyBomb::triggerBegan(Collider& other) {
    // The magnet's field reaches far; only the craft itself lights a fuse.
    if (other.name() == "MagnetField") return;
    auto* fuse = get<CircleCollider>();
    if (!fuse || !fuse->enabled()) return;
    fuse->setEnabled(false);
    get<Animator>()->setTrigger("Explode");
}

void FlyUpEnemyBomb::playBombExplodeSND() {
    audioSource->playOneShot(bombExplodeSnd);
}

void FlyUpSingleStar::DoCollect() {
    explodeEffect->setActive(true);
    replayEffect(explodeEffect);
    graphics->setActive(false);
    if (auto* collider = get<CircleCollider>()) collider->setEnabled(false);
}

void FlyUpStars::start() {
    Line* line = get<Line>();
    if (!line) return;
    for (const Vec2 point : line->points) instantiate(Star, this, position() + point).setName("Star");
    line->setEnabled(false);
}

void FlyUpCloud::start() {
    initPosition = localPosition();
    drift();
}

void FlyUpCloud::drift() {
    const float seconds = rng::real(kCloudSeconds[0], kCloudSeconds[1]);
    tween().moveLocalY(initPosition.y + rng::real(-kCloudBob, kCloudBob), seconds);
    tween().moveLocalX(initPosition.x + rng::real(-kCloudSway, kCloudSway), seconds).then([this] { drift(); });
}

void FlyUpHeights::lateUpdate() {
    const float height = std::clamp(mainCamera().y() / std::max(top, 1.0f), 0.0f, 1.0f);
    if (deepSky) deepSky->setOpacity(kDeepestSky * height);
    if (stars) stars->setOpacity(kBrightestStars * std::clamp((height - kStarsFrom) / (1 - kStarsFrom), 0.0f, 1.0f));
}

}  // namespace playnest::fly_up
