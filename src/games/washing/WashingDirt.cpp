/*
 * Wears down the four kinds of dirt and announces each piece as it goes. Callers lower the power
 * through reducePower, and multiples of kWearStep trigger a visible change: a leaf shakes, a stain
 * gains foam, a drop shrinks. At the end a piece fires its event, on which the dinosaur's counts
 * rest, and stops being touchable or active.
 */
#include "games/washing/WashingDirt.h"

#include "kit/effects/Effects.h"

namespace playnest::washing {
namespace {

/// Dirt shows its wear whenever its power is a multiple of this.
constexpr int kWearStep = 20;

constexpr int kFlyingLeafOrder = 1020;
constexpr float kLeafShakeDegrees = 10;
constexpr float kLeafFlightLength = 3;
constexpr float kLeafFlightSeconds = 4;
constexpr float kLeafBob = 0.15f;

constexpr std::size_t kFoamPerStain = 5;
constexpr float kFoamScatter = 0.25f;

/// Many blobs may sound at once, so each is quiet and has a pitch of its own.
void playBlob(std::string_view sound) {
    playSound(sound, 0.25f, rng::real(0.8f, 1.3f));
}

}  // namespace

void WashingLeaf::reducePower() {
    // A leaf that starts at 85 shakes at 80, 60, 40 and 20, and flies off on the 85th call.
    if (--power <= 0) {
        flyAway();
    } else if (power % kWearStep == 0) {
        Shake();
    }
}

void WashingLeaf::Shake() {
    // The resting angle is kept from the first shake, so a shake that interrupts another can't
    // make the leaf drift.
    if (!initRotation) initRotation = angle();
    tween().rotate(*initRotation + rng::real(-kLeafShakeDegrees, kLeafShakeDegrees), 0.25f).then([this] {
        tween().rotate(*initRotation, 0.25f);
    });
}

void WashingLeaf::flyAway() {
    // Wear and the fan can both end a leaf, and this lets it be counted only once.
    if (std::exchange(hasFlown, true)) return;
    power = 0;
    get<Sprite>()->order = kFlyingLeafOrder;
    audioSource->playOneShot("washing/leaf-drop");
    get<Collider>()->setEnabled(false);
    // A shake still under way would fight the flight's rotation.
    killTweens(this);
    tween().moveX(x() + kLeafFlightLength, kLeafFlightSeconds).ease(Ease::OutSine);
    tween().rotate(rng::integer(-90, 90), kLeafFlightSeconds);
    // Fades during the last of the four seconds, just as flutter ends its four legs of one second.
    tween().fade(0, 1).delay(kLeafFlightSeconds - 1).ease(Ease::OutSine);
    run(flutter());
    onLeafRemoved();
}

Sequence WashingLeaf::flutter() {
    const float cY = y();
    for (int leg = 0; leg < 4; ++leg) {
        co_await tween().moveY(leg % 2 == 0 ? cY + kLeafBob : cY - kLeafBob, 1).ease(Ease::OutSine);
    }
}

void WashingFoam::reducePower() {
    // Power is tested before it drops, so a blob that starts at 50 falls on the 51st call.
    if (power <= 0) foamFall();
    --power;
}

void WashingFoam::removeFoam() {
    power = 0;
    foamFall();
}

void WashingFoam::foamFall() {
    onFoamRemoved();
    get<Collider>()->setEnabled(false);
    playBlob("washing/foam-fall");
    tween().moveY(y() - 1, 1).ease(Ease::OutSine);
    tween().rotate(rng::integer(40, 90), 1).ease(Ease::OutSine);
    tween().fade(0, 1).ease(Ease::OutSine);
}

void WashingStain::reducePower(int pow) {
    // At one a call, a stain of 100 lathers at 100, 80, 60, 40 and 20. A pow that steps over these
    // multiples would leave it short of five blobs.
    if (power > 0 && power % kWearStep == 0) addFoam();
    power -= pow;
}

void WashingStain::addFoam() {
    const Vec2 offset{rng::real(-kFoamScatter, kFoamScatter), rng::real(-kFoamScatter, kFoamScatter)};
    auto& foam = instantiate<WashingFoam>(FoamPrefab, this, position() + offset);
    foam.setName("foam").setScale(0.1f).setAngle(0);
    // Later blobs are denser: 0.4 at powers 100 to 60, 0.5 at 40 and 0.9 at 20. The caller's check
    // keeps power above 0 here.
    const float alpha = std::clamp(1.0f * kWearStep / power, 0.4f, 0.9f);
    foam.get<Sprite>()->setSprite(rng::pick(FoamSprites)).setColor(kWhite.withAlpha(alpha));
    tween(foam).scale(rng::real(1, 1.5f), 0.5f).ease(Ease::OutBack);
    playBlob("sfx/bubble");

    AllFoam.push_back(foam);
    if (AllFoam.size() < kFoamPerStain) return;
    // The blobs are children of the stain, so it turns transparent instead of inactive.
    get<Sprite>()->color.a = 0;
    get<Collider>()->setEnabled(false);
    onStainRemoved(AllFoam);
}

void WashingWater::start() {
    rateOverTime = rng::integer(3, 6);
    power = rng::integer(50, 80);
    WaterFX->style.rate = rateOverTime;
}

void WashingWater::turnOn() {
    isOn = true;
    WaterFX->setActive(true);
    showBead();
}

void WashingWater::showBead() {
    if (Bead->activeSelf()) return;
    Bead->setScale(0).setActive(true);
    tween(Bead).scale(1, 0.4f).ease(Ease::OutBack);
}

void WashingWater::reducePower(int pow) {
    if (power % kWearStep == 0) {
        // The drip never slows below 1, however many steps remain.
        rateOverTime = std::max(rateOverTime - 1, 1);
        WaterFX->style.rate = rateOverTime;
        tween(Bead).scale(Bead->scale() * 0.85f, 0.2f);
    }
    if (power <= 0) removeWater();
    power -= pow;
}

void WashingWater::removeWater() {
    power = 0;
    onWaterRemoved();
    playSound("washing/dry");
    spawnEffect(Effect::Sparkle, position());
    setActive(false);
}

}  // namespace playnest::washing
