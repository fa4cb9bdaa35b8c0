/*
 * Plays rounds of asking for a food, serving three and waiting for the right one. SetFood picks
 * the request, and GetThreePossibleFoods shows it in the bubble, names the mouth after it and lays
 * the table. The events of the served foods drive the rest: a drag opens the mouth, an accepted
 * food locks the table, and an eaten one clears it and then asks again or ends the game. Between
 * drags a looping sequence under the key kWaiting makes the dinosaur beg.
 */
#include "games/feeding/FeedingGame.h"

#include "kit/Shuffle.h"
#include "shell/services/GameSettings.h"

namespace playnest::feeding {
namespace {

constexpr float kFirstRequestDelay = 1;
constexpr float kNextRequestDelay = 2;
constexpr float kFireworksDelay = 2.5f;
constexpr float kEndPanelDelay = 6;

/// Foods come in from this far right, and leave as far left.
constexpr float kOffTableX = 5;
constexpr float kFoodInterval = 0.5f;
constexpr float kServeDelay = 1.5f;
constexpr float kServeSeconds = 1;
constexpr float kClearSeconds = 0.5f;

constexpr const char* kHandHelpKey = "FeedingHandHelp";
constexpr int kRunsWithHand = 2;
constexpr float kHandDelay = 3;
constexpr float kHandHoldSeconds = 0.8f;

constexpr const char* kWaiting = "WaitingActions";
constexpr int kShortestWait = 3;
constexpr int kLongestWait = 6;
constexpr std::array kDinoSounds{"feeding/hungry-1", "feeding/hungry-2", "feeding/hungry-3"};

}  // namespace

void FeedingGame::start() {
    after(kFirstRequestDelay, [this] { SetFood(); });
}

void FeedingGame::update() {
    if (dragging) player->LookAt(input::pointerInWorld());
}

void FeedingGame::SetFood() {
    // Shuffles foodTypes itself, and choicesFor later takes the other two foods from its front, so
    // they vary from round to round as well.
    const std::string food = rng::pick(ShuffleHelper::shuffle(foodTypes));
    gameMode = rng::integer(1, 10) > 4 ? "color" : "food";
    GetThreePossibleFoods(food);
}

void FeedingGame::GetThreePossibleFoods(const std::string& food) {
    const bool byColor = gameMode == "color";
    if (byColor) {
        bubbleFood->SetBubbleColor(GetColorFood(spriteNameOf(food)));
    } else {
        bubbleFood->SetBubbleFood(food);
    }
    // FeedingFood compares this name with its own on contact, so just the wanted food can be
    // accepted, also when the request is a colour.
    player->mouthCollider->setName(spriteNameOf(food));

    auto selectedFoods = choicesFor(food, foodTypes, byColor);
    // choicesFor puts the wanted food first, so without this it would stand in the left place each
    // time.
    ShuffleHelper::shuffle(selectedFoods);
    for (int place = 0; place < kTablePlaces; ++place) {
        serve(place, selectedFoods[place]);
        if (selectedFoods[place] == food) rightIndex = place;
    }
    offerHand();
    restart(kWaiting, WaitingActions());
}

void FeedingGame::serve(int place, const std::string& name) {
    auto& food = instantiate<FeedingFood>(foodPrefab, this, Vec2{kOffTableX, tablePositions[place].y});
    possibleFoods[place] = food;
    food.Init(spriteNameOf(name));
    food.setAngle(180);
    food.OnFoodMoved.subscribe(this, &FeedingGame::OnFoodMoved);
    food.OnFoodMovedCompleted.subscribe(this, &FeedingGame::OnFoodMovedCompleted);
    food.OnFoodWrong.subscribe(this, &FeedingGame::OnFoodWrong);
    food.OnFoodAccepted.subscribe(this, &FeedingGame::OnFoodAccepted);
    food.OnFoodEaten.subscribe(this, &FeedingGame::OnFoodComplete);

    // Places 0, 1 and 2 start after 1.5, 2 and 2.5 seconds, so the last food arrives at 3.5.
    const float delay = kServeDelay + place * kFoodInterval;
    tween(food).moveX(tablePositions[place].x, kServeSeconds).ease(Ease::OutExpo).delay(delay);
    // Has the same delay and length as the slide, so the food has reached its place when
    // SetInitPosition runs.
    tween(food)
        .rotate(0, kServeSeconds)
        .ease(Ease::OutExpo)
        .delay(delay)
        .onStart([this] { audioSource->playOneShot("feeding/food-come"); })
        .then([&food] { food.SetInitPosition(); });
}

void FeedingGame::clearTable() {
    for (int place = 0; place < kTablePlaces; ++place) {
        FeedingFood& food = *possibleFoods[place];
        // The foods leave after 0.5, 1 and 1.5 seconds, and the last is gone at 2, when
        // kNextRequestDelay ends too. The callbacks hold the food itself, as serve puts new ones
        // into possibleFoods.
        const float delay = (place + 1) * kFoodInterval;
        tween(food).moveX(-kOffTableX, kClearSeconds).ease(Ease::OutBack).delay(delay);
        tween(food)
            .rotate(270, kClearSeconds)
            .ease(Ease::OutBack)
            .delay(delay)
            .onStart([&food] { food.shadow->setActive(false); })
            .then([&food] { food.destroy(); });
    }
}

void FeedingGame::offerHand() {
    const int runsShown = gameSettings().getInt(kHandHelpKey);
    if (hasHandShown || runsShown >= kRunsWithHand) return;
    hasHandShown = true;
    gameSettings().setInt(kHandHelpKey, runsShown + 1);
    run(WaitBeforeHand());
}

Sequence FeedingGame::WaitBeforeHand() {
    co_await seconds(kHandDelay);
    hand->setPosition(possibleFoods[rightIndex]->position()).setActive(true);
    co_await tween(hand).move(player->mouthCollider->position(), 1).ease(Ease::OutBack).delay(1);
    co_await seconds(kHandHoldSeconds);
    hand->setActive(false);
}

Sequence FeedingGame::WaitingActions() {
    while (true) {
        co_await seconds(rng::integer(kShortestWait, kLongestWait + 1));
        audioSource->playOneShot(rng::pick(kDinoSounds));
        player->PlayerWaiting();
    }
}

void FeedingGame::OnFoodMoved() {
    stop(kWaiting);
    dragging = true;
    player->PlayerMouth();
}

void FeedingGame::OnFoodMovedCompleted() {
    dragging = false;
    player->PlayerMouthBack();
    restart(kWaiting, WaitingActions());
}

void FeedingGame::OnFoodWrong() {
    audioSource->playOneShot("feeding/wrong");
    audioSource->playOneShot("feeding/tail");
    player->PlayerWrong();
}

// The table is about to be cleared, so nothing on it may be in a hand by then.
void FeedingGame::OnFoodAccepted() {
    for (const Ref<FeedingFood>& food : possibleFoods) {
        food->Deactivate();
        // Another food may have been dropped just before and still be in its grace time; it then
        // flies home without the sounds and the reaction to a wrong one.
        food->OnFoodWrong.unsubscribe(this);
    }
    // Comes after the loop, because the drop, and Deactivate on a food in the hand, raise
    // OnFoodMovedCompleted, which closes the mouth.
    player->PlayerMouth();
}

void FeedingGame::OnFoodComplete() {
    ++currentFood;
    stop(kWaiting);
    player->PlayerRight();
    audioSource->playOneShot("feeding/eating");
    clearTable();
    bubbleFood->ResetBubbleFood();
    // The cast keeps the fraction: 3 of 15 gives 0.2, where whole numbers would give 0.
    ProgressBar->setProgress(static_cast<float>(currentFood) / maxFoods);

    if (currentFood < maxFoods) {
        after(kNextRequestDelay, [this] { SetFood(); });
    } else if (decide(Outcome::Won)) {
        // Both sequences count from now: the fireworks start after 2.5 seconds and the panel
        // follows at 6.
        run(WaitBeforeFireworks());
        run(ShowEndPanel());
    }
}

Sequence FeedingGame::WaitBeforeFireworks() {
    co_await seconds(kFireworksDelay);
    audioSource->playOneShot("sfx/applause");
    nextLevelEffect->NextLevelEffects();
    player->dino->play(DinoClip::Dance);
}

Sequence FeedingGame::ShowEndPanel() {
    noteOutcome();
    co_await seconds(kEndPanelDelay);
    addCoins();
    showWinPanel(3);
}

}  // namespace playnest::feeding
