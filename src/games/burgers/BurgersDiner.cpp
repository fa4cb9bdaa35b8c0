/*
 * Moves the diner between its close view for ordering and its far view for cooking, and plays the
 * opening that leads into the game. The table and customer shrink and shift for the cooking, and
 * the table can return. The background lights both lamps after one second, fades the dark overlay
 * and calls StartGame 1.5 seconds later.
 */
#include "games/burgers/BurgersDiner.h"

#include "games/burgers/BurgersGame.h"
#include "kit/effects/Effects.h"

namespace playnest::burgers {
namespace {

constexpr float kFarTableY = 0.5f;
constexpr float kFarDinoY = 1;
constexpr float kFarDinoScale = 0.75f;
constexpr float kSecondsBetweenEatingEffects = 0.5f;

}  // namespace

void BurgersTable::MoveTable() {
    tween(placeSetting).opacity(0, 0.3f);
    tween().scale(finalScale, 1).ease(Ease::OutExpo);
    tween().moveY(kFarTableY, 0.75f).ease(Ease::OutExpo);
}

void BurgersTable::MoveTableBack() {
    tween(placeSetting).opacity(1, 0.5f);
    tween().scale(initScale, 0.5f);
    tween().moveY(initPosY, 0.5f);
}

void BurgersPlayer::update() {
    if (input::firstTouch()) {
        figure->lookAt(input::pointerInWorld());
    } else {
        figure->lookAhead();
    }
}

void BurgersPlayer::PlayerEat() {
    figure->setFace(DinoFace::Happy);
    figure->play(DinoClip::Eat, DinoClip::Cheer);
    ShowEatingEffects();
}

void BurgersPlayer::ShowEatingEffects() {
    // The effects start half a second apart: the first at once, the third after one second.
    for (int index = 0; const Ref<Object>& effect : eatingEffects) {
        after(index++ * kSecondsBetweenEatingEffects, [effect] { replayEffect(effect); });
    }
}

void BurgersPlayer::MoveDinoUpAndScale() {
    tween().scale(kFarDinoScale, 1).ease(Ease::OutExpo);
    tween().moveY(kFarDinoY, 1).ease(Ease::OutExpo).then([this] { PlayerWaiting(); });
}

void BurgersLamp::created() {
    // The light grows to the lamp's own scale, not to the one it had itself before being hidden.
    initScale = scale();
    lampLight->setScale(0);
}

void BurgersLamp::StartLight() {
    replayEffect(lightEffect);
    tween(lampLight).scale(initScale, 0.5f).ease(Ease::OutBack);
}

Sequence BurgersBackground::WaitBeforeLight() {
    co_await seconds(1);
    audioSource->playOneShot("burgers/lights-on");
    lamp1->StartLight();
    lamp2->StartLight();
    tween(overlay).fade(0, 0.5f).then([this] { overlay->setActive(false); });
    run(WaitBeforeGameStarts());
}

Sequence BurgersBackground::WaitBeforeGameStarts() {
    co_await seconds(1.5f);
    game->StartGame();
}

void BurgerCamera::start() {
    if (screen::isSquarer()) mainCamera().size = kSquarerSize;
}

}  // namespace playnest::burgers
