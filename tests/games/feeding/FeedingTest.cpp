/*
 * Feeds the dinosaur by dragging foods to its mouth, and checks the choice of foods, refusals,
 * prompts, the helping hand and the end of the meal. The fixture opens the game and waits until
 * foods can be dragged; `wanted` and `unwanted` then pick one by the game's `rightIndex`, and
 * `pixelOf` turns its place into a point to touch. The menu test needs no running game and calls
 * the choosing functions directly.
 */
#include "AppTest.h"
#include "games/feeding/FeedingGame.h"
#include "kit/Shuffle.h"
#include "platform/Settings.h"

namespace playnest::feeding {
namespace {

struct Feeding : AppTest {
    void open() {
        app.open("Feeding");
        game = findFirst<FeedingGame>();
    }

    void waitFor(int place) {
        ASSERT_TRUE(
            app.waitUntil([&] { return game->possibleFoods[place] && game->possibleFoods[place]->canDrag; }, 8));
    }

    void openLaidTable() {
        open();
        // Foods arrive from the left, so once the last place can be dragged the others are there
        // too.
        waitFor(kTablePlaces - 1);
    }

    bool handShows() {
        return app.waitUntil([&] { return game->hand->active(); }, 6);
    }

    int promptsIn(float seconds) {
        // Reading the sounds discards those played earlier, so only prompts from the wait are
        // counted.
        app.sounds();
        app.wait(seconds);
        return std::ranges::count_if(app.sounds(), [](const auto& name) { return name.starts_with("feeding/hungry"); });
    }

    static Vec2 pixelOf(NodeArg node) { return mainCamera().worldToScreen(node->position()); }
    Vec2 mouth() const { return pixelOf(game->player->mouthCollider); }
    FeedingFood& wanted() const { return *game->possibleFoods[game->rightIndex]; }
    // The next place, wrapping round: with three places and the wanted food at 2, this is the food
    // at 0.
    FeedingFood& unwanted() const { return *game->possibleFoods[(game->rightIndex + 1) % kTablePlaces]; }

    Ref<FeedingGame> game;
};

TEST(FeedingMenu, OnlyTheWantedFoodAnswersARequest) {
    std::vector<std::string> foods = allFoods();
    for (const std::string& food : allFoods()) {
        const std::string_view color = GetColorFood(spriteNameOf(food));
        EXPECT_NE(GetColorCode(color), kBlack) << food;
        // The order is shuffled, so one round could pass by luck.
        for (int round = 0; round < 20; ++round) {
            const auto choices = choicesFor(food, ShuffleHelper::shuffle(foods), true);
            EXPECT_NE(choices[1], choices[2]);
            for (const int other : {1, 2}) EXPECT_NE(GetColorFood(spriteNameOf(choices[other])), color);
        }
    }
    // Without the colour rule the list's order decides: the wanted food, then the next two, and
    // milk is left over.
    const std::array<std::string, kTablePlaces> byShape{"tomato", "strawberry", "pear"};
    EXPECT_EQ(choicesFor("tomato", {"tomato", "strawberry", "pear", "milk"}, false), byShape);
}

TEST_F(Feeding, AWrongFoodOrAMissedMouthSendsTheFoodBack) {
    openLaidTable();
    for (const auto& [food, to] : {std::pair{&unwanted(), mouth()}, std::pair{&wanted(), Vec2(1000, 100)}}) {
        const Vec2 home = food->position();
        app.drag(pixelOf(food), to);
        app.wait(0.5f);
        EXPECT_TRUE(game->player->dino->playing(DinoClip::HeadShake));
        EXPECT_LT(glm::distance(food->position(), home), 0.01f);
        EXPECT_TRUE(food->canDrag);
    }
    EXPECT_EQ(game->currentFood, 0);
}

TEST_F(Feeding, AFoodFlickedIntoTheMouthIsEaten) {
    openLaidTable();
    app.down(pixelOf(wanted()));
    // One jump straight to the mouth and an immediate release, with no time in between.
    app.move(mouth());
    app.up();
    app.wait(1);
    EXPECT_EQ(game->currentFood, 1);
}

TEST_F(Feeding, NoFoodCanBeGrabbedFromTheWinningReleaseOn) {
    // The leftmost food arrives first, so it can be eaten while the others are still coming.
    do {
        open();
        waitFor(0);
    } while (game->rightIndex != 0);
    // A copy of the references, which turn empty as the foods go; the loop below ends when the
    // last one has.
    const auto foods = game->possibleFoods;
    app.drag(pixelOf(wanted()), mouth(), 0.2f);
    while (foods.back()) {
        for (const Ref<FeedingFood>& food : foods) {
            if (!food || !screen::rect().contains(pixelOf(food))) continue;
            app.down(pixelOf(food));
            ASSERT_FALSE(food && food->dragging);
            app.up();
        }
        app.frames(1);
    }
    EXPECT_EQ(game->currentFood, 1);
}

TEST_F(Feeding, ThePromptsStopWhileAFoodIsHeld) {
    openLaidTable();
    app.down(pixelOf(unwanted()));
    EXPECT_EQ(promptsIn(7), 0);
    app.up();
    EXPECT_GE(promptsIn(6.1f), 1);
}

TEST_F(Feeding, TheHandShowsOnceARunInTheFirstTwoRuns) {
    // This flag is static and outlives a game, so an earlier test may have set it.
    FeedingGame::hasHandShown = false;
    platform::settings().setInt("FeedingHandHelp", 2);
    open();
    EXPECT_FALSE(handShows());

    platform::settings().setInt("FeedingHandHelp", 0);
    open();
    ASSERT_TRUE(handShows());
    EXPECT_LT(glm::distance(game->hand->position(), wanted().position()), 0.2f);
    // The count still allows a second run, so here it is the flag that keeps the hand away.
    open();
    EXPECT_FALSE(handShows());
    EXPECT_EQ(platform::settings().getInt("FeedingHandHelp"), 1);
}

TEST_F(Feeding, TheFifteenthFoodEndsTheMeal) {
    open();
    EXPECT_EQ(app.autoplay(), Outcome::Won);
    EXPECT_EQ(game->currentFood, 15);
    EXPECT_TRUE(findAll<FeedingFood>().empty());
    EXPECT_TRUE(game->nextLevelEffect->effects.front()->activeSelf());
}

}  // namespace
}  // namespace playnest::feeding
