/*
 * Plays the burger game through taps and drags, from the menu card through the stove to the trays,
 * and checks what the game, oven and plates then hold. The fixture opens the scene afresh for each
 * test and keeps references to its main objects. Its helpers build on each other: the menu must be
 * sent away before the stove can be lit, and the patty flipped twice before pieces can be laid on
 * it. Most steps wait for a condition, while fixed waits serve where timing itself is tested.
 */
#include <numeric>

#include "AppTest.h"
#include "games/burgers/BurgersGame.h"

namespace playnest::burgers {
namespace {

using testing::Each;

// Index of the cheese in a FoodCounts, so {0, 0, 1} is a burger with one cheese and nothing else.
constexpr int kCheese = 2;

struct Burgers : AppTest {
    void SetUp() override {
        app.open("Burgers");
        game = findFirst<BurgersGame>();
        oven = game->oven;
        plates = game->plates;
    }

    // The ASSERT leaves only this helper, so after a timeout the test runs on with the failure
    // already recorded.
    void await(const std::function<bool()>& condition) { ASSERT_TRUE(app.waitUntil(condition, 60)); }

    void tapWhenShown(const char* button) {
        await([&] { return findObject(button); });
        app.wait(0.1f);
        app.tap(button);
    }

    void tapSwitch() { app.tapWorld(oven->knot->position()); }

    // Needs the menu card still to come or showing. The tap waits for the switch's collider,
    // because the switch cannot be pressed before that is enabled.
    void lightStove() {
        tapWhenShown("MenuNext");
        await([&] { return oven->knot->collider->enabled(); });
        tapSwitch();
        await([&] { return oven->isOn; });
    }

    // Waits for the spatula to become active again, so two calls in a row turn the patty once for
    // each side.
    void flip() {
        await([&] { return oven->spatula->isActive; });
        app.tapWorld(oven->spatula->position());
    }

    void cookPatty() {
        lightStove();
        flip();
        flip();
    }

    /// The piece, once its tray has settled.
    Ref<BurgerFood> piece(const char* name) {
        await([&] { return findObject(name) && findObject(name)->get<BurgerFood>()->canDrag; });
        return findObject(name)->get<BurgerFood>();
    }

    static Vec2 pixel(Vec2 point) { return mainCamera().worldToScreen(point); }

    void carry(const BurgerFood& food, Vec2 to) {
        app.drag(pixel(food.position()), pixel(to));
        app.wait(0.5f);
    }

