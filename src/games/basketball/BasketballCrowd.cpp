/*
 * Moves the watching figures and lights the scoreboard. start() records the fans' resting heights,
 * and each hop, jump or sag goes through bob(), which works from that record, so motions that
 * interrupt one another do not shift a fan for good. update() adds random hops between the calls
 * to Cheer() and Sigh().
 */
#include "games/basketball/BasketballCrowd.h"

namespace playnest::basketball {
namespace {

/// A cheer: everyone jumps twice, one after another along the rows, so that it runs through the stands like a wave.
constexpr float kCheerHeight = 0.3f;
constexpr float kCheerLegSeconds = 0.18f;
constexpr float kCheerStagger = 0.025f;
constexpr int kCheerJumps = 2;
constexpr float kFlagSwing = 35;
constexpr float kFlagSwingSeconds = 1.4f;

constexpr float kSighDrop = 0.08f;
constexpr float kSighSeconds = 0.5f;

/// Now and then someone fidgets with a small hop, so that the stands never stand still for long.
constexpr float kFidgetHeight = 0.1f;
constexpr float kFidgetLegSeconds = 0.15f;
constexpr float kFidgetLeastWait = 0.6f, kFidgetMostWait = 1.8f;

constexpr float kLampPop = 0.5f;
constexpr float kLampPopSeconds = 0.5f;

}  // namespace

void BasketballCrowd::start() {
    for (const Ref<Object>& fan : fans) restY_.push_back(fan->localPosition().y);
    for (const Ref<Object>& lamp : lamps) lamp->setActive(false);
}

void BasketballCrowd::update() {
    untilFidget_ -= deltaTime();
    if (untilFidget_ > 0 || fans.empty()) return;
    untilFidget_ = rng::real(kFidgetLeastWait, kFidgetMostWait);
    const auto picked = static_cast<std::size_t>(rng::integer(0, static_cast<int>(fans.size())));
    // A fan still in motion keeps its jump or sag, which bob() would cut off; the turn then passes
    // without a hop.
    if (!isTweening(*fans[picked])) bob(picked, kFidgetHeight, kFidgetLegSeconds, 0, 2);
}

Tween BasketballCrowd::bob(std::size_t fan, float by, float legSeconds, float delay, int legs) {
    Object& figure = *fans[fan];
    killTweens(figure);
    // A killed tween may leave the fan in mid-air, and a yoyo returns to where it began, so the
    // fan must start from rest. An even number of legs ends there too.
    figure.setLocalPosition({figure.localPosition().x, restY_[fan]});
    return tween(figure).moveLocalY(restY_[fan] + by, legSeconds).delay(delay).loops(legs, Loop::Yoyo);
}

void BasketballCrowd::Cheer(int baskets) {
    // Four legs of 0.18 seconds make two jumps in 0.72 seconds; fan 20 starts 0.5 seconds after
    // fan 0.
    for (std::size_t i = 0; i < fans.size(); ++i)
        bob(i, kCheerHeight, kCheerLegSeconds, kCheerStagger * static_cast<float>(i), 2 * kCheerJumps);
    for (const Ref<Object>& flag : flags) {
        killTweens(flag);
        flag->setLocalAngle(0);
        tween(flag).punchAngle(kFlagSwing, kFlagSwingSeconds, 4);
    }
    lightLamps(baskets);
    aSource->playOneShot("basketball/crowd");
}

void BasketballCrowd::Sigh() {
    for (std::size_t i = 0; i < fans.size(); ++i) bob(i, -kSighDrop, kSighSeconds, 0, 2).ease(Ease::OutSine);
}

void BasketballCrowd::lightLamps(int count) {
    for (int i = 0; i < static_cast<int>(lamps.size()); ++i) {
        Object& lamp = *lamps[i];
        const bool lit = i < count;
        // Going from two baskets to three pops the third lamp alone; those already lit stay still.
        if (lit == lamp.activeSelf()) continue;
        lamp.setActive(lit);
        if (!lit) continue;
        killTweens(lamp);
        lamp.setScale(1);
        tween(lamp).punchScale(Vec2(kLampPop), kLampPopSeconds, 3);
    }
}

}  // namespace playnest::basketball
