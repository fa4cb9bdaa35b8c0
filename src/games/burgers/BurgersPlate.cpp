/*
 * Runs the burger's assembly as a chain in which the end of one tween or wait starts the next. The
 * patty's landing brings in the first tray, and a press of Next sends a tray out and leads either
 * to the next step or, after the sauce, to the closing bun and the handover. plateFoods holds the
 * slots of the present tray in the order of markers(), and currentStep chooses both those markers
 * and the foods, so it changes only once the old slots are destroyed.
 */
#include "games/burgers/BurgersPlate.h"

#include "kit/effects/Effects.h"

namespace playnest::burgers {
namespace {

constexpr int kFirstStepOfTwo = 3;
// A slot starts this far to the left of its marker, and leaves to the same side.
constexpr float kSlotTravel = 7;
constexpr float kSquarerNextShift = 0.5f;
constexpr float kBunAbovePile = 0.12f;
constexpr float kBunDropHeight = 2;
constexpr float kLiftHeight = 2;

/// The lifted burger goes into the customer's hands, clear of its face, and from there to its mouth.
constexpr float kServedScale = 0.75f;
constexpr float kInHandsY = -1.75f;
constexpr float kBiteScale = 0.55f;
constexpr float kAtMouthY = -0.25f;

}  // namespace

void BurgersPlate::start() {
    nextBtn->onBtnClicked.subscribe(this, &BurgersPlate::ShowNextPlates);
    meat->onFoodAddedOnPlate.subscribe(this, &BurgersPlate::DispatchFoodAdded);
    meat->onFoodRemovedFromPlate.subscribe(this, [this](int foodIndex) { onFoodRemovedFromPlate(foodIndex); });
    audioSource->playOneShot("burgers/meat-fall");
    tween(meat).moveY(finalMeatYPos, 1).ease(Ease::OutBounce).then([this] { ShowPlates(); });
}

void BurgersPlate::DispatchFoodAdded(int foodIndex) {
    hand->setActive(false);
    onFoodAddedOnPlate(foodIndex);
}

const std::vector<Vec2>& BurgersPlate::markers() const {
    return currentStep < kFirstStepOfTwo ? platePos : platePos2;
}

void BurgersPlate::ShowPlates() {
    plateFoods.clear();
    logging::debug("{}len", markers().size());
    int startIndex = kStepStarts[currentStep];
    for (const Vec2 marker : markers()) {
        // Foods are taken in a row from the step's first one, so a step needs as many markers as
        // it has foods; one marker more would bring in a food of the next step.
        auto& slot = instantiate<BurgersPlatePrefab>(foodPrefabs[startIndex], this, marker - Vec2(kSlotTravel, 0));
        slot.SetFoodIndex(startIndex++);
        if (currentStep == kSauceStep) slot.SetBottle();
        plateFoods.push_back(slot);
        slideIn(plateFoods.size() - 1);
    }
    run("WaitBeforeSetPositions", WaitBeforeSetPositions());
}

void BurgersPlate::slideIn(int slot) {
    // The rightmost index comes first: on a tray of three, slots 2, 1 and 0 start after 0.5, 1 and
    // 1.5 seconds, and the last lands at 2.
    tween(plateFoods[slot])
        .moveX(markers()[slot].x, 0.5f)
        .delay((3 - slot) * 0.5f)
        .ease(Ease::OutQuart)
        .onStart([this] { audioSource->playOneShot("burgers/tray-in"); })
        .then([this] { showNextButton(); });
}

void BurgersPlate::showNextButton() {
    nextBtn->setActive(true);
    // Every landing slot comes through here, so the shift is added to the stored position and
    // cannot add up.
    if (mainCam->GetCameraSize() == BurgerCamera::kSquarerSize) nextBtn->setX(nextBtnXPos + kSquarerNextShift);
}

Sequence BurgersPlate::WaitBeforeSetPositions() {
    co_await seconds(2);
    for (const auto& slot : plateFoods) slot->SetInitPosition();
    // The last slot of the first tray holds what every recipe orders.
    if (currentStep == 0) hand->drag(platePos.back(), meat->position()).setActive(true);
}

void BurgersPlate::ShowNextPlates() {
    nextBtn->setActive(false);
    hand->setActive(false);
    // Next shows as soon as one slot has landed, so it can be pressed before the 2 seconds are
    // over; the wait must not go on to set places for slots that are leaving.
    stop("WaitBeforeSetPositions");
    meat->DeactivateChildren();
    for (int i = 0; const auto& slot : plateFoods) {
        slot->endTurn();
        killTweens(slot);  // A slot that is still to arrive would show the button again.
        tween(slot).moveX(markers()[i].x - kSlotTravel, 0.5f).delay(i * 0.25f).ease(Ease::OutQuart).onStart([this] {
            audioSource->playOneShot("burgers/tray-out");
        });
        ++i;
    }
    run(currentStep < kSauceStep ? WaitBeforeShowNextFood() : WaitBeforeCompleteBurger());
}

Sequence BurgersPlate::WaitBeforeShowNextFood() {
    // The third slot leaves after 0.5 seconds and travels for 0.5, so a full tray is out by now.
    co_await seconds(1);
    for (const auto& slot : plateFoods) slot->destroy();
    ++currentStep;
    ShowPlates();
}

Sequence BurgersPlate::WaitBeforeCompleteBurger() {
    co_await seconds(2);
    // Measured only now, because the height of the pile depends on what was put on the patty.
    const float bunY = meat->top().y + kBunAbovePile;
    bunTop->setY(bunY + kBunDropHeight).setActive(true);
    audioSource->playOneShot("sfx/pop");
    co_await tween(bunTop).moveY(bunY, 1).ease(Ease::OutCubic);
    replayEffect(stars);
    audioSource->playOneShot("burgers/done");
    co_await seconds(2);
    audioSource->playOneShot("sfx/whoosh-in");
    tween(dish).opacity(0, 0.5f);
    for (Object* part : parts()) tween(part).moveY(part->y() + kLiftHeight, 0.5f).ease(Ease::OutExpo);
    co_await seconds(0.5f);
    onPlatesCompleted();
    run(handOver());
}

Sequence BurgersPlate::handOver() {
    tween(burger).scale(kServedScale, 0.5f);
    co_await tween(burger).moveLocalY(kInHandsY, 0.5f);
    // The burger rests in the hands for 0.7 seconds and then takes 0.3 to reach the mouth,
    // shrinking on the way.
    tween(burger).moveLocalY(kAtMouthY, 0.3f).delay(0.7f).ease(Ease::InBack);
    tween(burger).scale(kBiteScale, 0.3f).delay(0.7f).ease(Ease::InBack);
}

void BurgersPlate::EatBurger() {
    for (Object* part : parts()) tween(part).scale(0, 0.25f).ease(Ease::OutBack);
    after(0.25f, [this] { audioSource->playOneShot("burgers/munch"); });
}

}  // namespace playnest::burgers
