/*
 * Plays the goat runner through AppTest's touches and waits, and checks lanes, hops, falls,
 * stones, ramps and how a run ends. The fixture opens the scene, swaps the dealt stage for one
 * written as text, and then drives the runner with swipes. Tests read state through two references
 * that open() sets, so open() or runOn() has to come before anything that uses them. Course texts
 * list the far row first, so the last row in a string is the first one run over.
 */
#include <set>

#include "AppTest.h"
#include "games/InView.h"
#include "games/goat_runner/GoatRunnerCourse.h"
#include "games/goat_runner/GoatRunnerGame.h"

namespace playnest::goat_runner {
namespace {

// Each goes beyond the limits probed in SwipesAreToldApartByLengthAndDirection, 120 sideways and
// 50 up, so it counts as a clear stroke.
constexpr Vec2 kLeft{-200, 0}, kRight{200, 0}, kUp{0, 200};

struct GoatRunner : AppTest {
    void open() {
        app.open("GoatRunner");
        game = findFirst<GoatRunnerGame>();
        runner = game->runner();
        if (!game->Help->active()) return;
        app.wait(2);
        app.tap(game->Help->HelpPanelClose->name());
    }

    /// Starts the run on a course of the test's own, whose rows are given from the far end.
    void runOn(const std::string& rows, int speed = 3) {
        open();
        // The dealt stage goes before its pointer is replaced. The runner's speed is then set
        // again from the new stage, whose text begins with levelSpeed.
        game->Stage->destroy();
        game->Stage =
            instantiate<GoatRunnerStage>(stageTemplate("Test", fmt::format("levelSpeed {} ", speed) + rows), game);
        runner->maxSpeed = game->Stage->getLevelSpeed();
        ASSERT_TRUE(app.waitUntil([&] { return runner->hasStarted; }, 6));
    }

    // Waits for a place counted in rows: runTo(2.4f) returns once y reaches 2.4 * nodeHeight -
    // shadowValue, or fails after the limit.
    void runTo(float row) {
        const float y = row * nodeHeight - GoatRunnerPlayer::shadowValue;
        ASSERT_TRUE(app.waitUntil([&] { return runner->y() >= y; }, 20));
    }

    void swipe(Vec2 stroke) {
        app.down({500, 500});
        app.move(Vec2(500, 500) + stroke);
        app.up();
    }

    // Leaves a space after every copy, so times(2, "..#..") gives "..#.. ..#.. " and more rows can
    // follow directly.
    static std::string times(int count, const std::string& row) {
        return count == 0 ? "" : row + " " + times(count - 1, row);
    }

    Ref<GoatRunnerGame> game;
    Ref<GoatRunnerPlayer> runner;
};

TEST_F(GoatRunner, BothRunnersWinEveryStage) {
    std::set<std::pair<int, int>> played;
    // Keeps opening the game until each pair of stage and runner has come up. A pair already in
    // the set makes emplace return false and is not played twice. The cap ends the loop if some
    // pair never comes, and the size check below then fails.
    for (int visit = 0; visit < 500 && played.size() < 2 * kStageCount; ++visit) {
        open();
        if (!played.emplace(game->StageIndex, game->dinoIndex).second) continue;
        EXPECT_EQ(app.autoplay(60), Outcome::Won)
            << "stage " << game->StageIndex << ", row " << runner->y() / nodeHeight;
    }
    EXPECT_EQ(played.size(), 2u * kStageCount);
}

TEST_F(GoatRunner, EveryLaneStaysWholeInSightFromTheOuterOnes) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        runOn(times(30, "#####"));
        // From the middle these strokes lead to lanes +1, +2, +1, 0, -1 and -2, so the view is
        // checked from all five.
        for (const Vec2 stroke : {kRight, kRight, kLeft, kLeft, kLeft, kLeft}) {
            swipe(stroke);
            app.wait(1.5f);
            for (const Object* grass : findAllTagged(kGrassTag)) {
                const Rect rect = in_view::rectOf(*grass);
                if (rect.max.y < 0 || rect.min.y > screen::height()) continue;
                EXPECT_GE(rect.min.x, 0) << "from x " << runner->x();
                EXPECT_LE(rect.max.x, screen::kWidth) << "from x " << runner->x();
            }
        }
    }
}

/// A stone in an outer lane comes in at the top, by the pause button; at the fastest pace it still shows whole below
/// the top bar long before it is level with the runner.
TEST_F(GoatRunner, AStoneShowsClearOfTheTopBarInTimeToChangeLanes) {
    constexpr float kLeastSeconds = 1;
    constexpr int kFastest = 6;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        // The stone's row is written first, so it lies beyond the thirty rows of grass. The runner
        // stays in the middle lane and passes the stone without a bump.
        runOn("####O " + times(30, "#####"), kFastest);
        const Object& stone = *findTagged(kStoneTag);
        const Node& rock = *stone.find("Rock");
        ASSERT_TRUE(app.waitUntil([&] { return in_view::isInClearView(rock); }, 20));
        const double seen = unscaledClock();
        ASSERT_TRUE(app.waitUntil([&] { return stone.y() <= runner->y(); }, 20));
        EXPECT_GE(unscaledClock() - seen, kLeastSeconds);
    }
}

