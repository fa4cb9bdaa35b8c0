#pragma once

#include <array>

#include "engine/Engine.h"

namespace playnest::burgers {

/// The ingredients by their index, each named like its pictures.
inline constexpr std::array kFoods{"lettuce", "bacon",    "cheese",    "tomato", "egg",     "avocado", "pickle",
                                   "onion",   "mushroom", "pineapple", "pepper", "ketchup", "mustard"};
inline constexpr int kFoodCount = kFoods.size();

/// The first ingredient of each tray step, and the end of the last step.
inline constexpr std::array kStepStarts{0, 3, 6, 9, 11, kFoodCount};
inline constexpr int kSauceStep = 4;

/// A number for each ingredient.
using FoodCounts = std::array<int, kFoodCount>;

/// Draws an order of seven ingredients, a fixed number from each tray.
class BurgersRecipe : public Component {
public:
    void created() override;
    /// 1 for what is ordered, 0 for the rest.
    FoodCounts GenerateRecipe();

private:
    void deal(std::vector<int>& row, int firstIndex);

    FoodCounts recipe{};
    std::vector<int> firstRow{0, 1}, secondRow{0, 1, 0}, thirdRow{1, 1, 0}, forthRow{1, 0}, fifthRow{1, 0};
};

/// The Next button of the card and of the trays. It answers once each time that it is shown.
class BurgersNext : public Component {
public:
    bool btnClicked = false;
    Event<> onBtnClicked;

    void activated() override;
    void pressed() override;
    void released() override;
};

/// One ingredient on the order card.
class BurgersMenuItem : public Component {
public:
    Ref<Object> background, picture, menuCheck, menuWrong;
    Ref<AudioSource> audioSource;

    void created() override { DeactivateItem(); }
    void DeactivateItem();
    /// Lights up and gets its check, after a delay.
    void ActivateItem(float delay);
    /// Lights up without a check.
    void ActiveItem();
    void RightItem(float delay);
    void WrongItem(float delay);

private:
    Tween growMark(Object& mark, float delay);
    void announce(const char* sound);
};

/// The order card: it shows the recipe first, and marks the burger against it at the end.
class BurgersMenu : public Component {
public:
    static constexpr float kHiddenX = -6;

    std::array<Ref<BurgersMenuItem>, kFoodCount> menuItems;
    Ref<BurgersNext> nextBtn;
    Ref<AudioSource> audioSource;
    Event<> onMenuGone;

    void start() override { nextBtn->onBtnClicked.subscribe(this, &BurgersMenu::GoToOven); }
    void ActivateItems(const FoodCounts& recipe);
    /// Marks what is on the burger. True if that is all that was ordered, and nothing else.
    bool CompareRecipe(const FoodCounts& recipe, const FoodCounts& result);
    /// The number of marks, which appear a second apart.
    int GetWaitTime() const { return waitTime; }
    void HideMenu(bool dispatch) { run(slideOut(dispatch)); }

private:
    void GoToOven() { HideMenu(true); }
    Sequence WaitToShowNextButton();
    Sequence slideOut(bool dispatch);

    int waitTime = 0;
};

}  // namespace playnest::burgers
