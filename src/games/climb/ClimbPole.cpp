/*
 * Stacks the pole from named segments, and lets a bumped branch tip over, drop and destroy itself.
 * ClimbStage needs its templates filled in before start(), and lists the obstacles once the last
 * segment stands.
 */
#include "games/climb/ClimbPole.h"

namespace playnest::climb {
namespace {

constexpr float kTipAngle = 45;
constexpr float kTipLift = 0.5f;
constexpr Vec2 kFall{1.25f, -6};

/// Fifty of the numbers from 1 to 99.
bool drawsLow() {
    return rng::integer(1, 100) <= 50;
}

}  // namespace

void ClimbObstacle::start() {
    if (drawsLow()) sign->setActive(false);
}

void ClimbObstacle::RemoveObstacle() {
    // Switched off first, so that the branch touches nothing more during the two seconds or so of
    // tipping and falling.
    get<Collider>()->setEnabled(false);
    onRemoved();
    const float outward = signOf(side());
    tween().rotate(outward * kTipAngle, 1).ease(Ease::OutExpo);
    tween().moveY(y() + kTipLift, 1).ease(Ease::OutExpo).then([this, outward] { FallDown(outward * kFall.x); });
}

void ClimbObstacle::FallDown(float moveX) {
    tween().rotate(rng::integer(45, 135), 1).ease(Ease::InExpo);
    tween().moveBy({moveX, kFall.y}, 1).delay(0.05f).ease(Ease::InExpo).then([this] { destroy(); });
}

void ClimbStage::GenerateStage() {
    // These calls must stack exactly numItems segments, 13, because the scene derives the height
    // of the last one from that number.
    stack("PoleE");
    stackSingle();
    stackPair({"Pole1R1L", "PoleR"}, {"Pole1L1R", "PoleL"});
    stackPair({"Pole2R", "Pole2L"}, {"Pole2L", "Pole2R"});
    stackPair({"Pole1L1R", "Pole1L1R"}, {"Pole1R1L", "Pole1R1L"});
    stack("PoleE");
    stackSingle();
    stackSingle();
    stack("PoleE");
    stack("PoleLast");
    for (ClimbObstacle* obstacle : getAll<ClimbObstacle>()) obstacles.push_back(obstacle);
}

void ClimbStage::stack(const char* segment) {
    // The count so far gives the place: with two segments stacked, the third stands at -5.1 + 9.55
    // * 2 = 14.
    const float height = kFirstSegmentY + kSegmentHeight * static_cast<float>(stagePoles.size());
    stagePoles.push_back(instantiate(templates.at(segment), this, {0, height}));
}

void ClimbStage::stackSingle() {
    stack(rng::chance(0.5f) ? "PoleL" : "PoleR");
}

void ClimbStage::stackPair(Pair low, Pair high) {
    for (const char* segment : drawsLow() ? low : high) stack(segment);
}

}  // namespace playnest::climb
