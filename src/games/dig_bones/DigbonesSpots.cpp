/*
 * Holds the spots that the tools work on, with the progress bar and the bone picture that go with
 * them. A tool shows the bar, feeds it progress from 0 to 1 and then calls DeactivateTimer, which
 * reveals the bone or the worm and lets the kind of spot add its own opening through open.
 */
#include "games/dig_bones/DigbonesSpots.h"

#include "games/dig_bones/DigbonesBones.h"
#include "kit/effects/Effects.h"

namespace playnest::dig_bones {
namespace {

constexpr float kFullBarScale = 0.73f;
constexpr float kBarSeconds = 0.25f;
/// A bone fits a compartment of the showcase.
constexpr Vec2 kBoneBox{0.72f, 0.74f};

constexpr float kMostRockTurn = 30;
constexpr std::array kWobbleAngles{-15.0f, 15.0f, -15.0f, 15.0f, 0.0f};
constexpr float kWobbleSeconds = 0.25f;

}  // namespace

void DigbonesTimer::SetProgress(float progress) {
    // Progress is a share of the full width: 0.4 gives 0.73 * 0.4 = 0.292. Values above 1 are
    // ignored.
    if (progress <= 1) tween(rect).scaleX(kFullBarScale * progress, kBarSeconds).ease(Ease::InSine);
}

void DigbonesTimer::ResetProgress() {
    rect->setScale({0, 1});
}

void DigbonesDinopart::SetDinoSprite(int index) {
    graphic->parent()->setScale(showBone(*graphic, kFossils[dinoIndex].boneSprite(index), kBoneBox));
}

void DigbonesSpot::SetDinoPart(Object& part) {
    dPart = part.setParent(dinoPart.get()).setPosition(dinoPart->position());
}

void DigbonesSpot::DeactivateTimer() {
    get<Collider>()->setEnabled(false);
    graphic->setActive(false);
    (dPart ? dinoPart : worm)->setActive(true);
    open();
    run(WaitBeforeDeactivate());
}

Sequence DigbonesSpot::WaitBeforeDeactivate() {
    // The last tick has only just started the bar's final tween, so the bar is hidden and reset
    // after that has had its 0.25 seconds.
    co_await seconds(kBarSeconds);
    dirtTimer->setActive(false);
    dirtTimer->ResetProgress();
}

void DigbonesDirt::open() {
    spawnEffect(Effect::Poof, position());
    if (!dPart) return;
    const Vec2 size = dPart->scale();
    tween(dPart).scale(3.0f * size, 0.5f).ease(Ease::OutBack).delay(1);
    tween(dPart).scale(size, 0.25f).ease(Ease::InBack).delay(1.25f);
}

void DigbonesRock::created() {
    graphic->get<Sprite>()->setSprite(rng::pick(diffRocks));
}

void DigbonesRock::RotateRock() {
    graphic->setAngle(rng::real(-kMostRockTurn, kMostRockTurn));
}

void DigbonesRock::SetProgress(float pr) {
    // With five ticks, the first crack shows at 0.4, the wobble starts at 0.6 and the second crack
    // shows at 0.8.
    if (pr > 0.25f && pr < 0.5f) {
        crack1->setActive(true);
    } else if (pr > 0.75f) {
        crack2->setActive(true);
    }
    if (pr >= 0.5f && !std::exchange(animated, true)) AnimateRock();
    DigbonesSpot::SetProgress(pr);
}

void DigbonesRock::AnimateRock() {
    // The turns start 0.25 seconds apart and end at 0, which also takes out the random tilt from
    // RotateRock.
    for (int turn = 0; const float degrees : kWobbleAngles) {
        tween(graphic).rotate(degrees, kWobbleSeconds).ease(Ease::OutExpo).delay(kWobbleSeconds * turn++);
    }
}

void DigbonesRock::open() {
    audioSource->playOneShot("dig_bones/rock-break");
    replayEffect(puffEffect);
    if (!dPart) return;
    // Read before the bone grows, so that the second tween can bring it back to this size.
    const Vec2 size = dPart->scale();
    tween(dPart).scale(2.0f * size, 0.5f).ease(Ease::OutBack);
    tween(dPart).scale(size, 0.5f).ease(Ease::OutBack).delay(0.5f);
}

}  // namespace playnest::dig_bones
