/*
 * Moves a shark under the course and a bird above it in endless sequences. The shark's swim and
 * leap both run under the name "move", so swimUp can stop whichever is going, and a leap ends by
 * starting the swim again. Shares of the screen become world positions when a stretch begins, so a
 * moving camera shifts the next target, not the current one.
 */
#include "games/jumping_one_two/JumpOneTwoCreatures.h"

#include "games/jumping_one_two/JumpOneTwoStage.h"
#include "kit/scenery/Layout.h"

namespace playnest::jumping_one_two {
namespace {

constexpr std::array allDinoSounds{"voice/surprised-1", "voice/surprised-2"};
constexpr float kLeapChance = 0.5f;
constexpr float kGaspChance = 0.5f;
constexpr float kBirdHeightSpread = 1.5f;
/// Room under the top bar for the shark's swaying.
constexpr float kLeapMargin = 0.15f;

/// The world x at a share of the screen's width.
float viewX(float share) {
    return mainCamera().view().at({share, 0}).x;
}

}  // namespace

void JumpOneTwoShark::created() {
    initY = y();
    setX(viewX(0.8f));
    run("move", doSwim());
}

Sequence JumpOneTwoShark::doSwim() {
    while (true) {
        co_await swimTo(viewX(Player->x() > x() ? 1 : 0.2f));
        co_await swimTo(viewX(1));
    }
}

Tween JumpOneTwoShark::swimTo(float targetX) {
    // The unmirrored shark faces left, so it is flipped to swim right.
    setScale({targetX > x() ? -1 : 1, 1});
    return tween().moveX(targetX, rng::real(1.5f, 2.5f)).ease(Ease::OutSine);
}

void JumpOneTwoShark::triggerBegan(Collider& other) {
    if (other.name() == "SharkSensor") {
        // A sensor that is passed over stays and may set off a leap later; one that has worked is
        // destroyed.
        if (!rng::chance(kLeapChance) || other.x() <= Player->x()) return;
        swimUp(other.x());
        other.destroy();
    } else if (other.name() == "EmptyPlatform") {
        audioSource->playOneShot(isGoingUp ? "jumping_one_two/shark-jump" : "jumping_one_two/shark-fall");
        other.get<JumpOneTwoEmpty>()->doSplashShark();
    }
}

void JumpOneTwoShark::swimUp(float gapX) {
    stop("move");
    killTweens(this);
    // The flip has to be undone here, or the quarter turn would point the nose down.
    setX(gapX).setScale(1).setAngle(-90);
    run("move", leap());
}

float JumpOneTwoShark::highestLeap() const {
    float nose = y();
    for (const Sprite* sprite : getAll<Sprite>()) nose = std::max(nose, sprite->bounds().max.y);
    // Needs the shark already turned upright, since the bounds give the nose's height above y().
    // With a clear top of 3, a nose 1 above y() and an initY of -2, the rise may be 3 - 0.15 - 1 +
    // 2 = 3.85.
    return layout::clearView(layout::reachFromTop(*topBar)).max.y - kLeapMargin - (nose - y()) - initY;
}

Sequence JumpOneTwoShark::leap() {
    const float time = rng::real(1, 1.5f);
    isGoingUp = true;
    const float rise = std::min(rng::real(3, 5), highestLeap());
    co_await tween().moveY(initY + rise, time).ease(Ease::OutExpo);
    if (rng::chance(kGaspChance)) audioSource->playOneShot(rng::pick(allDinoSounds));
    setAngle(90);
    isGoingUp = false;
    co_await tween().moveY(initY, time).ease(Ease::InExpo);
    setAngle(0);
    run("move", doSwim());
}

Sequence JumpOneTwoBird::doMove() {
    const float initY = y();
    setX(viewX(1.2f));
    while (true) {
        co_await flyTo(-0.6f);
        // Drawn around the first height, not the last one, so the bird cannot wander off over many
        // flights.
        setY(initY + rng::real(-kBirdHeightSpread, kBirdHeightSpread)).setScale({-1, 1});
        co_await flyTo(2);
        setScale(1);
    }
}

Tween JumpOneTwoBird::flyTo(float screenShare) {
    return tween().moveX(viewX(screenShare), rng::real(3, 11)).ease(Ease::Linear);
}

}  // namespace playnest::jumping_one_two
