// What every game must pass. These tests are built into each game's test program, and find it by its test player.

#include "AppTest.h"
#include "Toddler.h"
#include "drive/Player.h"
#include "engine/audio/AudioSystem.h"

namespace playnest {
namespace {

// A screen's height for a width of 540: 540 * 4 / 3 = 720, 540 * 16 / 9 = 960 and 540 * 19.5 / 9 =
// 1170. The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, hence "19_5x9".
struct Shape {
    const char* name;
    int height;
};
constexpr Shape kShapes[] = {{"4x3", 720}, {"16x9", 960}, {"19_5x9", 1170}};

const players::Entry& game() {
    return players::all().front();
}

// Games without levels are opened with no level at all, so that one call serves both kinds.
std::optional<int> levelOrNone(int level) {
    return game().levels > 0 ? std::optional(level) : std::nullopt;
}

using EveryGame = AppTest;

TEST_F(EveryGame, OpensFromItsCardAndPausesAndGoesHome) {
    const auto cards = GlobalMenuData().GetMenuItems();
    const auto card = std::ranges::find(cards, game().card, &MenuItemData::getSceneName);
    ASSERT_NE(card, cards.end());
    EXPECT_TRUE(assets::hasSprite("cards/" + card->getCardName()));

    const auto place = card - cards.begin();
    app.open("MainMenu");
    // Cards are counted from 0 and pages from 1, four cards to a page: card 5 is "GameButton-5" on
    // "pg-2".
    app.tap(fmt::format("pg-{}", place / 4 + 1));
    app.wait(1);
    app.tap(fmt::format("GameButton-{}", place));
    app.wait(1);
    ASSERT_EQ(scenes::activeName(), game().card);
    if (game().levels > 0) {
        EXPECT_TRUE(findObject(fmt::format("Level-{}", game().levels)));
        app.tap("Level-1");
    }
    app.autoplay(3);
    ASSERT_EQ(scenes::activeName(), game().scene);

    app.tap("PauseButton");
    app.wait(2);
    EXPECT_EQ(timeScale(), 0);
    app.tap("Home");
    app.wait(0.1f);
    EXPECT_EQ(scenes::activeName(), game().levels > 0 ? game().card : "MainMenu");
    // Pausing stopped the clock, and leaving must set it going again, or the next scene would
    // stand still.
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(EveryGame, PlaysAFirstStageForALevelThatDoesNotExist) {
    for (const int level : {-3, std::numeric_limits<int>::max()}) {
        app.open(game().scene, level);
        app.autoplay(5);
        EXPECT_EQ(scenes::activeName(), game().scene);
    }
}

TEST_F(EveryGame, IsHeardAndDoesNotClip) {
    audio::openLoopback();
    app.open(game().scene, levelOrNone(1));
    float peak = 0;
    // After each frame this renders one frame's worth of samples and keeps the loudest. It is
    // unhooked at the end because it refers to the local peak, while app belongs to the fixture
    // and outlives it.
    app.afterFrame = [&] {
        for (const float sample : audio::renderLoopback(audio::kLoopbackRate / kFramesPerSecond)) {
            if (std::abs(sample) > peak) peak = std::abs(sample);
        }
    };
    app.autoplay();
    EXPECT_GT(peak, 0.1f);
    app.wait(4);
    EXPECT_LT(peak, 1);
    app.afterFrame = nullptr;
}

struct OnEveryShape : AppTest, testing::WithParamInterface<Shape> {
    OnEveryShape() : AppTest({.height = GetParam().height, .seed = static_cast<std::uint64_t>(GetParam().height)}) {}
};

TEST_P(OnEveryShape, ThePlayerWinsEveryLevel) {
    for (int level = 1; level <= std::max(game().levels, 1); ++level) {
        app.open(game().scene, levelOrNone(level));
        const std::optional<Outcome> outcome = app.autoplay();
        // A game with a goal is judged by that goal alone. Of the others, those marked alwaysWins
        // must be won, and the rest need only come to some outcome.
        if (game().goal) {
            EXPECT_TRUE(app.goalReached()) << "level " << level;
            continue;
        }
        EXPECT_TRUE(game().alwaysWins ? outcome == Outcome::Won : outcome.has_value()) << "level " << level;
    }
}

/// PLAYNEST_MASH_SEED picks another run, and PLAYNEST_MASH_SECONDS how long the mashing lasts in all.
TEST_P(OnEveryShape, MashingBreaksNothingAndTheRoundStillEnds) {
    const int seed = Toddler::setting("PLAYNEST_MASH_SEED", 1);
    SCOPED_TRACE(fmt::format("repeat with PLAYNEST_MASH_SEED={}", seed));
    rng::seed(seed);
    // The heights stay below 10000, so each pair of seed and shape has a number of its own: seed 1
    // at height 720 gives 10720.
    Toddler toddler(app, seed * 10000 + GetParam().height);
    const auto outcomes = [&] { return app.eventCount("GameFinished") + app.eventCount("GameFailed"); };

    for (double left = Toddler::setting("PLAYNEST_MASH_SECONDS", 45); left > 0;) {
        if (game().levels > 0) {
            app.open(game().card);
            for (int i = 0; i < 10 && scenes::activeName() == game().card; ++i) toddler.doSomething();
        }
        app.open(game().scene, levelOrNone(1 + toddler.roll(std::max(game().levels, 1))));
        // A changed load count means that the toddler has left or restarted the round. Then there
        // is no ending to wait for, and the check for one is passed over.
        const int round = scenes::loadCount();
        const int outcomesBefore = outcomes();
        const double began = unscaledClock();
        // Every other bout starts in mid-round, where a toddler alone would seldom get.
        if (toddler.roll(2) == 0) app.autoplay(toddler.roll(60));
        const double mashFrom = unscaledClock();
        for (const int bout = 3 + toddler.roll(30);
             unscaledClock() < mashFrom + bout && scenes::loadCount() == round;) {
            ASSERT_NO_THROW(toddler.doSomething());
            ASSERT_EQ(Toddler::findLostObject(), "");
        }
        // Only the mashing itself is charged to the budget, not the opening or the autoplay before
        // and after.
        left -= unscaledClock() - mashFrom;
        // A finger that rests on "Replay" begins another round as it lifts.
        if (scenes::loadCount() == round) app.autoplay(0);
        if (scenes::loadCount() == round) {
            ASSERT_TRUE(app.autoplay() || app.goalReached())
                << "level " << SceneData::NextLevel << ", opened at " << began << " s";
            app.wait(1);
        }
        // A round may end once, won or lost, however wildly it was tapped.
        ASSERT_LE(outcomes() - outcomesBefore, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, OnEveryShape, testing::ValuesIn(kShapes),
                         [](const auto& shape) { return shape.param.name; });

}  // namespace
}  // namespace playnest
