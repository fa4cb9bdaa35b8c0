/*
 * Carries an egg from its first appearance to its hatching, and tilts the shelves. A tap leads
 * through released to open, which raises onEggOpened; the listener then decides between close and
 * hatch. isOpened and hatched_ hold the state, and a hatched egg keeps isOpened set. setDino has
 * to come before the first open, because opening and hatching both animate the dinosaur it makes.
 */
#include "games/memory/MemoryEgg.h"

#include "kit/effects/Effects.h"

namespace playnest::memory {
namespace {

constexpr float kAppearSeconds = 1;
constexpr float kShortestWobbleWait = 5;
constexpr float kLongestWobbleWait = 10;

/// The dinosaur sits in the shell with its feet hidden, pops up as the egg opens, and hops down when it hatches.
constexpr float kSeatHeight = 0.26f;
constexpr float kDinoScale = 0.6f;
/// Between the back and the front half of the shell.
constexpr int kDinoOrder = 1;
constexpr float kPopFrom = 0.55f;
constexpr float kPopSeconds = 0.35f;
constexpr float kHopSeconds = 0.4f;

// Together these make up the two seconds of celebrate: 0.5 of waiting, 0.5 of growing, and the
// remaining 1 in which the egg shrinks back and stands.
constexpr float kHatchGrowAfter = 0.5f;
constexpr float kHatchGrowSeconds = 0.5f;
constexpr float kHatchGrowth = 1.2f;
constexpr float kHatchedSeconds = 2;

constexpr float kLeastTilt = -5;
constexpr float kMostTilt = 5;

// MemoryGame looks entries up by indexes 0 to 8, so there must be at least nine. Species that
// occur twice differ in skin and hat.
constexpr std::array<Hatchling, 9> kHatchlings{{
    {Species::Rex, palette::mint},
    {Species::Trike, palette::sky},
    {Species::Stego, palette::violet},
    {Species::LongNeck, palette::sun},
    {Species::Flier, palette::berry},
    {Species::Crested, palette::orange},
    {Species::Hatchling, palette::blush},
    {Species::Rex, palette::bark, "memory/bow"},
    {Species::Trike, palette::leaf, "memory/flower"},
}};

}  // namespace

std::span<const Hatchling> allDinos() {
    return kHatchlings;
}

void MemoryEgg::setSkin(int skin) {
    wholeEgg->setSprite(fmt::format("memory/egg-{}-whole", skin));
    frontEgg->setSprite(fmt::format("memory/egg-{}-front", skin));
}

void MemoryEgg::setDino(const Hatchling& look) {
    // Adds a dinosaur on each call, so it is meant to be called once per egg. The holder stays
    // inactive until open, which keeps the dinosaur hidden.
    hatchling_ = addDino(dino, {.species = look.species,
                                .view = View::Front,
                                .skin = look.skin,
                                .at = {0, kSeatHeight},
                                .scale = kDinoScale,
                                .order = kDinoOrder,
                                .name = "Hatchling"});
    hatchling_->hide(DinoJoint::Tail).showShadow(false);
    if (!look.hat.empty()) hatchling_->hang(DinoSocket::HeadTop, look.hat);
}

void MemoryEgg::appear(float delay) {
    // Set at once and not by the tween, so the egg is invisible during its delay too. The sound
    // waits for the tween to start.
    setScale(0);
    tween().scale(1, kAppearSeconds).ease(Ease::OutElastic).delay(delay).onStart([this] {
        audioSource->playOneShot("memory/egg-appear");
    });
}

void MemoryEgg::start() {
    run(wobbleNowAndThen());
}

Sequence MemoryEgg::wobbleNowAndThen() {
    // Drawn once per egg, so each egg keeps its own steady rhythm: one that draws 7 may wobble at
    // 7, 14 and 21 seconds.
    const float animateTime = rng::real(kShortestWobbleWait, kLongestWobbleWait);
    while (true) {
        co_await seconds(animateTime);
        // An egg that is open when its turn comes is left still from then on.
        if (isOpened || hatched_) co_return;
        animator->setTrigger("onEggAnimate");
    }
}

void MemoryEgg::released() {
    // canOpen also checks the collider, which the game disables while it judges a pair.
    if (canOpen()) open();
}

void MemoryEgg::open() {
    isOpened = true;
    wholeEgg->setActive(false);
    backEgg->setActive(true);
    frontEgg->setActive(true);
    dino->setActive(true);
    // The pop scales the holder, so the dinosaur's own scale of 0.6 is left alone.
    dino->setScale(kPopFrom);
    tween(dino).scale(1, kPopSeconds).ease(Ease::OutBack);
    hatchling_->play(DinoClip::Wave);
    animator->play("Open");
    audioSource->playOneShot("memory/egg-open");
    // Comes last, so that the listener meets an egg that is already fully open.
    onEggOpened(dinoIndex);
}

void MemoryEgg::close() {
    isOpened = false;
    wholeEgg->setActive(true);
    backEgg->setActive(false);
    frontEgg->setActive(false);
    dino->setActive(false);
    animator->play("Close");
}

void MemoryEgg::hatch() {
    // Marks the egg as hatched and returns if it already was, so the celebration runs once.
    if (std::exchange(hatched_, true)) return;
    collider->setEnabled(false);
    backEgg->setActive(false);
    frontEgg->setActive(false);
    shadow->setActive(false);
    run(celebrate());
}

Sequence MemoryEgg::celebrate() {
    replayEffect(effect);
    hatchling_->play(DinoClip::Dance);
    hatchling_->showShadow(true);
    // Down from the seat height to the ground, now that the shell is hidden.
    tween(hatchling_).moveLocalY(0, kHopSeconds).ease(Ease::OutBounce);
    co_await seconds(kHatchGrowAfter);
    const Vec2 grown = scale() * kHatchGrowth;
    co_await tween().scale(grown, kHatchGrowSeconds);
    // Dividing by the same factor restores the size from before: 1 grows to 1.2 and returns to 1.
    // This tween isn't awaited; it runs within the wait below.
    tween().scale(grown / kHatchGrowth, kHatchGrowSeconds);
    co_await seconds(kHatchedSeconds - kHatchGrowAfter - kHatchGrowSeconds);
    // Spawned in the slot and not in the egg, which is about to go inactive and would take the
    // effect with it.
    spawnEffect(parent(), Effect::Poof, {.at = localPosition() + Vec2(0, 0.5f), .scale = 0.6f});
    // The egg is hidden, not destroyed, because the game's list still refers to it and may swap it
    // later.
    setActive(false);
}

Sequence MemoryShelves::tiltNowAndThen() {
    // The wait and the angle are drawn once per shelf and repeat; only the time it stays tilted
    // varies.
    const float timeToWait = rng::real(5, 30);
    const float rotateValue = rng::real(kLeastTilt, kMostTilt);
    while (true) {
        co_await seconds(timeToWait);
        co_await tween().rotateLocal(rotateValue, 1).ease(Ease::OutSine);
        co_await seconds(rng::real(3, 5));
        co_await tween().rotateLocal(0, 0.5f).ease(Ease::OutSine);
    }
}

}  // namespace playnest::memory
