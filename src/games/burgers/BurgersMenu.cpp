/*
 * Draws the order and runs the card that shows it. The card lights the ordered items one by one,
 * then offers the Next button, whose click slides it away and raises onMenuGone. When the card is
 * back, CompareRecipe marks the same items, and its count of marks tells the game how long to
 * wait.
 */
#include "games/burgers/BurgersMenu.h"

#include "kit/Shuffle.h"

namespace playnest::burgers {
namespace {

constexpr int kAlwaysOrdered = 2;
constexpr float kPressedScale = 0.85f;
constexpr float kUnorderedOpacity = 0.4f;
constexpr float kSecondsBetweenItems = 0.5f;
constexpr float kReadingSeconds = 5;

}  // namespace

void BurgersRecipe::created() {
    if (rng::integer(0, 50) <= 24) forthRow = {0, 1};
}

// The first tray gives cheese and one other, the second one, the third two, the last two one each:
// 2 + 1 + 2 + 1 + 1 = 7. firstRow has only two entries, so dealing it leaves index 2 alone.
FoodCounts BurgersRecipe::GenerateRecipe() {
    deal(firstRow, kStepStarts[0]);
    recipe[kAlwaysOrdered] = 1;
    logging::debug("first");
    deal(secondRow, kStepStarts[1]);
    deal(thirdRow, kStepStarts[2]);
    deal(forthRow, kStepStarts[3]);
    deal(fifthRow, kStepStarts[4]);
    return recipe;
}

// Copies without a bounds check, so firstIndex plus the row's size must not pass kFoodCount. The
// last row just fits: 11 + 2 = 13.
void BurgersRecipe::deal(std::vector<int>& row, int firstIndex) {
    std::ranges::copy(ShuffleHelper::shuffle(row), recipe.begin() + firstIndex);
}

void BurgersNext::activated() {
    btnClicked = false;
    setScale(0);
    tween().scale(1, 0.3f).ease(Ease::OutBack);
}

void BurgersNext::pressed() {
    if (btnClicked) return;
    playSound("sfx/tap");
    tween().scale(kPressedScale, 0.08f);
}

void BurgersNext::released() {
    // The flag is set before the event goes out, so a second release does nothing until
    // activated() clears it.
    if (std::exchange(btnClicked, true)) return;
    tween().scale(1, 0.15f);
    onBtnClicked();
}

void BurgersMenuItem::DeactivateItem() {
    background->setActive(false);
    picture->setOpacity(kUnorderedOpacity);
    menuCheck->setScale(0);
}

void BurgersMenuItem::ActivateItem(float delay) {
    growMark(*menuCheck, delay).onStart([this] {
        ActiveItem();
        announce("burgers/check");
    });
}

void BurgersMenuItem::ActiveItem() {
    background->setActive(true);
    picture->setOpacity(1);
}

void BurgersMenuItem::RightItem(float delay) {
    growMark(*menuCheck, delay).onStart([this] { announce("burgers/check"); });
}

void BurgersMenuItem::WrongItem(float delay) {
    growMark(*menuWrong, delay).onStart([this] { announce("sfx/wrong"); });
}

Tween BurgersMenuItem::growMark(Object& mark, float delay) {
    return tween(mark).scale(1, 0.75f).delay(delay).ease(Ease::OutBack);
}

void BurgersMenuItem::announce(const char* sound) {
    audioSource->playOneShot(sound);
    // An item that wasn't ordered is still dimmed when it is marked wrong, so its picture is
    // brought up here.
    picture->setOpacity(1);
    tween(picture).punchScale(Vec2(0.35f), 0.5f, 2);
}

void BurgersMenu::ActivateItems(const FoodCounts& recipe) {
    int shown = 0;
    for (int i = 0; i < kFoodCount; ++i) {
        // Seven items start at 0.5 to 3.5 s, and the last check is grown at 4.25 s, before the
        // button comes at 5 s.
        if (recipe[i] == 1) menuItems[i]->ActivateItem(++shown * kSecondsBetweenItems);
    }
    run(WaitToShowNextButton());
}

Sequence BurgersMenu::WaitToShowNextButton() {
    co_await seconds(kReadingSeconds);
    audioSource->playOneShot("burgers/bell");
    nextBtn->setActive(true);
}

Sequence BurgersMenu::slideOut(bool dispatch) {
    audioSource->playOneShot("sfx/whoosh-out");
    co_await tween().moveX(kHiddenX, 0.5f).ease(Ease::InExpo);
    co_await seconds(0.5f);
    if (!dispatch) co_return;
    onMenuGone();
    nextBtn->setActive(false);
    // Dimmed again out of sight, so the marking starts from a blank card.
    for (const auto& item : menuItems) item->DeactivateItem();
}

bool BurgersMenu::CompareRecipe(const FoodCounts& recipe, const FoodCounts& result) {
    nextBtn->setActive(false);
    bool asOrdered = true;
    for (int i = 0; i < kFoodCount; ++i) {
        const bool ordered = recipe[i] == 1;
        const bool served = result[i] >= 1;
        if (ordered) menuItems[i]->ActiveItem();
        if (served && ordered) menuItems[i]->RightItem(waitTime++);
        if (served && !ordered) menuItems[i]->WrongItem(waitTime++);
        // An ordered item that is missing lights up without a mark but still spoils the verdict.
        // Doubles don't.
        if (served != ordered) asOrdered = false;
    }
    return asOrdered;
}

}  // namespace playnest::burgers
