#pragma once

#include "kit/play/Draggable.h"

namespace playnest::feeding {

/// A food on the table, or its silhouette in the bubble. It is eaten if it is let go on something that has its name.
class FeedingFood : public Draggable {
public:
    static constexpr int kTableOrder = 20;

    Ref<Sprite> foodGraphic;
    Ref<Object> shadow;
    Ref<Collider> collider;
    Ref<AudioSource> audioSource;
    /// "food-pear"
    std::string foodName;

    Event<> OnFoodMoved, OnFoodMovedCompleted, OnFoodWrong;
    /// As it starts into the mouth, and once it is gone.
    Event<> OnFoodAccepted, OnFoodEaten;

    void Init(const std::string& spriteName);
    void MakeBlack() { foodGraphic->color = kBlack; }
    /// It has arrived on the table, and can be picked up.
    void SetInitPosition();
    /// For good, also if it is still on its way to the table.
    void Deactivate();

    void created() override;
    void triggerBegan(Collider& other) override;
    void triggerEnded(Collider& other) override;

private:
    void pickedUp() override;
    void dropped() override;
    void arrivedHome() override;
    Sequence BackToInit();
    void goBackToInit();
    void EatFood(Vec2 finalPos);

    /// The mouth, while this is the wanted food and touches it.
    Ref<Object> collidedObj;
    bool deactivated_ = false;
};

}  // namespace playnest::feeding
