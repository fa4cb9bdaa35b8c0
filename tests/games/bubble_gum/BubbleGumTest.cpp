/*
 * Checks the bubble game at two levels: the pure rules for judging a size and awarding stars are
 * called directly with tables of values, and the rest is played through the running game with
 * simulated touches. The played tests begin with the help panel open, and a bubble can be blown
 * only after it is closed and canClick turns true. From there a held finger grows the bubble, and
 * letting go has it judged against the border sizes.
 */
#include "AppTest.h"
#include "games/bubble_gum/BubblegumGame.h"

namespace playnest::bubble_gum {
namespace {

// With the firm border at 0.75, sizes from 0.725 to 0.775 are a bingo. Outside that band, sizes
// down to 0.675 and up to 0.8 still fly, while 0.674 and 0.801 fail.
TEST(BubbleGumRules, TheFirmBandIsABingoAndTheDashedBandOnePointBothEndsIncluded) {
    constexpr float kOuter = 0.8f, kInner = 0.675f, kFirm = 0.75f;
    const struct {
        float bubble;
        Verdict verdict;
    } cases[] = {
        {kFirm, Verdict::Bingo},
        {kFirm + 0.025f, Verdict::Bingo},
        {kFirm - 0.025f, Verdict::Bingo},
        {kOuter, Verdict::Fly},
        {kInner, Verdict::Fly},
        {kOuter + 0.001f, Verdict::Fail},
        {kInner - 0.001f, Verdict::Fail},
        {1.5f, Verdict::Fail},
        {0, Verdict::Fail},
    };
    for (const auto& [bubble, verdict] : cases) {
        EXPECT_EQ(judge(bubble, kOuter, kInner, kFirm), verdict) << bubble;
    }
}

// The pairs sit on both sides of each step: 2 bursts still give three stars and 3 give two, 5
// still give two and 6 give one.
TEST(BubbleGumRules, StarsFallWithTheBursts) {
    for (const auto& [bursts, stars] : {std::pair{0, 3}, {2, 3}, {3, 2}, {5, 2}, {6, 1}, {40, 1}}) {
        EXPECT_EQ(starsFor(bursts), stars) << bursts;
    }
}

struct BubbleGum : AppTest {
    void SetUp() override {
        app.open("BubbleGum");
        game = findFirst<BubblegumGame>();
        ASSERT_TRUE(app.waitUntil([&] { return findObject("HelpPanelClose") && game->Help->active(); }, 5));
        app.wait(2);
    }

    void closeHelpAndWaitForABubble() {
        app.tap("HelpPanelClose");
        ASSERT_TRUE(app.waitUntil([&] { return game->canClick; }, 5));
    }

    /// Holds a finger low on the screen until the bubble reaches `size`, and lets go.
    void blowTo(const std::function<float()>& size) {
        // Held from before the press, because the game may put a new bubble in newBubble while
        // this one is still being watched.
        const Ref<Object> bubble = game->newBubble;
        app.down(screen::rect().at({0.5f, 0.15f}));
        // The target is asked for again at each check, so it can follow a border that changes size
        // during the blow.
        ASSERT_TRUE(app.waitUntil([&] { return bubble->scale().x >= size(); }, 8));
        app.up();
    }

    /// Just inside the firm border, which may be changing.
    void blowToBingo() {
        // Aims slightly low because the bubble keeps growing between two checks; the bingo band
        // reaches to both sides of the border.
        blowTo([this] { return game->firmBorder->scale().x - 0.01f; });
    }

    void pauseAndPlay() {
        app.back();
        app.wait(1.5f);
        app.tap("Play");
    }

    Ref<BubblegumGame> game;
};

TEST_F(BubbleGum, APauseBeforeTheFirstBubbleLeavesNothingToBlow) {
    pauseAndPlay();
    app.wait(1);
    EXPECT_FALSE(game->canClick);
    EXPECT_FALSE(game->newBubble);
    closeHelpAndWaitForABubble();

    // With a bubble waiting, "Play" makes it pressable again half a second later.
    pauseAndPlay();
    EXPECT_FALSE(game->canClick);
    app.wait(0.55f);
    EXPECT_TRUE(game->canClick);
}

TEST_F(BubbleGum, BingosInARowScoreMoreAndAPauseWhileScoringJudgesNoBubbleTwice) {
    closeHelpAndWaitForABubble();
    const float firmSize = game->firmBorder->scale().x;
    blowToBingo();
    EXPECT_EQ(game->points, 2);
    EXPECT_FALSE(game->comboExpression->active());
    app.wait(0.3f);
    EXPECT_EQ(game->firmBorder->scale().x, firmSize) << "the bingo's pulse leaves the judged size alone";

    // Paused in the scoring step, the judged bubble cannot be blown and judged again.
    pauseAndPlay();
    // Longer than the half second after which "Play" makes a waiting bubble pressable, so a wrong
    // re-enabling would show by now.
    app.wait(0.6f);
    EXPECT_FALSE(game->canClick);
    app.down(screen::rect().at({0.5f, 0.15f}));
    app.wait(0.3f);
    app.up();
    EXPECT_EQ(game->points, 2);

    ASSERT_TRUE(app.waitUntil([&] { return game->canClick; }, 3));
    blowToBingo();
    // The first bingo gave 2 points and the second in a row gives 3, hence 5.
    EXPECT_EQ(game->points, 5);
    EXPECT_TRUE(game->comboExpression->active());
}

TEST_F(BubbleGum, APressInTheTopOfTheScreenNeitherBlowsNorLetsGo) {
    closeHelpAndWaitForABubble();
    app.down(screen::rect().at({0.5f, 0.85f}));
    app.wait(1);
    EXPECT_EQ(game->newBubble->scale().x, 0);
    app.up();

    const Ref<Object> bubble = game->newBubble;
    app.down(screen::rect().at({0.5f, 0.15f}));
    app.wait(0.5f);
    app.move(screen::rect().at({0.5f, 0.85f}));
    app.up();
    const float grown = bubble->scale().x;
    EXPECT_GT(grown, 0);
    app.wait(0.5f);
    EXPECT_GT(bubble->scale().x, grown) << "a release up there leaves the bubble growing";
    EXPECT_EQ(game->newBubble, bubble);
}

TEST_F(BubbleGum, AnOverblownBubbleBurstsAndBreaksTheCombo) {
    closeHelpAndWaitForABubble();
    blowToBingo();
    ASSERT_TRUE(app.waitUntil([&] { return game->canClick; }, 3));
    blowTo([] { return BubblegumGame::maxScale; });
    EXPECT_EQ(game->numBursts, 1);
    EXPECT_EQ(game->comboIndex, 0);
    // Still the 2 points of the bingo before: a burst ends the combo but takes no points away.
    EXPECT_EQ(game->points, 2);
    EXPECT_THAT(app.sounds(), testing::Contains("bubble_gum/ouch"));
    EXPECT_TRUE(game->canClick) << "a new bubble comes at once";
}

TEST_F(BubbleGum, ThirtyPointsWinOnceWithStarsByTheBursts) {
    closeHelpAndWaitForABubble();
    ASSERT_EQ(app.autoplay(), Outcome::Won);
    // At least, not exactly: a bingo adds several points at once and can carry the total past the
    // goal.
    EXPECT_GE(game->points, BubblegumGame::maxPoints);
    EXPECT_LE(game->numBursts, 2) << "a good player earns three stars";
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(timeScale(), 0);
}

}  // namespace
}  // namespace playnest::bubble_gum