    Ref<BurgersGame> game;
    Ref<BurgersOven> oven;
    Ref<BurgersPlate> plates;
};

TEST_F(Burgers, EveryRecipeTakesItsShareOfEachTrayAndAllIngredientsComeUp) {
    FoodCounts ordered{};
    for (int round = 0; round < 50; ++round) {
        const FoodCounts recipe = game->recipeGenerator->GenerateRecipe();
        // Both ends are included: sum(3, 5) adds entries 3, 4 and 5.
        const auto sum = [&](int from, int to) { return std::accumulate(&recipe[from], &recipe[to] + 1, 0); };
        // One piece from entries 0 and 1, always entry 2, one from 3 to 5, two from 6 to 8, one
        // from 9 and 10, and one from 11 and 12: seven in all.
        ASSERT_THAT((std::array{sum(0, 1), sum(2, 2), sum(3, 5), sum(6, 8), sum(9, 10), sum(11, 12)}),
                    testing::ElementsAre(1, 1, 1, 2, 1, 1));
        for (int i = 0; i < kFoodCount; ++i) ordered[i] += recipe[i];
    }
    EXPECT_THAT(ordered, Each(testing::Gt(0)));
}

TEST_F(Burgers, OnlyAllThatWasOrderedAndNothingElseIsPerfect) {
    // The order is {1, 0, 1}. Taking more of an ordered ingredient does no harm, but one that was
    // not ordered spoils the burger. The marks count the different ingredients used, right or
    // wrong, so {3, 0, 2} gives 2 and {1, 1, 1} gives 3.
    const struct {
        FoodCounts result;
        bool perfect;
        int marks;
    } cases[] = {
        {{1, 0, 1}, true, 2}, {{3, 0, 2}, true, 2}, {{1, 0, 0}, false, 1}, {{1, 1, 1}, false, 3}, {{}, false, 0}};
    for (const auto& [result, perfect, marks] : cases) {
        // Opens the scene again, so that each case is judged by a fresh menu.
        SetUp();
        EXPECT_EQ(game->menu->CompareRecipe({1, 0, 1}, result), perfect);
        EXPECT_EQ(game->menu->GetWaitTime(), marks);
    }
}

TEST_F(Burgers, TheOrderedBurgerIsPerfect) {
    ASSERT_EQ(app.autoplay(), Outcome::Won);
    EXPECT_TRUE(game->gameStatus);
    EXPECT_EQ(game->result, game->recipe);
}

TEST_F(Burgers, ASecondPressOnTheLeavingCardIsIgnored) {
    int gone = 0;
    game->menu->onMenuGone.subscribe(game, [&] { ++gone; });
    tapWhenShown("MenuNext");
    app.tap("MenuNext");
    app.wait(3);
    EXPECT_EQ(gone, 1);
}

TEST_F(Burgers, APattyLeftOnTheHeatBurnsAndALateSpatulaDoesNotSaveIt) {
    lightStove();
    app.wait(10.7f);
    flip();
    app.wait(1.1f);
    EXPECT_FALSE(game->isOver());
    // The burnt picture shows before the round is over, and the back key must not pause in the
    // time between.
    EXPECT_EQ(oven->meat->meatGraphic->spriteName(), "burgers/patty-burnt");
    app.wait(0.4f);
    app.back();
    EXPECT_FALSE(game->isPaused());
    app.wait(1);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(Burgers, TheClockRestsWhileTheStoveIsOffAndDoublesAfterAQuickOffAndOn) {
    lightStove();
    app.wait(1.3f);
    tapSwitch();
    app.tapWorld(oven->spatula->position());  // Too early.
    app.wait(20);
    ASSERT_EQ(oven->meatLive, 2);

    // Leaves the stove on after on, off and on. The count then climbs from 2 to 6 within 2.9
    // seconds.
    for (int press = 0; press < 3; ++press) {
        tapSwitch();
        app.wait(0.3f);
    }
    app.wait(2);
    EXPECT_EQ(oven->meatLive, 6);
}

TEST_F(Burgers, AFinishedPattyCannotBurn) {
    cookPatty();
    app.wait(0.6f);
    tapSwitch();
    app.wait(0.4f);
    tapSwitch();
    app.wait(20);
    EXPECT_TRUE(oven->knot->isOn);
    EXPECT_FALSE(game->isOver());
}

TEST_F(Burgers, APieceCountsWhileItLiesOnThePatty) {
    cookPatty();
    const Ref<BurgerFood> cheese = piece("cheese");
    const Vec2 home = cheese->position();
    const Vec2 patty = plates->meat->position();
    carry(*cheese, patty);
    EXPECT_EQ(game->result[kCheese], 1);
    carry(*cheese, patty);  // Lifting it loosens it, so it goes home.
    EXPECT_EQ(game->result[kCheese], 0);
    EXPECT_LT(glm::distance(cheese->position(), home), 0.01f);

    int removals = 0;
    plates->onFoodRemovedFromPlate.subscribe(game, [&](int) { ++removals; });
    carry(*cheese, {-2.6f, -3});  // Across the patty.
    EXPECT_GE(removals, 1);
    EXPECT_EQ(game->result[kCheese], 0);

    // Nothing waits between press, move and release, so the piece must count without having rested
    // on the patty first.
    app.down(pixel(home));
    app.move(pixel(patty));
    app.up();
    app.wait(0.2f);
    EXPECT_EQ(game->result[kCheese], 1) << "a flick";
}

TEST_F(Burgers, APieceFlickedOffThePattyGoesHome) {
    cookPatty();
    const Ref<BurgerFood> cheese = piece("cheese");
    const Vec2 home = cheese->position();
    app.down(pixel(home));
    app.move(pixel(plates->meat->position()));
    app.wait(0.1f);
    app.move(pixel({2.5f, 2}));
    app.up();
    app.wait(1);
    EXPECT_EQ(game->result[kCheese], 0);
    EXPECT_LT(glm::distance(cheese->position(), home), 0.01f);
}

TEST_F(Burgers, NextFixesWhatLiesOnThePattyAndTakesTheRestAway) {
    cookPatty();
    const Ref<BurgerFood> cheese = piece("cheese"), bacon = piece("bacon"), lettuce = piece("lettuce");
    carry(*cheese, plates->meat->position());
    carry(*bacon, plates->meat->position());
    app.tapWorld(bacon->position());  // It is loose, but has not left the patty yet.
    app.tap("PlatesNext");
    EXPECT_FALSE(lettuce->canDrag);
    app.wait(1.2f);
    // A Ref turns empty once its object is destroyed, so this holds only if both pieces are gone.
    EXPECT_FALSE(bacon || lettuce);
    carry(*cheese, {0, 2});
    EXPECT_EQ(game->result, (FoodCounts{0, 0, 1}));
}

TEST_F(Burgers, AHastyNextCountsOncePerTrayAndAnEmptyBurgerStillWins) {
    cookPatty();
    int completed = 0;
    plates->onPlatesCompleted.subscribe(game, [&] { ++completed; });
    for (int step = 0; step <= kSauceStep; ++step) {
        tapWhenShown("PlatesNext");
        ASSERT_EQ(plates->currentStep, step);
        // Running out of time is the pass here: the button must stay away for a while after a
        // press.
        EXPECT_FALSE(app.waitUntil([] { return findObject("PlatesNext"); }, 1.5f));
    }
    await([&] { return app.endPanel().has_value(); });
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    // Finishing wins the round whatever the burger holds; gameStatus tells whether it matched the
    // order.
    EXPECT_FALSE(game->gameStatus);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace playnest::burgers
