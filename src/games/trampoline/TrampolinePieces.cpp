/*
 * Moves the drums and balloons and reports what happens to them. The main drum follows the pointer
 * while its grip is held, and the side drums slide between two places worked out from the view's
 * width. A balloon hit by the player tells its group, which counts down and passes the news on
 * through its own events.
 */
#include "games/trampoline/TrampolinePieces.h"

namespace playnest::trampoline {
namespace {

constexpr float kPopVolume = 0.5f;
constexpr float kPopScale = 0.5f;
constexpr float kGrabVolume = 0.4f;

}  // namespace

void TrampolineMainDrum::created() {
    pc->setEnabled(false);
    isActive = false;
    setActive(false);
}

void TrampolineMainDrum::start() {
    object().setName("MainDrum");
    initYpos = y();
}

void TrampolineMainDrum::Activate() {
    setActive(true);
    pc->setEnabled(true);
    isActive = true;
}

void TrampolineMainDrum::update() {
    if (!held_ || !isActive || timeScale() == 0) return;
    // The drum stays whole on the screen.
    const float reach = mainCamera().halfExtent().x - kHalfWidth;
    // With a half view of 4, the middle stays within -2.8 and 2.8. std::clamp needs the half view
    // to be no less than kHalfWidth.
    setPosition({std::clamp(input::pointerInWorld().x, -reach, reach), initYpos});
}

void TrampolineMainDrum::makeBounceEffect(float x) {
    effect->setPosition({x, effect->y()});
    effect->setActive(false);
    effect->setActive(true);
}

void TrampolineDrumGrip::pressed() {
    drum->hold(true);
    if (drum->isActive) playSound("trampoline/grab", kGrabVolume);
}

void TrampolineSideDrum::created() {
    pc->setEnabled(false);
    const float halfWidth = mainCamera().halfExtent().x;
    // For a half width of 4, the right drum rests at 4.15 and hides at 8, the left one at -4.2 and
    // -8. isLeft must be set before this runs.
    initPosition = {isLeft ? -halfWidth - 0.2f : halfWidth + 0.15f, y(), 0};
    hiddenPosition = {isLeft ? -2 * halfWidth : 2 * halfWidth, y(), 0};
    setPosition3(hiddenPosition);
}

void TrampolineSideDrum::showDrum() {
    // The collider comes on only after the slide, so a drum on its way in knocks nothing; one on
    // its way out still does until hideDrum() ends.
    tween().move(Vec2(initPosition), kSlideSeconds).ease(Ease::OutBack).then([this] { pc->setEnabled(true); });
}

void TrampolineSideDrum::hideDrum() {
    tween().move(Vec2(hiddenPosition), kSlideSeconds).ease(Ease::OutBack).then([this] { pc->setEnabled(false); });
}

void TrampolineBaloon::created() {
    // Has to be read before start() sets the scale to 0, as growAfter() grows the balloon back to
    // it.
    originalScale = scale();
    picture->setEnabled(false);
}

void TrampolineBaloon::start() {
    picture->setSprite(rng::pick(balloonSprites));
    setScale(0);
    collider->setEnabled(false);
}

void TrampolineBaloon::Show(float delay) {
    picture->setEnabled(true);
    run(growAfter(delay));
}

Sequence TrampolineBaloon::growAfter(float delay) {
    co_await seconds(delay);
    co_await tween().scale(originalScale, kGrowSeconds).ease(Ease::OutBack);
    // A balloon can't be popped before it is full-grown, which for the latest delay of 20 seconds
    // is at 20.5.
    collider->setEnabled(true);
}

void TrampolineBaloon::triggerBegan(Collider& other) {
    if (other.name() != "Player" || !isActive) return;
    // Cleared first, so that a further contact can't count the same balloon twice.
    isActive = false;
    collider->setEnabled(false);
    picture->setEnabled(false);
    spawnEffect(*object().parent(), effect, {.at = localPosition(), .scale = kPopScale});
    onBalloonPopped();
    audioSource->playOneShot("trampoline/pop", kPopVolume);
}

void TrampolineBalloonGroup::start() {
    // Its own balloons only: the last group's may still be on their way out.
    for (TrampolineBaloon* balloon : object().getAll<TrampolineBaloon>()) balloons.emplace_back(balloon);
    count = static_cast<int>(balloons.size());
    for (const Ref<TrampolineBaloon>& balloon : balloons) {
        balloon->Show(rng::real(0, kLatestShow));
        balloon->onBalloonPopped.subscribe(this, &TrampolineBalloonGroup::popped);
    }
}

void TrampolineBalloonGroup::destroyed() {
    for (const Ref<TrampolineBaloon>& balloon : balloons) {
        if (balloon) balloon->onBalloonPopped.unsubscribe(this);
    }
}

void TrampolineBalloonGroup::popped() {
    --count;
    // Goes out before onAllCompleted, whose handler in the game unsubscribes from both events: the
    // other way round, the last pop would miss the progress bar. An empty group never gets here,
    // so a layout needs at least one balloon.
    onBalloonAction();
    if (count == 0) onAllCompleted();
}

}  // namespace playnest::trampoline
