#pragma once

#include "engine/Engine.h"
#include "kit/play/Draggable.h"

namespace playnest::burgers {

/// The patty on the plate, which the ingredients are dropped on. What lies on it becomes its child.
class BurgersPlatesMeat : public Component {
public:
    Event<int> onFoodAddedOnPlate, onFoodRemovedFromPlate;

    /// The middle of the top of the pile, in the world.
    Vec2 top() const;
    /// Adds a drop of sauce to the top of the pile, as near to `x` as the patty is wide.
    void addDrop(const Template& drop, float x);
    /// Fixes what lies on it.
    void DeactivateChildren();

private:
    std::vector<Ref<Object>> drops_;
};

/// One piece of an ingredient, or a bottle of sauce.
class BurgerFood : public Draggable {
public:
    static constexpr int kTrayOrder = 40;
    /// The drawing order of the next thing that goes on a patty.
    static inline int orderinLayer = 100;

    Ref<Sprite> graphic;
    /// For a bottle: its squirt, and one drop of its sauce.
    Ref<Object> bottleEffect;
    Template bottlePrefab;
    Ref<AudioSource> audioSource;

    int foodIndex = 0;
    bool isBottle = false;

    /// It was let go on the patty, and lies there.
    bool placed() const { return placed_; }
    void SetInitPosition() { settleHere(); }
    /// Its tray is leaving: it stays on the burger if it lies there, and otherwise goes with the tray.
    void endTurn();

    void created() override;
    void update() override;
    void triggerBegan(Collider& other) override;
    void triggerEnded(Collider& other) override;

private:
    void pickedUp() override;
    void dropped() override;
    void place();
    Sequence BackToInit();
    void startSquirting();
    void leavePatty();

    bool hasCollided = false;
    bool hasBottleCollided = false;
    Vec2 originalScale{1};
    Ref<Object> oldParent;
    Ref<BurgersPlatesMeat> collidedObject;

    bool placed_ = false;
    Vec2 placeInSlot_{0};
    Tween settling_;
};

/// One slot of a tray.
class BurgersPlatePrefab : public Component {
public:
    std::vector<Ref<BurgerFood>> foods;

    void SetFoodIndex(int foodIndex);
    void SetBottle();
    void SetInitPosition();
    /// For the pieces that are still in it.
    void endTurn();
};

}  // namespace playnest::burgers
