/*
 * Plays the course of platforms, gaps and crabs with its one-step and two-step buttons, and steers
 * the shark by hand where a test needs a bite or a leap. course() turns the built stage into a
 * string of letters and placeOf() turns a stretch of that string back into an x position, so tests
 * can pick a place by its shape whatever the seed. From there standAt() puts the dinosaur down and
 * hop() presses a button. open() has to run first, since it finds the game, dinosaur and shark
 * that the rest share.
 */
#include "AppTest.h"
#include "games/InView.h"
#include "games/jumping_one_two/JumpOneTwoCreatures.h"
#include "games/jumping_one_two/JumpOneTwoGame.h"

namespace playnest::jumping_one_two {
namespace {

struct JumpOneTwo : AppTest {
    void open() {
        app.open("JumpingOneTwo");
        game = findFirst<JumpOneTwoGame>();
        dino = game->Player;
        shark = findFirst<JumpOneTwoShark>();
    }

    void standAt(float x) {
        dino->setX(x);
        app.frames(3);
    }

    void hop(int steps) {
        app.tap(steps == 1 ? "JumpOne" : "JumpTwo");
        // The result is not checked, so a hop that ends the round may simply run out the 4 s.
        app.waitUntil([&] { return dino->canJump; }, 4);
    }

    /// A letter for each step: o platform, c crab, F finish, _ water.
    std::string course() const {
        std::string steps;
        for (const auto& segment : game->Stage->Segments) {
            for (const Object* step : segment->children()) {
                // The count of letters so far is the index of this step, so step 0 lies at -0.5
                // steps and step 3 at 2.5. placeOf() relies on this spacing.
                EXPECT_NEAR(step->x(), (steps.size() - 0.5f) * StepSize, 0.001f);
                if (step->name() == "Platform") {
                    steps += step->find("Crab") ? 'c' : 'o';
                } else {
                    steps += step->name() == "LastPlatform" ? 'F' : '_';
                }
            }
        }
        return steps;
    }

    /// Where such a stretch of the course begins.
    float placeOf(std::string_view stretch) const {
        const size_t step = course().find(stretch);
        EXPECT_NE(step, std::string::npos) << stretch;
        return (step - 0.5f) * StepSize;
    }

    Ref<JumpOneTwoGame> game;
    Ref<JumpOneTwoPlayer> dino;
    Ref<JumpOneTwoShark> shark;
};

TEST_F(JumpOneTwo, TheSharkLeapsWholeInSightBelowTheTopBar) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height, .seed = static_cast<std::uint64_t>(shape.height)});
        open();
        app.wait(1);
        for (int leap = 0; leap < 4; ++leap) {
            shark->swimUp(dino->x() + 2);
            float highest = shark->y();
            // Goes on while the shark is higher than in the frame before, storing the new height
            // each time, and stops at the first frame that is not. Heights of 1.0, 1.4 and 1.3
            // stop at 1.3, just past the peak.
            app.waitUntil([&] { return !(highest < shark->y() && (highest = shark->y())); }, 2);
            EXPECT_TRUE(in_view::isInClearView(*shark)) << "leap " << leap;
            app.wait(2);
        }
    }
}

TEST_F(JumpOneTwo, EveryCourseIsWellFormedAndCanBeCrossedWithoutAMiss) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        restart({.seed = seed});
        open();
        // Two runs of plain platforms come first, then 27 stretches that may hold a crab, then the
        // finish. A crab has a platform on both sides and a gap is one step wide, so hops of one
        // and two steps are enough: "oco_" takes two over the crab and two over the water.
        EXPECT_THAT(course(), testing::MatchesRegex("(o{1,4}_){2}((o|oo|ooo|oco|ocoo|ooco)_){27}FFF_"));
        EXPECT_EQ(app.autoplay(), Outcome::Won);
        EXPECT_EQ(dino->GetLivesCount(), 1);
    }
}

TEST_F(JumpOneTwo, TheFirstMissRollsBackAndTheSecondLoses) {
    // Each pair is a stretch and the hop that misses from its first platform: one or two steps
    // into water, then one or two onto a crab.
    for (const auto& [stretch, steps] : {std::pair{"o_", 1}, {"oo_", 2}, {"oc", 1}, {"ooc", 2}}) {
        SCOPED_TRACE(stretch);
        restart();
        open();
        // A bite would count as a miss of its own and upset the lives checked below.
        shark->setActive(false);
        const float from = placeOf(stretch);
        standAt(from);
        hop(steps);
        EXPECT_NEAR(dino->x(), from, 0.02f);
        EXPECT_EQ(dino->GetLivesCount(), 0);
        EXPECT_FALSE(game->isOver());
        hop(steps);
        EXPECT_EQ(app.endPanel(), Outcome::Failed);
    }
}

TEST_F(JumpOneTwo, ASharkBiteCostsOneMissAndTheRoundCanStillBeWon) {
    open();
    const float from = placeOf("o_");
    standAt(from);
    app.tap("JumpTwo");
    app.wait(0.1f);
    // The shark comes up in the gap, one step ahead, while the two-step hop is passing over it.
    shark->swimUp(from + StepSize);
    app.wait(4);
    EXPECT_NEAR(dino->x(), from, 0.02f);
    EXPECT_EQ(dino->GetLivesCount(), 0);
    EXPECT_EQ(app.autoplay(), Outcome::Won);
}

TEST_F(JumpOneTwo, TheSharkLeapsOnlyAheadOfTheDinosaurAndOnceFromEachGap) {
    open();
    // In "oo_" the water is the third letter, so three steps on is the platform just past that
    // gap, which leaves a gap behind the dinosaur that the shark must not use.
    standAt(placeOf("oo_") + 3 * StepSize);
    app.waitUntil([&] { return shark->angle() == 0; }, 4);
    std::vector<float> leaps;
    while (leaps.size() < 10 && app.waitUntil([&] { return shark->y() > 0; }, 60)) {
        EXPECT_GT(shark->x(), dino->x());
        EXPECT_THAT(leaps, testing::Not(testing::Contains(testing::FloatNear(shark->x(), 0.1f))));
        leaps.push_back(shark->x());
        // Lets the shark go down again, so that one leap is not recorded twice.
        app.wait(3);
    }
    // The loop also ends when no leap comes within 60 s, and its checks would then have tested
    // nothing.
    EXPECT_FALSE(leaps.empty());
}

TEST_F(JumpOneTwo, AfterTheWinNothingBitesAndNothingHops) {
    open();
    standAt(placeOf("o_F"));
    hop(2);
    ASSERT_EQ(game->outcome(), Outcome::Won);
    const float finish = dino->x();
    shark->swimUp(finish);
    app.back();
    app.wait(1);
    app.tap("Play");
    app.wait(0.5f);
    hop(1);
    app.wait(6);
    EXPECT_EQ(dino->x(), finish);
    EXPECT_EQ(dino->GetLivesCount(), 1);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
}

}  // namespace
}  // namespace playnest::jumping_one_two
