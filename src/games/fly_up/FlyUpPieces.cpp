#include "games/fly_up/FlyUpPieces.h"

#include "kit/effects/Effects.h"

namespace playnest::fly_up {
namespace {

constexpr float kSpinSeconds = 2;
constexpr float kCloudSeconds[] = {4, 6};
constexpr float kCloudSway = 0.05f;
constexpr float kCloudBob = 0.5f;
/// How far the deep blue takes the sky over at the top, how opaque the stars grow, and the share of the climb after
/// which stars show.
constexpr float kDeepestSky = 0.7f;
constexpr float kBrightestStars = 0.8f;
constexpr float kStarsFrom = 0.45f;

/// A colour of a gradient, at a share of its length.
struct Stop {
    float at;
    Color color;
};

/// The day's sky, from its top down to the horizon: the stops of the meadow's own.
constexpr std::array kDaySky{Stop{0, Color::hex(0x4dbff5)}, Stop{0.65f, Color::hex(0xb4ebf9)},
                             Stop{1, Color::hex(0xfff6da)}};
/// The deep blue, from the top of the view down to its bottom.
constexpr std::array kDeepSky{Stop{0, Color::hex(0x1f5fcf)}, Stop{0.55f, Color::hex(0x3f8fe6)},
                              Stop{1, Color::hex(0x7cc6f4)}};
/// How far the deep blue's gradient reaches beyond the view at each end, so that a shake shows no edge of it.
constexpr float kDeepOverhang = 0.85f;

Color along(std::span<const Stop> stops, float share) {
    if (share <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (share <= stops[i].at) {
            const Stop& from = stops[i - 1];
            return blend(from.color, stops[i].color, (share - from.at) / (stops[i].at - from.at));
        }
    }
    return stops.back().color;
}

/// The share of the way down from a rectangle's top edge to its bottom.
float downIn(const Rect& area, float y) {
    return (area.max.y - y) / area.size().y;
}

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

void FlyUpHeights::follow() {
    const Rect view = mainCamera().view();
    const float height = std::clamp(view.centre().y / std::max(top, 1.0f), 0.0f, 1.0f);
    if (stars) stars->setOpacity(kBrightestStars * std::clamp((height - kStarsFrom) / (1 - kStarsFrom), 0.0f, 1.0f));
    if (!daySky) return;
    const Rect day = daySky->bounds();
    const Rect deep{view.min - Vec2(kDeepOverhang), view.max + Vec2(kDeepOverhang)};
    const float depth = kDeepestSky * height;
    for (const Ref<Fill>& band : bands) {
        const float middle = view.centre().y + band->object().localPosition().y;
        // Below the horizon the ground hides the sky.
        band->setEnabled(daySky->enabled() && middle + band->size.y / 2 > day.min.y);
        band->color = blend(along(kDaySky, downIn(day, middle)), along(kDeepSky, downIn(deep, middle)), depth);
    }
}

}  // namespace playnest::fly_up
