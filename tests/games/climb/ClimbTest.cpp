/*
 * Tests the climbing game: its courses, the view ahead, pauses, falls, enemies, the turbo and the
 * finish. The fixture opens the scene, closes the help if it shows, and can wait out the count
 * down until the dinosaur moves. Tests then set up an encounter by moving the dinosaur or an enemy
 * to a chosen height and side, and read lives, speed and panels afterwards. Durations are measured
 * on the unscaled clock and compared with narrow tolerances, so a change to the game's timing
 * shows up here.
 */
#include <map>

#include "AppTest.h"
#include "Toddler.h"
#include "games/InView.h"
#include "games/climb/ClimbGame.h"
#include "platform/Settings.h"

namespace playnest::climb {
namespace {

struct Climb : AppTest {
    void open() {
        app.open("Climb");
        game = findFirst<ClimbGame>();
        dino = game->dino;
        // The help opens only if it has not been seen yet, so a later open in the same run returns
        // here.
        if (!game->Help->active()) return;
        app.wait(2);
        app.tap("HelpPanelClose");
    }

    void startClimbing() {
        open();
        // The count down takes about 5.5 seconds, so a limit of 6 leaves little to spare.
        ASSERT_TRUE(app.waitUntil([&] { return dino->isMoving; }, 6));
    }

    // The index chooses the kind of enemy. Side and height are set after spawning and replace
    // whatever the spawn chose. The enemy may be gone some frames later, so hold it in a Ref if it
    // is read after a long wait.
    ClimbEnemy& sendEnemy(int index, Side side, float height) {
        ClimbEnemy& enemy = game->spawnEnemy(index);
        enemy.currentSide = side;
        enemy.SetYPosition(height);
        return enemy;
    }

    ClimbObstacle& firstObstacle() { return *findFirst<ClimbObstacle>(); }

    // Puts the dinosaur on the first obstacle's side and two units below it, then lets it climb
    // into it. It must be climbing already, since the end is recognised by its coming to a stop.
    void bumpHead() {
        app.tap(firstObstacle().side() == Side::Left ? "LeftButton" : "RightButton");
        dino->setY(firstObstacle().y() - 2);
        ASSERT_TRUE(app.waitUntil([&] { return !dino->isMoving; }, 2));
    }

    void pauseAndPlay() {
        app.back();
        app.wait(2);
        app.tap("Play");
        ASSERT_EQ(timeScale(), 1);
    }

    // On a timeout the failure is recorded and the full waiting time is returned, so the caller's
    // comparison fails too.
    float secondsUntil(const std::function<bool()>& condition) {
        const double began = unscaledClock();
        EXPECT_TRUE(app.waitUntil(condition, 20));
        return static_cast<float>(unscaledClock() - began);
    }

    // Each star on the panel has a firework that is switched on; the wait lets the panel finish
    // showing them.
    int starsOnPanel() {
        app.wait(6);
        return static_cast<int>(std::ranges::count_if(game->EndGame->FXFireworks, &Object::activeSelf));
    }

