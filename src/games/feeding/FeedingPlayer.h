#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::feeding {

/// The hungry dinosaur.
class FeedingPlayer : public Component {
public:
    Ref<Dino> dino;
    /// Takes the name of the wanted food.
    Ref<Object> mouthCollider;
    std::vector<Ref<Object>> eatingEffects;

    void PlayerWaiting() { dino->animator().setTrigger("onWaiting"); }
    void PlayerWrong() { dino->animator().setTrigger("onWrong"); }
    void PlayerRight();
    /// Opens wide, until the next reaction.
    void PlayerMouth() { dino->animator().play("OpenWide"); }
    void PlayerMouthBack();
    void LookAt(Vec2 point) { dino->lookAt(point); }

private:
    void ShowEatingEffects();
};

/// The patch of paint in the bubble.
class FeedingColor : public Component {
public:
    void ChangeColor(Color newColor) { get<Sprite>()->setSkin(newColor); }
};

/// The thought bubble, which shows the wanted food's colour or its silhouette.
class FeedingBubble : public Component {
public:
    Template foodPrefab, colorPrefab;
    Ref<Sprite> picture;
    Ref<Object> bubblePosition;
    Ref<AudioSource> audioSource;
    /// What it shows.
    Ref<Object> bubbleFood;

    void SetBubbleColor(std::string_view colorName);
    void SetBubbleFood(std::string_view foodName);
    void ResetBubbleFood();

    void start() override { picture->setEnabled(false); }

private:
    void turnIn(Object& content);
};

}  // namespace playnest::feeding
