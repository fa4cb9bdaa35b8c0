#pragma once

#include "games/burgers/BurgersDiner.h"
#include "games/burgers/BurgersFood.h"
#include "games/burgers/BurgersMenu.h"
#include "kit/ui/HintHand.h"

namespace playnest::burgers {

/// The assembly: five trays pass by, one for each press of Next, and then the top bun closes the burger.
class BurgersPlate : public Component {
public:
    static constexpr float finalMeatYPos = -2.9f;

    std::array<Template, kFoodCount> foodPrefabs;
    /// Where the slots stand, on a tray of three and on a tray of two.
    std::vector<Vec2> platePos, platePos2;
    /// Carries the buns and the patty.
    Ref<Object> burger;
    Ref<Object> bunTop, bunBottom, dish, stars;
    Ref<BurgersPlatesMeat> meat;
    Ref<BurgersNext> nextBtn;
    Ref<BurgerCamera> mainCam;
    /// Shows the drag on the first tray, until something has been put on the patty.
    Ref<HintHand> hand;
    Ref<AudioSource> audioSource;
    Event<int> onFoodAddedOnPlate, onFoodRemovedFromPlate;
    Event<> onPlatesCompleted;

    int currentStep = 0;

    void created() override { nextBtnXPos = nextBtn->x(); }
    void start() override;
    void EatBurger();

private:
    const std::vector<Vec2>& markers() const;
    std::array<Object*, 3> parts() const { return {bunBottom, bunTop, &meat->object()}; }
    void DispatchFoodAdded(int foodIndex);
    void ShowPlates();
    void slideIn(int slot);
    void showNextButton();
    Sequence WaitBeforeSetPositions();
    void ShowNextPlates();
    Sequence WaitBeforeShowNextFood();
    Sequence WaitBeforeCompleteBurger();
    Sequence handOver();

    std::vector<Ref<BurgersPlatePrefab>> plateFoods;
    float nextBtnXPos = 0;
};

}  // namespace playnest::burgers
