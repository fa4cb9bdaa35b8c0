/*
 * Takes one platform from an empty battery to a singing dinosaur, tap by tap. Taps on the platform
 * charge the battery until its last step is lit, the next starts the egg growing, and one more,
 * once platformCompleted is set, raises onGlassReady so that the game sends the hand and calls
 * MoveGlass. Taps on the egg then crack it until onEggCompleted, which the platform answers by
 * growing its dinosaur and raising onPlatformCompleted. The dinosaur exists from SetDino on, at
 * scale 0 and silent: singing only changes the volume of its loop, which keeps the band in time.
 */
#include "games/sing/SingPlatform.h"

#include "kit/effects/Effects.h"

namespace playnest::sing {
namespace {

// A battery step takes 2 to 6 taps, drawn anew for each step.
constexpr int kFewestClicks = 2;
constexpr int kMostClicks = 7;  // excluded
constexpr float kGlowStep = 0.25f;
constexpr float kGlowSeconds = 0.25f;
constexpr float kGrowAfter = 1.5f;
constexpr float kGrownAfter = 1;
constexpr float kEggActiveAfter = 2;
constexpr float kSlideSeconds = 0.25f;
// Times the hint hand; the constant of the same name in SingGame.cpp times the mechanical one.
constexpr float kHandSeconds = 2;

constexpr float kJiggleAngle = 10;
constexpr Vec2 kJiggleLeast{-0.1f, -0.1f};
constexpr Vec2 kJiggleMost{0.1f, 0.15f};

// Delay, height and duration equal kHoldSeconds, kHandRise and kHandSeconds in SingGame.cpp. With
// the same easing on both sides the glass stays in the grip, so change them together.
constexpr float kGlassRiseAfter = 0.5f;
constexpr float kGlassRise = 7;
constexpr float kGlassRiseSeconds = 1;

constexpr float kEggGrowSeconds = 1.5f;
constexpr float kEggRise = 0.2f;
constexpr float kFirstWobble = 0.5f;
constexpr float kShortestWobbleWait = 3;
constexpr float kLongestWobbleWait = 6;
constexpr float kWobbleSeconds = 0.25f;
constexpr float kMostWobble = 1.1f;
constexpr float kTopTurn = -25;
constexpr Vec2 kTopFlight{0.5f, 1};
constexpr float kShellSeconds = 0.5f;
constexpr float kBottomFadeAfter = 0.25f;

constexpr float kHatchScale = 0.5f;
constexpr float kDinoRise = 0.25f;
constexpr float kDinoGrowSeconds = 2;
constexpr float kDinoTapsAfter = 0.25f;
constexpr float kDinoShownAfter = 2;

constexpr float kSingVolume = 1;

}  // namespace

void SingDino::created() {
    // Has to be read before SetDino sets the scale to 0, as GrowDino returns to this size.
    originalScale = scale();
}

void SingDino::start() {
    audioSource->volume = 0;
}

void SingDino::GrowDino() {
    tween().moveBy({0, kDinoRise}, kDinoGrowSeconds).ease(Ease::OutExpo);
    tween().scale(originalScale, kDinoGrowSeconds).ease(Ease::OutExpo).then([this] {
        // Growth takes 2 seconds and this wait 0.25, so singing cannot begin before the platform
        // sets dinoShown at 2 seconds, the flag that lets a halt reach the dinosaur.
        after(kDinoTapsAfter, [this] { clickEnabled = true; });
    });
}

void SingDino::pressed() {
    if (!clickEnabled) return;
    if (dinoActive) {
        stopSinging();
    } else {
        startSinging();
    }
}

void SingDino::startSinging() {
    dinoActive = true;
    dino->play(DinoClip::Dance);
    audioSource->volume = kSingVolume;
    onDinoActive();
    replayEffect(effect);
}

void SingDino::stopSinging() {
    dino->play(DinoClip::Idle);
    dinoActive = false;
    audioSource->volume = 0;
    onDinoNotActive();
    effect->setActive(false);
}

void SingDino::MuteDino() {
    // Leaves dinoActive set, so that PlayDino brings back just the dinosaurs that were singing.
    if (dinoActive) audioSource->volume = 0;
}

void SingDino::PlayDino() {
    if (dinoActive) audioSource->volume = kSingVolume;
}

void SingEgg::created() {
    eggIndex = rng::integer(0, std::ssize(kLooks));
    // One look for all five parts, so that the halves and cracks match the whole egg.
    for (const Ref<Sprite>& part : {wholeEgg, eggTop, eggBottom, eggCrack1, eggCrack2}) part->setSkin(kLooks[eggIndex]);
    mouseClicked = 0;
    clickEnabled = false;
    initScale = scale();
    setScale(initScale * 0.5f);
    collider->setEnabled(false);
}

void SingEgg::ScaleEgg() {
    audioSource->playOneShot("sing/electricity");
    tween().scale(initScale, kEggGrowSeconds).ease(Ease::OutSine);
    tween().moveBy({0, kEggRise}, kEggGrowSeconds).ease(Ease::OutSine);
}

void SingEgg::ActivateEgg() {
    clickEnabled = true;
    collider->setEnabled(true);
    eggAnimating = true;
    run(WaitBeforeEggAnimates(kFirstWobble));
}

Sequence SingEgg::WaitBeforeEggAnimates(float delay) {
    co_await seconds(delay);
    // ShowDino clears eggAnimating, but the loop sees it only when its current wait, up to 6
    // seconds, is over.
    while (eggAnimating) {
        AnimateEgg();
        co_await seconds(rng::real(kShortestWobbleWait, kLongestWobbleWait));
    }
}

void SingEgg::AnimateEgg() {
    // The shortest wait of 3 seconds outlasts the 0.25-second wobble, so this reads the resting
    // width. Read in mid-wobble, it would leave the egg wider for good.
    const float former = scale().x;
    tween().scaleX(former * rng::real(1, kMostWobble), kWobbleSeconds).ease(Ease::OutBack).then([this, former] {
        audioSource->playOneShot("sing/egg-wobble");
        setScale({former, scale().y});
    });
}

void SingEgg::pressed() {
    if (!clickEnabled || eggCompleted || mouseClicked >= maxMouseClicked) return;
    ++mouseClicked;
    audioSource->playOneShot("sing/egg-tap");
    EggAction(mouseClicked);
}

void SingEgg::EggAction(int step) {
    // Taps 1, 3 and 5 make just the tap sound; 2 and 4 add a crack, 6 swaps the whole egg for its
    // halves and 7 parts them.
    switch (step) {
        case 2:
            eggCrack1->setActive(true);
            audioSource->playOneShot("sing/egg-crack");
            break;
        case 4:
            eggCrack2->setActive(true);
            audioSource->playOneShot("sing/egg-crack");
            break;
        case 6:
            audioSource->playOneShot("sing/egg-break");
            ShowEggParts();
            break;
        case 7: ShowDino(); break;
        default: break;
    }
}

void SingEgg::ShowEggParts() {
    for (const Ref<Sprite>& part : {wholeEgg, eggCrack1, eggCrack2}) part->setActive(false);
    eggTop->setActive(true);
    eggBottom->setActive(true);
}

void SingEgg::ShowDino() {
    eggCompleted = true;
    eggAnimating = false;
    collider->setEnabled(false);
    // Raised as the top begins to turn, so that the dinosaur grows while the shell comes apart.
    tween(eggTop).rotateLocal(kTopTurn, kShellSeconds).ease(Ease::OutExpo).onStart([this] { onEggCompleted(); });
    tween(eggTop).moveBy(kTopFlight, kShellSeconds).ease(Ease::OutExpo).then([this] { eggTop->setActive(false); });
    tween(eggBottom).fade(0, kShellSeconds).delay(kBottomFadeAfter).then([this] { eggBottom->setActive(false); });
}

void SingPlatform::created() {
    // The x set by the scene is the goal of the slide, so it is kept before the platform moves to
    // startXPos.
    finalXPos = position().x;
    setPosition({startXPos, position().y});
}

void SingPlatform::start() {
    clicksPerStep = rng::integer(kFewestClicks, kMostClicks);
    currentStep = 0;
    glassMoveTime = 0.15f;
    canClick = true;
    egg->onEggCompleted.subscribe(this, &SingPlatform::ShowDino);
}

void SingPlatform::SetDino(int index) {
    Object& made = instantiate(dinoPrefabs[index], dinoParent);
    dino = made.get<SingDino>();
    dino->dinoIndex = index;
    dino->setScale(0);
    dino->onDinoActive.subscribe(this, &SingPlatform::ActivateDinoEffect);
    dino->onDinoNotActive.subscribe(this, &SingPlatform::DisactivateDinoEffect);
}

void SingPlatform::SetOnPosition(float delay, bool hasHand) {
    tween().moveX(finalXPos, kSlideSeconds).delay(delay).ease(Ease::OutSine).then([this, hasHand] {
        platformActive = true;
        if (hasHand) ShowHand();
    });
}

void SingPlatform::ShowHand() {
    hand->setActive(true);
    after(
        kHandSeconds, [this] { hand->setActive(false); }, "WaitBeforeHideHand");
}

void SingPlatform::pressed() {
    if (!platformActive) return;
    if (!glassCompleted) {
        charge();
    } else if (!eggReadyToGrow) {
        // Taps are ignored from here until platformCompleted, 1.5 + 1 = 2.5 seconds later.
        eggReadyToGrow = true;
        audioSource->playOneShot("sing/battery-full");
        run("WaitBeforeGrowEgg", WaitBeforeGrowEgg());
    } else if (platformCompleted && !nextStep) {
        nextStep = true;
        onGlassReady(platformIndex);
        after(
            kEggActiveAfter, [this] { egg->ActivateEgg(); }, "WaitBeforeActivateEgg");
    }
}

/// Every tap counts, also one made while the glass still jiggles.
void SingPlatform::charge() {
    AnimateGlass();
    // With 3 drawn, two taps return here and the third lights an indicator; after step 3 the glow
    // fades to 3 * 0.25 = 0.75.
    if (--clicksPerStep > 0) return;
    indicators[currentStep]->setActive(true);
    ++currentStep;
    tween(glow).fade(currentStep * kGlowStep, kGlowSeconds).ease(Ease::OutExpo).then([this] {
        audioSource->playOneShot("sing/battery-step");
    });
    clicksPerStep = rng::integer(kFewestClicks, kMostClicks);
    if (currentStep == maxSteps) {
        canClick = false;
        // Ends the charging, so currentStep never indexes indicators past maxSteps - 1.
        glassCompleted = true;
    }
}

void SingPlatform::AnimateGlass() {
    // Holds back only the jiggle, not the charge. A second jiggle begun during the first would
    // take a displaced position as rest, and the glass would drift.
    if (!canClick) return;
    canClick = false;
    // A whole number from -10 to 9, as the upper bound is excluded.
    const float angle = static_cast<float>(rng::integer(-kJiggleAngle, kJiggleAngle));
    audioSource->playOneShot("sing/glass");
    const Vec2 rest = glass->localPosition();
    const Vec2 jiggle{rng::real(kJiggleLeast.x, kJiggleMost.x), rng::real(kJiggleLeast.y, kJiggleMost.y)};
    tween(glass).moveLocal(rest + jiggle, glassMoveTime).ease(Ease::OutSine).then([this, rest] {
        glass->setLocalPosition(rest);
    });
    tween(glass).rotateLocal(angle, glassMoveTime).ease(Ease::OutSine).then([this] {
        glass->setLocalAngle(0);
        canClick = true;
    });
    hitEffect->setPosition(input::pointerInWorld());
    replayEffect(hitEffect);
}

Sequence SingPlatform::WaitBeforeGrowEgg() {
    co_await seconds(kGrowAfter);
    glow->setActive(false);
    egg->ScaleEgg();
    replayEffect(growEffect);
    // The egg grows for 1.5 seconds, so platformCompleted comes 0.5 seconds before it is full
    // size. ActivateEgg follows at least 2 seconds later, so wobbles never meet the growth.
    co_await seconds(kGrownAfter);
    platformCompleted = true;
}

void SingPlatform::MoveGlass() {
    tween(glass).moveBy({0, kGlassRise}, kGlassRiseSeconds).delay(kGlassRiseAfter).ease(Ease::OutSine).then([this] {
        collider->setEnabled(false);
        // Nothing may touch the glass after this; glassCompleted already keeps charge, and with it
        // AnimateGlass, from running.
        glass->destroy();
    });
}

void SingPlatform::ShowDino() {
    dino->setScale(kHatchScale);
    dino->GrowDino();
    after(
        kDinoShownAfter, [this] { dinoShown = true; }, "WaitBeforeActivateDino");
    // Counts the platform as the growth begins, so the show can start before the last dinosaur is
    // full size.
    onPlatformCompleted();
}

void SingPlatform::ActivateDinoEffect() {
    replayEffect(platformEffect);
}

void SingPlatform::DisactivateDinoEffect() {
    platformEffect->setActive(false);
}

void SingPlatform::MuteDino() {
    if (dinoShown) dino->MuteDino();
}

void SingPlatform::PlayDino() {
    if (dinoShown) dino->PlayDino();
}

}  // namespace playnest::sing
