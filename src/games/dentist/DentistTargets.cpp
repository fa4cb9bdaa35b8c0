/*
 * Keeps the state of each trouble on a tooth and shows it by fading sprites. A tool calls one step
 * method per touch and turns the returned count into progress. Whenever a tool is done with a
 * target, finishStage bursts stars and hides the outline until the next Activate; heal also
 * switches the collider off.
 */
#include "games/dentist/DentistTargets.h"

namespace playnest::dentist {
namespace {

/// What is this faint goes at the next touch, so that nobody hunts for a trace.
constexpr int kFaintLife = 10;
constexpr float kStarsPerSecond = 40;
constexpr float kFirstGlueScale = 0.05f;
constexpr float kFullGlueScale = 0.76f;
constexpr float kAlphaPerSpoonful = 0.3f;

void setAlpha(Sprite& sprite, float alpha) {
    sprite.color = kWhite.withAlpha(clamp01(alpha));
}

void showLife(Sprite& sprite, float life) {
    setAlpha(sprite, life / kFullLife);
}

}  // namespace

void DentistToothOutline::start() {
    Outline = get<Sprite>();
    setAlpha(*Outline, 0);
    Pulse();
}

// Fades in, fades out and calls itself again, so the glow goes on without an update.
void DentistToothOutline::Pulse() {
    tween(Outline).fade(1, 1).ease(Ease::OutExpo).then([this] {
        tween(Outline).fade(0, 1).ease(Ease::OutExpo).then([this] { Pulse(); });
    });
}

Sequence DentistStarsExplode::Explode() {
    audioSource->playOneShot("dentist/stars");
    ExplodeEffect->style.rate = kStarsPerSecond;
    // At 40 a second this gives about 20 stars; the second wait lets them die out before the
    // object goes.
    co_await seconds(0.5f);
    ExplodeEffect->style.rate = 0;
    co_await seconds(1);
    destroy();
}

void ToothTarget::finishStage() {
    instantiate<DentistStarsExplode>(ExplodeEffect, scenes::root(), position()).DoExplode();
    Outline->setActive(false);
}

void ToothTarget::heal() {
    get<PolygonCollider>()->setEnabled(false);
    finishStage();
}

int Dirt::reduceLife() {
    // With a step of 0.5, 180 touches bring 100 down to 10 and the next one clears it; with a step
    // of 1 it takes 91.
    Life = Life > kFaintLife ? Life - step_ : 0;
    showLife(*get<Sprite>(), Life);
    if (Life == 0) heal();
    return static_cast<int>(Life);
}

void DenstistCrack::start() {
    Glue->setScale(kFirstGlueScale);
    setAlpha(*Glue, 0);
}

int DenstistCrack::increasePaste() {
    if (GlueFinished) return 0;
    if (++PasteLife >= kFullLife) {
        GlueFinished = true;
        finishStage();
    } else {
        // Doubled, so the glue is opaque halfway, at 50, while it goes on growing. The clamp in
        // setAlpha absorbs the rest.
        showLife(*Glue, 2 * PasteLife);
        Glue->setScale(kFullGlueScale * PasteLife / kFullLife);
    }
    return PasteLife;
}

int DenstistCrack::ReduceCrack() {
    if (!GlueFinished) return 0;
    CrackLife = CrackLife > kFaintLife ? CrackLife - 1 : 0;
    showLife(*get<Sprite>(), CrackLife);
    showLife(*Glue, CrackLife);
    if (CrackLife == 0) heal();
    return CrackLife;
}

void DentistCaries::Activate(bool useLight) {
    ToothTarget::Activate();
    // The drill and the spoon pass false, the light true.
    canUseLight = useLight;
}

int DentistCaries::reduceDirtyLife() {
    if (hasDirtyFiished) return 0;
    showLife(*CleanSprite, ++DirtyLife);
    if (DirtyLife >= kFullLife) {
        hasDirtyFiished = true;
        DirtySprite->setActive(false);
        finishStage();
    }
    return DirtyLife;
}

int DentistCaries::DoFill() {
    if (++FillCount < kSpoonfuls) {
        // The first two spoonfuls show at 0.3 and 0.6; the third makes the filling solid.
        setAlpha(*FullSprite, FillCount * kAlphaPerSpoonful);
    } else {
        setAlpha(*FullSprite, 1);
        CleanSprite->setEnabled(false);
        finishStage();
    }
    return FillCount;
}

int DentistCaries::reduceFinalLife() {
    if (!canUseLight) return 0;
    // Falls by 2 a touch: 45 touches lead from 100 to 10, and the 46th cures.
    FinalLife = FinalLife - 1 > kFaintLife ? FinalLife - 2 : 0;
    showLife(*FullSprite, FinalLife);
    if (FinalLife == 0) heal();
    return FinalLife;
}

}  // namespace playnest::dentist