    Ref<ClimbGame> game;
    Ref<ClimbDino> dino;
};

/// PLAYNEST_CLIMB_COURSES asks for a longer run.
TEST_F(Climb, EveryCourseIsWellMadeAndCanBeWon) {
    for (int seed = 1; seed <= Toddler::setting("PLAYNEST_CLIMB_COURSES", 12); ++seed) {
        SCOPED_TRACE(seed);
        // The seed must be set before the scene opens, because the course is laid out while it
        // opens. The same number then gives the same course again.
        rng::seed(seed);
        open();
        const auto& poles = findFirst<ClimbStage>()->stagePoles;
        ASSERT_EQ(poles.size(), 13u);
        EXPECT_NEAR(poles[12]->y(), 109.5f, 0.001f);
        EXPECT_EQ(poles[6]->name(), poles[7]->name());
        const auto obstacles = findAll<ClimbObstacle>();
        ASSERT_EQ(obstacles.size(), 14u);
        // Relies on the obstacles being listed from the bottom up. A gap of more than 4 leaves
        // room to change sides between two of them.
        for (std::size_t i = 1; i < obstacles.size(); ++i) EXPECT_GT(obstacles[i]->y() - obstacles[i - 1]->y(), 4);
        EXPECT_EQ(app.autoplay(), Outcome::Won);
        EXPECT_EQ(dino->lives, 2) << "careful play should never be trapped";
    }
}

/// Seconds between a burr showing whole below the top bar and its coming level with the dinosaur's head, on every
/// shape, for the first burrs of a climb at its usual pace: as long on a tablet as on a phone.
TEST_F(Climb, EveryBurrIsSeenClearOfTheTopBarInTimeToChangeSides) {
    constexpr float kLeastSeconds = 1;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        startClimbing();
        for (Collider* collider : dino->object().getAll<Collider>()) collider->setEnabled(false);  // Passes them all.
        // When each burr was first seen whole and clear. A burr that has been counted gets -1, so
        // that it is not counted again on later frames.
        std::map<const ClimbObstacle*, double> seen;
        int passed = 0;
        // The condition does the measuring as it is polled, and ends the wait after four burrs.
        app.waitUntil(
            [&] {
                for (const ClimbObstacle* obstacle : findAll<ClimbObstacle>()) {
                    const Node& burr = *obstacle->object().find("burr");
                    if (!seen.contains(obstacle) && in_view::isInClearView(burr)) seen[obstacle] = unscaledClock();
                    const float head = in_view::rectOf(*dino->figure).max.y;
                    if (seen.contains(obstacle) && seen[obstacle] > 0 && in_view::rectOf(burr).min.y <= head) {
                        EXPECT_GE(unscaledClock() - seen[obstacle], kLeastSeconds) << "burr " << passed;
                        seen[obstacle] = -1;
                        ++passed;
                    }
                }
                return passed >= 4;
            },
            40);
        // A burr that never came into clear view is not counted above, so this is what catches it.
        EXPECT_GE(passed, 4);
    }
}

TEST_F(Climb, TheTutorialShowsOnceInARunAndAPauseDoesNotJumpTheCountDown) {
    open();
    EXPECT_EQ(platform::settings().getInt("ClimbTutorial"), 1);
    // Pauses during the count down. Play must not start the climb early.
    pauseAndPlay();
    EXPECT_FALSE(dino->isMoving);

    app.open("Climb");
    EXPECT_FALSE(findObject("HelpPanel"));
    EXPECT_NEAR(secondsUntil([] { return findFirst<ClimbDino>()->isMoving; }), 5.5f, 0.1f);
}

TEST_F(Climb, LeftAloneItFallsTwiceAndLoses) {
    startClimbing();
    ASSERT_TRUE(app.waitUntil([&] { return dino->lives == 0; }, 90));
    pauseAndPlay();
    EXPECT_FALSE(dino->isMoving);
    // Timed from Play, so the pause may not use up any of the delay before the panel.
    EXPECT_NEAR(secondsUntil([&] { return app.endPanel() == Outcome::Failed; }), 4.45f, 0.1f);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
    EXPECT_EQ(platform::settings().getInt("_GlobalCoinsScore"), 0);
}

TEST_F(Climb, AFallWithNoLifeLeftToLoseStillEndsTheRound) {
    startClimbing();
    // The bump comes with no life left to take, so the end of the round must not depend on the
    // count arriving at exactly zero.
    dino->lives = 0;
    bumpHead();
    EXPECT_TRUE(app.waitUntil([&] { return app.endPanel() == Outcome::Failed; }, 5));
}

TEST_F(Climb, AnObstacleHaltsTheEnemiesThroughAPauseAndCostsAStar) {
    startClimbing();
    // Far enough below not to reach the dinosaur while it is down.
    const Ref<ClimbEnemy> enemy = sendEnemy(1, Side::Left, dino->y() - 20);
    bumpHead();
    const float height = dino->y();
    pauseAndPlay();
    EXPECT_FALSE(enemy->isMoving);
    EXPECT_NEAR(secondsUntil([&] { return dino->isMoving; }), 4.45f, 0.1f);
    EXPECT_NEAR(dino->y(), height, 0.05f);
    EXPECT_TRUE(enemy->isMoving);
    ASSERT_EQ(app.autoplay(), Outcome::Won);
    // The bump costs one of the three stars, which the kick in the next test leaves untouched.
    EXPECT_EQ(starsOnPanel(), 2);
}

TEST_F(Climb, AKickFromBelowCostsALifeButNoStar) {
    startClimbing();
    app.tap("LeftButton");
    sendEnemy(1, Side::Left, dino->y() - 2.5f);
    ASSERT_TRUE(app.waitUntil([&] { return dino->lives == 1; }, 2));
    app.wait(2.5f);
    // The kick throws it out to x = -4, beyond its pole; by the time it climbs again it must be
    // back on the pole.
    EXPECT_NEAR(dino->x(), -4, 0.01f);
    ASSERT_TRUE(app.waitUntil([&] { return dino->isMoving; }, 3));
    EXPECT_NEAR(dino->x(), -ClimbDino::sideX, 0.001f);
    ASSERT_EQ(app.autoplay(), Outcome::Won);
    EXPECT_EQ(starsOnPanel(), 3);
}

// The count down is still running, so the enemy's hit is heard but takes no life.
TEST_F(Climb, AHitThatIsNotAcceptedKnocksNobodyDown) {
    open();
    app.sounds();
    sendEnemy(1, Side::Right, dino->y() - 2);
    app.wait(1);
    EXPECT_THAT(app.sounds(), testing::Contains("climb/enemy-nip"));
    EXPECT_EQ(dino->lives, 2);
}

TEST_F(Climb, EachEnemyHasItsOwnWayWithAnObstacle) {
    open();
    const ClimbObstacle& obstacle = firstObstacle();
    // Sends an enemy from just below the obstacle and gives the side it is on once above it, or
    // nullopt if it was stopped. Kind 0 is stopped, kind 1 goes straight past, and kind 2 changes
    // sides.
    const auto passes = [&](int index) {
        const Ref<ClimbEnemy> enemy = sendEnemy(index, obstacle.side(), obstacle.y() - 1.5f);
        app.wait(1.2f);
        return enemy->isActive && enemy->y() > obstacle.y() ? std::optional(enemy->currentSide) : std::nullopt;
    };
    EXPECT_EQ(passes(0), std::nullopt);
    EXPECT_EQ(passes(1), obstacle.side());
    EXPECT_EQ(passes(2), opposite(obstacle.side()));

    // Two enemies overlapping on one pole: the lower one stays and the upper one goes.
    const ClimbEnemy& upper = sendEnemy(0, Side::Left, 0);
    const ClimbEnemy& lower = sendEnemy(1, Side::Left, -0.6f);
    app.wait(0.5f);
    EXPECT_FALSE(upper.isActive);
    EXPECT_TRUE(lower.isActive);
}

TEST_F(Climb, TheTurboLastsThreeSecondsAndComesThreeTimes) {
    startClimbing();
    const float usual = dino->dinoSpeed;
    for (int use = 1; use <= 3; ++use) {
        // Back to the same low start for each use.
        dino->setY(-10);
        app.tap("TurboButton");
        app.wait(2.9f);
        EXPECT_NEAR(dino->dinoSpeed, 0.045f, 0.0011f);
        EXPECT_FALSE(findObject("TurboButton"));
        // Clears away enemies, so that none knocks the dinosaur down and upsets the speed being
        // checked.
        for (ClimbEnemy* enemy : findAll<ClimbEnemy>()) enemy->destroy();
        app.wait(0.2f);
        EXPECT_EQ(dino->dinoSpeed, usual);
        // The number shows the uses left: num2 after the first, num1 after the second, and none
        // after the third.
        EXPECT_EQ(findObject(fmt::format("num{}", 3 - use)) != nullptr, use < 3);
    }
    EXPECT_FALSE(findObject("TurboButton"));
}

TEST_F(Climb, ASwipeAtFullSpeedDoesNotMissTheFinishAndNothingSpoilsTheParty) {
    startClimbing();
    app.tap("TurboButton");
    app.wait(0.5f);
    // Just short of the finish, so that the line is crossed while the dinosaur is still changing
    // sides.
    dino->setY(ClimbDino::kFinishY - 0.35f);
    const Ref<ClimbEnemy> enemy = sendEnemy(2, Side::Left, dino->y() - 0.5f);
    app.tap("LeftButton");
    app.frames(2);
    ASSERT_FALSE(enemy->isActive);
    ASSERT_FALSE(game->isOver());
    ASSERT_TRUE(app.waitUntil([&] { return game->isOver(); }, 0.6f));

    // Sent after the finish, close below on the same side. It must not take a life or hold up the
    // end.
    sendEnemy(1, Side::Left, dino->y() - 1.5f);
    pauseAndPlay();
    EXPECT_NEAR(secondsUntil([&] { return app.endPanel() == Outcome::Won; }), 9.7f, 0.15f);
    EXPECT_NEAR(dino->y(), ClimbDino::kSummitY, 0.001f);
    EXPECT_EQ(dino->lives, 2);
}

}  // namespace
}  // namespace playnest::climb
