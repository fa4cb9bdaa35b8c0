/*
 * Plays the dinosaur's reactions to eating and turns the thought bubble in and out. A request
 * makes a swatch or a blackened food as the bubble's content and passes it to turnIn, which keeps
 * it in bubbleFood. ResetBubbleFood destroys that content, so a request needs its reset before the
 * next one.
 */
#include "games/feeding/FeedingPlayer.h"

#include "games/feeding/FeedingFood.h"
#include "games/feeding/FeedingMenu.h"
#include "kit/effects/Effects.h"

namespace playnest::feeding {
namespace {

constexpr float kEffectInterval = 0.5f;

constexpr float kBubbleScale = 0.5f;
constexpr float kSilhouetteScale = 1.5f;
constexpr float kBubbleDelay = 1;
constexpr float kTurnInSeconds = 1;
constexpr float kPopSeconds = 0.5f;

}  // namespace

void FeedingPlayer::PlayerRight() {
    dino->animator().setTrigger("onRight");
    ShowEatingEffects();
}

void FeedingPlayer::PlayerMouthBack() {
    dino->play(DinoClip::Idle);
    dino->lookAhead();
}

void FeedingPlayer::ShowEatingEffects() {
    for (int i = 0; const Ref<Object>& effect : eatingEffects) {
        // Three effects start at 0, 0.5 and 1 second. The callback takes its own copy of the
        // reference, as it may run after the loop has ended.
        after(kEffectInterval * i++, [effect] { replayEffect(effect); });
    }
}

void FeedingBubble::SetBubbleColor(std::string_view colorName) {
    auto& swatch = instantiate<FeedingColor>(colorPrefab, this, bubblePosition->position());
    swatch.ChangeColor(GetColorCode(colorName));
    turnIn(swatch.object());
}

void FeedingBubble::SetBubbleFood(std::string_view foodName) {
    // The silhouette never gets SetInitPosition, so its collider stays off.
    auto& food = instantiate<FeedingFood>(foodPrefab, this, bubblePosition->position());
    food.Init(spriteNameOf(foodName));
    food.MakeBlack();
    turnIn(food.setScale(kSilhouetteScale));
}

void FeedingBubble::turnIn(Object& content) {
    bubbleFood = content.setActive(false);
    setAngle(-179);
    tween().rotate(0, kTurnInSeconds).ease(Ease::OutBack).delay(kBubbleDelay).onStart([this] {
        picture->setEnabled(true);
        bubbleFood->setActive(true);
        audioSource->playOneShot("feeding/question-appear");
    });
    tween().scale(kBubbleScale, kPopSeconds).ease(Ease::OutBack).delay(kBubbleDelay);
}

void FeedingBubble::ResetBubbleFood() {
    bubbleFood->destroy();
    audioSource->playOneShot("feeding/question-disappear");
    tween().scale(0, kPopSeconds).ease(Ease::InBack);
    tween().rotate(180, kPopSeconds).ease(Ease::InBack).then([this] {
        // Back upright and at size for the next request, which is why the picture is hidden in the
        // same step.
        setAngle(0).setScale(kBubbleScale);
        picture->setEnabled(false);
    });
}

}  // namespace playnest::feeding