TEST_F(GoatRunner, SwipesAreToldApartByLengthAndDirection) {
    struct Case {
        Vec2 stroke;
        float x;
        bool jumps;
    };
    runOn(times(20, "#####"));
    // Each case starts where the last one ended. 120 sideways is too short for a hop and 50 up too
    // short for a jump, while 121 and 51 are enough. The stroke {-130, 200} hops left, from 1.8
    // back to 0, although it goes further up than sideways.
    for (const Case& test : {Case{{120, 50}, 0, false},
                             {{0, -300}, 0, false},
                             {{121, 0}, 1.8f, false},
                             {{-130, 200}, 0, false},
                             {{120, 51}, 0, true}}) {
        swipe(test.stroke);
        if (runner->upInAir) swipe(kRight);  // ignored in the air
        app.wait(0.5f);
        EXPECT_NEAR(runner->x(), test.x, 0.01f);
        EXPECT_EQ(runner->upInAir, test.jumps);
    }
}

TEST_F(GoatRunner, SeamsAreSafeButTheEndOfAStripLoses) {
    // Six rows of middle grass come first and two empty rows last, so the runner has to cross five
    // seams before it may lose.
    runOn("..... ..... " + times(6, "..#.."));
    ASSERT_TRUE(app.waitUntil([&] { return game->isOver(); }, 10));
    EXPECT_GT(runner->y(), 5.5f * nodeHeight);

    const float fellAt = runner->y();
    // The two seconds before Play is tapped do not count towards the end panel: it is still absent
    // 4.7 s after the run resumes and there 0.4 s later. The swipe up must not move the fallen
    // runner.
    app.back();
    app.wait(2);
    app.tap("Play");
    swipe(kUp);
    app.wait(4.7f);
    EXPECT_EQ(runner->y(), fellAt);
    EXPECT_FALSE(runner->loopSource->isPlaying());
    EXPECT_FALSE(app.endPanel());
    app.wait(0.4f);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(GoatRunner, AHopIntoTheWaterLosesWhereverInARowItBegins) {
    // The steps of a tenth cover one whole row, and each step starts a fresh run.
    for (float row = 2; row < 3; row += 0.1f) {
        runOn(times(8, "..#.."));
        runTo(row);
        swipe(kLeft);
        app.wait(0.4f);
        EXPECT_TRUE(game->hasFailed()) << row;
    }
}

TEST_F(GoatRunner, AHopAtTheEdgeStaysInPlaceAndLoses) {
    runOn(times(8, "..###"));
    // Two hops lead from the middle to the outermost lane. The wait lets each hop land, since a
    // swipe in the air is ignored.
    for (int hop = 0; hop < 2; ++hop) {
        swipe(kRight);
        app.wait(0.35f);
    }
    runTo(2.4f);  // It already touches the next tile, and will enter no other.
    ASSERT_FALSE(game->isOver());
    swipe(kRight);
    app.wait(0.4f);
    EXPECT_NEAR(runner->x(), kOuterLaneX, 0.01f);
    EXPECT_TRUE(game->hasFailed());
}

TEST_F(GoatRunner, AStonePushesBackAndTheRunGoesOn) {
    runOn("..#.. ..O.. " + times(4, "..#.."));
    float hitAt = 0;
    // Runs on each poll and keeps the greatest y, so hitAt holds the point of impact even if the
    // runner has already been moved back when hasPaused is seen.
    const auto bumped = [&] {
        hitAt = std::max(hitAt, runner->y());
        return runner->hasPaused;
    };
    ASSERT_TRUE(app.waitUntil(bumped, 10));
    // Falls within the push back, so it must be ignored: x is still 0, and the runner then meets
    // the same stone again.
    swipe(kLeft);
    ASSERT_TRUE(app.waitUntil([&] { return !runner->hasPaused; }, 0.5f));
    EXPECT_NEAR(runner->y(), hitAt - 2, 0.05f);
    EXPECT_EQ(runner->x(), 0);
    EXPECT_TRUE(app.waitUntil(bumped, 2));
    EXPECT_FALSE(game->isOver());
}

TEST_F(GoatRunner, ARunnerPushedIntoTheWaterStaysOut) {
    runOn("..O.. ..#.. ..... ..R.. " + times(4, "..#.."));
    ASSERT_TRUE(app.waitUntil([&] { return game->hasFailed(); }, 10));
    // Failing alone could also mean that the runner fell short at the gap; the sound shows that it
    // cleared the gap and was thrown back by the stone.
    ASSERT_THAT(app.sounds(), testing::Contains("goat_runner/bonk"));
    app.wait(1);
    swipe(kLeft);
    app.wait(0.5f);
    EXPECT_EQ(runner->x(), 0);
    EXPECT_FALSE(runner->loopSource->isPlaying());
}

TEST_F(GoatRunner, ARampJumpsAGapByItselfAndNextPlaysAgain) {
    runOn("..#.. ..#.. ..... ..R.. " + times(4, "..#.."));
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 20));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    app.wait(3);
    app.tap("Next");
    app.frames(2);
    // The reference turns false once its game is gone, so together with the unchanged scene name
    // this shows that the scene was loaded anew.
    EXPECT_FALSE(game);
    EXPECT_EQ(scenes::activeName(), "GoatRunner");
}

}  // namespace
}  // namespace playnest::goat_runner
