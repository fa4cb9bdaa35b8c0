#pragma once

#include "games/burgers/BurgersDiner.h"
#include "games/burgers/BurgersMenu.h"
#include "games/burgers/BurgersOven.h"
#include "games/burgers/BurgersPlate.h"
#include "shell/frame/GameFrame.h"

namespace playnest::burgers {

/// A dinosaur orders a burger, and the child cooks it and builds it. The very burger that was ordered wins three
/// stars and any other wins one; only a burnt patty loses.
class BurgersGame : public GameFrame {
public:
    Ref<BurgersPlayer> dino;
    Ref<BurgersTable> table;
    Ref<BurgersMenu> menu;
    Ref<BurgersOven> oven;
    Ref<BurgersPlate> plates;
    Ref<BurgersRecipe> recipeGenerator;

    FoodCounts recipe{};
    /// How often each ingredient is on the patty.
    FoodCounts result{};
    /// The verdict: true for three stars.
    bool gameStatus = false;

    void created() override;
    void start() override { recipe = recipeGenerator->GenerateRecipe(); }
    /// Once the lights are on.
    void StartGame();

private:
    Sequence ShowDino();
    Sequence WaitBeforeMenuShown();
    void MoveDinoUp();
    void HideOven();
    void EndGameOneStar();
    void AddItemToResult(int index);
    void RemoveItemFromResult(int index);
    void react(bool pleased);
    void ShowMenu();
    Sequence serve();
    Sequence WaitBeforeEndPanel(int waitTime);
    Sequence WaitBeforeFinalGameStatus();
    Sequence ShowEndPanel(float delay, int stars);

    float initMenuX = 0;
    /// The burger is finished, so the card comes to mark it.
    bool gameCompleted = false;
};

}  // namespace playnest::burgers
