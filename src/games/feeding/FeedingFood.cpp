/*
 * Takes a food from its arrival on the table, through being held and let go, to being eaten or
 * sent home. Its collider is off until SetInitPosition. From then on the trigger callbacks keep
 * collidedObj up to date, and a drop starts BackToInit, which reads it to choose between EatFood
 * and goBackToInit. The owner follows along through the events.
 */
#include "games/feeding/FeedingFood.h"

namespace playnest::feeding {
namespace {

constexpr int kHeldOrder = 100;
constexpr float kHeldScale = 1.15f;
constexpr float kLiftSeconds = 0.2f;
/// Contacts are reported a step late, so a quick drop gets this long to find the mouth.
constexpr float kGraceSeconds = 0.05f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kSwallowSeconds = 0.5f;

}  // namespace

void FeedingFood::created() {
    collider->setEnabled(false);
    shadow->setActive(false);
}

void FeedingFood::Init(const std::string& spriteName) {
    foodName = spriteName;
    foodGraphic->setSprite("feeding/" + spriteName);
}

void FeedingFood::SetInitPosition() {
    // The tween that brings the food in still ends here after Deactivate, so without this return
    // the collider would come back on.
    if (deactivated_) return;
    settleHere();
    collider->setEnabled(true);
    shadow->setActive(true);
}

void FeedingFood::Deactivate() {
    deactivated_ = true;
    if (dragging) {
        letGo();
        // Ends the drag for the listeners too, which would otherwise go on as if a food were held.
        OnFoodMovedCompleted();
        flyHome(kReturnSeconds);
    }
    disableDrag();
    collider->setEnabled(false);
}

void FeedingFood::triggerBegan(Collider& other) {
    if (other.name() == foodName) collidedObj = other.object();
}

void FeedingFood::triggerEnded(Collider& other) {
    if (other.name() == foodName) collidedObj = nullptr;
}

void FeedingFood::pickedUp() {
    shadow->setActive(false);
    foodGraphic->order = kHeldOrder;
    tween(foodGraphic).scale(kHeldScale, kLiftSeconds).ease(Ease::OutBack);
    audioSource->playOneShot("sfx/pick-up");
    OnFoodMoved();
}

void FeedingFood::dropped() {
    OnFoodMovedCompleted();
    run(BackToInit());
}

Sequence FeedingFood::BackToInit() {
    // A contact already known skips the wait; otherwise collidedObj is read again after it, since
    // triggerBegan may have run meanwhile.
    if (!collidedObj) co_await seconds(kGraceSeconds);
    if (collidedObj) {
        EatFood(collidedObj->position());
    } else {
        goBackToInit();
    }
}

void FeedingFood::goBackToInit() {
    OnFoodWrong();
    flyHome(kReturnSeconds);
}

void FeedingFood::arrivedHome() {
    foodGraphic->order = kTableOrder;
    tween(foodGraphic).scale(1, kLiftSeconds);
    shadow->setActive(true);
}

void FeedingFood::EatFood(Vec2 finalPos) {
    audioSource->playOneShot("feeding/right");
    OnFoodAccepted();
    tween().move(finalPos, kSwallowSeconds);
    tween().scale(0, kSwallowSeconds).ease(Ease::OutExpo).then([this] { OnFoodEaten(); });
}

}  // namespace playnest::feeding
