/*
 * Runs the stage in which drifts of sand are rubbed away. A finger that touches a drift calls its
 * makeEffect, the drift reports to the stage once it has faded out, and the stage passes the
 * progress on. Enough cleared drifts only set a flag; the end is announced when the finger next
 * comes to rest and raises onFingerUp.
 */
#include "games/dig_bones/DigbonesScratch.h"

#include "kit/effects/Effects.h"

namespace playnest::dig_bones {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kThinnestSand = 0.2f;
constexpr int kSandsSpared = 5;

constexpr float kTurnSeconds = 0.5f;
constexpr float kTripSeconds = 0.3f;
constexpr float kBobHeight = 2;
constexpr float kBobSeconds = 0.5f;

}  // namespace

void DigbonesDirtScratch::makeEffect() {
    if (live > 0) {
        --live;
        replayEffect(puffEffect);
        playSound("dig_bones/sand", kEffectVolume, rng::real(0.8f, 1.2f));
        // With live starting at 3, three touches fade the sand to 0.67, 0.33 and then 0.2, where
        // kThinnestSand replaces 0 so that something is left to clear.
        tween(graphic).fade(std::max(1.0f * live / kLives, kThinnestSand), kFadeSeconds).ease(Ease::OutExpo);
        return;
    }
    // Off at once, so that touches during the half-second fade cannot report this drift a second
    // time.
    get<Collider>()->setEnabled(false);
    playSound("dig_bones/sand-gone");
    spawnEffect(Effect::Sparkle, position());
    tween(graphic).fade(0, kFadeSeconds).ease(Ease::OutExpo).then([this] {
        onPartCompleted();
        destroy();
    });
}

void DigbonesFinger::start() {
    settleHere();
    hand->setActive(true);
    const float low = hand->y();
    const auto bob = [this](float y, float delay) {
        return tween(hand).moveY(y, kBobSeconds).ease(Ease::OutBack).delay(delay);
    };
    bob(low + kBobHeight, 0);
    bob(low, 0.75f);
    bob(low + kBobHeight, 1.25f);
    bob(low, 1.75f).then([this] { hand->setActive(false); });
}

void DigbonesFinger::pickedUp() {
    hand->setActive(false);
    killTweens(hand);
    audioSource->play();
    tween(graphic).rotate(180, kTurnSeconds).ease(Ease::OutExpo);
}

void DigbonesFinger::dropped() {
    audioSource->stopPlaying();
    tween(graphic).rotate(0, kTurnSeconds).ease(Ease::OutExpo);
    GoBackToInt();
}

void DigbonesFinger::GoBackToInt() {
    flyHome(kTripSeconds, Ease::OutBounce);
    canDrag = true;  // It may be caught on the way.
}

void DigbonesFinger::triggerBegan(Collider& other) {
    if (other.name() == "sand") other.get<DigbonesDirtScratch>()->makeEffect();
}

void DigbonesFinger::Deactivate() {
    get<Collider>()->setEnabled(false);
}

void DigbonesScrtach::created() {
    instantiate(sandsPrefabs[screen::isSquarer() ? 1 : 0], this);
    for (Object* sand : findAllTagged("DigBonesSands")) {
        sands.emplace_back(sand);
        sand->get<DigbonesDirtScratch>()->onPartCompleted.subscribe(this, &DigbonesScrtach::PartCompleted);
    }
}

void DigbonesScrtach::start() {
    finger->onFingerUp.subscribe(this, &DigbonesScrtach::FingerUp);
}

void DigbonesScrtach::PartCompleted() {
    ++numCompleted;
    // Entries stay in sands after their drifts are destroyed, so the divisor remains the starting
    // total.
    onScrtachProgress(1.0f * numCompleted / sands.size());
    if (numCompleted >= std::ssize(sands) - kSandsSpared) gameCompleted = true;
}

void DigbonesScrtach::FingerUp() {
    // The flag is tested first, so coming to rest too early does not use up reported_.
    if (!gameCompleted || std::exchange(reported_, true)) return;
    finger->Deactivate();
    onScrtachCompleted();
}

}  // namespace playnest::dig_bones
