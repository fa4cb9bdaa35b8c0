/*
 * Drives one round as a chain of timed sequences and events: the dinosaur arrives, the card shows
 * the order, the stove cooks the patty, the trays fill the burger, and the card returns to mark
 * it. Each stage hands over through an event subscribed in StartGame or by running the next
 * sequence. WaitBeforeMenuShown serves both visits of the card and picks its branch by
 * gameCompleted. The array result is kept up to date by the plate's events and compared with
 * recipe only at the end.
 */
#include "games/burgers/BurgersGame.h"

namespace playnest::burgers {
namespace {

constexpr float kOrderingY = -3;
constexpr float kEatingScale = 1.25f;
constexpr float kEatingDrop = 2.5f;
/// The card comes back below the customer's face.
constexpr float kVerdictMenuY = -2.7f;
constexpr int kUnmarkedMenuSeconds = 12;
constexpr int kSecondsAfterMarks = 2;

}  // namespace

void BurgersGame::created() {
    setUp();
    dino->setActive(false);
    // The resting x has to be read before the card is moved aside, since both visits slide back to
    // it.
    initMenuX = menu->x();
    menu->setX(BurgersMenu::kHiddenX);
}

void BurgersGame::StartGame() {
    run(ShowDino());
    menu->onMenuGone.subscribe(this, &BurgersGame::MoveDinoUp);
    plates->onPlatesCompleted.subscribe(this, &BurgersGame::ShowMenu);
    plates->onFoodAddedOnPlate.subscribe(this, &BurgersGame::AddItemToResult);
    plates->onFoodRemovedFromPlate.subscribe(this, &BurgersGame::RemoveItemFromResult);
    oven->onOvenCompleted.subscribe(this, &BurgersGame::HideOven);
    oven->onOvenBurned.subscribe(this, &BurgersGame::EndGameOneStar);
}

Sequence BurgersGame::ShowDino() {
    dino->setActive(true);
    co_await tween(dino).moveY(kOrderingY, 0.5f).ease(Ease::InSine);
    dino->PlayerFoodArrive();
    audioSource->playOneShot("voice/happy-1");
    run(WaitBeforeMenuShown());
}

Sequence BurgersGame::WaitBeforeMenuShown() {
    co_await seconds(3);
    audioSource->playOneShot("sfx/whoosh-in");
    co_await tween(menu).moveX(initMenuX, 0.5f).ease(Ease::OutBack);
    if (!gameCompleted) {
        menu->ActivateItems(recipe);
        co_return;
    }
    co_await seconds(1);
    gameStatus = menu->CompareRecipe(recipe, result);
    const int marks = menu->GetWaitTime();
    // The marks start one second apart, so seven of them start at 0 to 6 s, and the card stays for
    // 7 + 2 = 9 s. GetWaitTime counts only after CompareRecipe has run. An empty burger gets no
    // marks and uses the fixed time.
    run(WaitBeforeEndPanel(marks == 0 ? kUnmarkedMenuSeconds : marks + kSecondsAfterMarks));
}

void BurgersGame::MoveDinoUp() {
    table->MoveTable();
    dino->MoveDinoUpAndScale();
    after(0.5f, [this] { oven->ShowOven(); });
}

void BurgersGame::HideOven() {
    plates->setActive(true);
    oven->HideOven();
}

void BurgersGame::EndGameOneStar() {
    if (!decide(Outcome::Failed)) return;
    react(false);
    run(ShowEndPanel(1, 0));
}

void BurgersGame::AddItemToResult(int index) {
    ++result[index];
    react(recipe[index] == 1);
}

void BurgersGame::RemoveItemFromResult(int index) {
    result[index] = std::max(result[index] - 1, 0);
}

void BurgersGame::react(bool pleased) {
    audioSource->playOneShot(pleased ? "sfx/right" : "sfx/wrong");
    if (pleased) {
        dino->PlayerRight();
    } else {
        dino->PlayerWrong();
    }
}

void BurgersGame::ShowMenu() {
    gameCompleted = true;
    // The card is still off to the side here, so the change of height isn't seen; the next slide
    // moves only x.
    menu->setY(kVerdictMenuY);
    table->MoveTableBack();
    run(serve());
}

Sequence BurgersGame::serve() {
    // Not awaited, so the growing and the drop run together.
    tween(dino).scale(kEatingScale, 0.5f);
    co_await tween(dino).moveY(dino->y() - kEatingDrop, 0.5f);
    dino->PlayerMouth();
    co_await seconds(1);
    plates->EatBurger();
    dino->PlayerEat();
    run(WaitBeforeMenuShown());
}

Sequence BurgersGame::WaitBeforeEndPanel(int waitTime) {
    co_await seconds(waitTime);
    menu->HideMenu(false);
    run(WaitBeforeFinalGameStatus());
}

Sequence BurgersGame::WaitBeforeFinalGameStatus() {
    co_await seconds(1);
    if (!decide(Outcome::Won)) co_return;
    react(gameStatus);
    if (gameStatus) {
        FXGameEnd->setActive(true);
        after(1, [this] {
            audioSource->playOneShot("sfx/applause");
            dino->figure->play(DinoClip::Dance);
        });
    }
    // A wrong burger is still Outcome::Won, with one star; gameStatus only picks the stars and the
    // delay. The dance starts one second into the three-second wait.
    run(gameStatus ? ShowEndPanel(3, 3) : ShowEndPanel(2, 1));
}

Sequence BurgersGame::ShowEndPanel(float delay, int stars) {
    pauseActive = false;
    if (hasFailed()) co_return co_await closeLost(delay);
    co_await closeWon({.stars = stars, .beforePanel = delay});
}

}  // namespace playnest::burgers
