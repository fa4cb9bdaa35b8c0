/*
 * Drives the racing game through its scene: the countdown, steering between three lanes, crashes,
 * turbos, the hint hand, the spawners and the finish. The fixture keeps the game, the car that
 * moves along the road, and the body that shifts sideways and carries the lock, the sparks and the
 * hit count. Tests place cars and turbos just ahead of the car, or raise a crash directly, then
 * wait for a state with a time limit. Steering has to wait for the body's lock, because a press
 * during a turn or a roll-back is refused.
 */
#include "AppTest.h"
#include "games/racing/RacerGame.h"
#include "games/racing/RacerHint.h"
#include "platform/Settings.h"

namespace playnest::racing {
namespace {

// Where the tests take the finish line to be along the road; it has to match the stage.
constexpr float kFinishY = 525;

struct Racing : AppTest {
    // Looks the objects up afresh, so it must follow each restart before the references are used.
    void open() {
        app.open("Racing");
        game = findFirst<RacerGame>();
        car = game->Player;
        body = car->CarGraphics;
    }

    void startRacing() {
        open();
        // The car stands still during the countdown; eight seconds is a limit, not a fixed wait.
        ASSERT_TRUE(app.waitUntil([&] { return car->isStarted; }, 8));
    }

    /// Presses a side button as soon as the car takes presses again.
    void steer(const char* button) {
        // A press on a locked car makes its sound but does not steer, so tapping early would lose
        // the turn without a sign.
        ASSERT_TRUE(app.waitUntil([&] { return !body->isLocked; }, 3));
        app.tap(button);
    }

    float bodyX() const { return body->localPosition().x; }

    Ref<RacerGame> game;
    Ref<RacerCarController> car;
    Ref<RaceCarGraphics> body;
};

TEST(RacingStars, FollowTheCrashes) {
    // The pairs lie on both sides of each border: a third crash costs one star, a sixth another,
    // and even 20 leave one.
    const std::pair<int, int> cases[] = {{0, 3}, {2, 3}, {3, 2}, {5, 2}, {6, 1}, {20, 1}};
    for (const auto& [crashes, stars] : cases) EXPECT_EQ(RacerGame::starsFor(crashes), stars) << crashes;
}

TEST_F(Racing, CountsDownThenDrivesItselfAndWidensTheView) {
    open();
    app.wait(2);
    EXPECT_FALSE(car->isStarted);
    EXPECT_EQ(car->y(), 0);
    ASSERT_TRUE(app.waitUntil([&] { return car->isStarted; }, 6));
    // Taken as the car starts, before speed has widened the view.
    const float narrow = mainCamera().fieldOfView;
    app.wait(3);
    EXPECT_GT(car->y(), 10);
    EXPECT_NEAR(car->getSpeed(), RacerCarController::MAXCarSpeed, 0.01f);
    EXPECT_GT(mainCamera().fieldOfView, narrow);
    EXPECT_THAT(app.sounds(), testing::Contains("sfx/start"));
}

TEST_F(Racing, SteeringOffTheRoadStopsTheCarAndSlidesItBack) {
    startRacing();
    steer("RightButton");
    // The lock opens when the turn is over, so the body is then in its new lane.
    ASSERT_TRUE(app.waitUntil([&] { return !body->isLocked; }, 2));
    EXPECT_NEAR(bodyX(), laneX(1), 1e-3f);

    // The car is already in the right lane, so a second press takes it off the road.
    app.tap("RightButton");
    ASSERT_TRUE(app.waitUntil([&] { return body->getHitsNumber() == 1; }, 1));
    EXPECT_LT(car->getSpeed(), 0.02f);
    EXPECT_TRUE(body->RSparks->activeSelf());
    ASSERT_TRUE(app.waitUntil([&] { return !body->isLocked; }, 2));
    // Back in the lane it left, not in the middle, and without counting a second hit on the way.
    EXPECT_NEAR(bodyX(), laneX(1), 1e-3f);
    EXPECT_FALSE(body->RSparks->activeSelf());
    EXPECT_EQ(body->getHitsNumber(), 1);
    EXPECT_THAT(app.sounds(), testing::Contains("racing/hit-skid"));
}

// The roll-back begins while the swerve off the road still runs: pressing all through it must leave the car in a lane.
TEST_F(Racing, PressesDuringARollBackAreRefusedButHeard) {
    startRacing();
    steer("LeftButton");
    // The first press reaches the left lane; this one leaves the road and starts the roll-back.
    steer("LeftButton");
    ASSERT_TRUE(app.waitUntil([&] { return body->getHitsNumber() == 1; }, 1));
    // Empties the record, so the count below covers the presses of the loop alone.
    app.sounds();
    int presses = 0;
    int refused = 0;
    for (const double until = gameClock() + RaceCarGraphics::kTurnSeconds + 0.3; gameClock() < until; ++presses) {
        // Read before the tap: it adds 1 for each press that meets a locked car.
        refused += body->isLocked;
        app.tap("RightButton");
    }
    EXPECT_GT(refused, 3);
    EXPECT_EQ(std::ranges::count(app.sounds(), "racing/move-side"), presses);
    app.wait(1);
    // The sideways place in lane widths: -1, 0 and 1 are lanes, while 0.4 would mean a car left
    // between two.
    const float lanes = bodyX() / laneX(1);
    EXPECT_NEAR(lanes, std::round(lanes), 1e-3f) << bodyX();
}

TEST_F(Racing, ATurboRestartsItsTimeAndACrashEndsIt) {
    startRacing();
    app.wait(1);
    const auto placeTurbo = [&] {
        // Put in the car's own lane, three units ahead, so it is picked up without steering.
        instantiate(game->Stage->TurboPrefab, game->Stage, Vec2{bodyX(), car->y() + 3}).setName("Turbo");
        ASSERT_TRUE(app.waitUntil([&] { return car->MaxSpeed == RacerCarController::MAXTurboSpeed; }, 2));
    };
    placeTurbo();
    EXPECT_TRUE(body->TrailGraphics->activeSelf());
    app.wait(2);
    placeTurbo();
    app.wait(2);
    EXPECT_EQ(car->MaxSpeed, RacerCarController::MAXTurboSpeed);
    EXPECT_GT(car->getSpeed(), RacerCarController::MAXCarSpeed);

    // Raises the crash without a collision. It ends the turbo and throws the car back, but the hit
    // count stays 0, whereas the real collision in the next test adds one.
    body->dispatchEnemyCrash();
    EXPECT_EQ(car->MaxSpeed, RacerCarController::MAXCarSpeed);
    EXPECT_LT(car->getSpeed(), 0);
    EXPECT_FALSE(body->TrailGraphics->activeSelf());
    EXPECT_EQ(body->getHitsNumber(), 0);
}

TEST_F(Racing, AnotherCarCountsACrashAndKnocksTheCarBack) {
    startRacing();
    app.wait(1);
    auto& enemy = instantiate<RacerEnemy>(game->Stage->EnemyPrefabs[0], game->Stage, Vec2{bodyX(), car->y() + 2});
    enemy.setName("Enemy");
    // A standing car is surely caught up with; it is removed after the crash so that the car does
    // not run into it again.
    enemy.Speed = 0;
    ASSERT_TRUE(app.waitUntil([&] { return body->getHitsNumber() == 1; }, 2));
    EXPECT_LT(car->getSpeed(), 0);
    EXPECT_TRUE(body->FrontSparks->activeSelf());
    enemy.destroy();
    app.wait(0.6f);
    EXPECT_FALSE(body->FrontSparks->activeSelf());
    EXPECT_THAT(app.sounds(), testing::Contains("racing/spring"));
}

TEST_F(Racing, AHandShowsTheWayRoundTheFirstCarsInTheWay) {
    startRacing();
    const Ref<RacerHint> hint = game->get<RacerHint>();
    // Other cars from the spawner would change which way round is shown.
    game->Stage->stop("spawn");
    // Runs once more than the hand may show, to see that it then stays away.
    for (int showing = 1; showing <= RacerHint::kShowings + 1; ++showing) {
        auto& enemy = instantiate<RacerEnemy>(game->Stage->EnemyPrefabs[1], game->Stage, Vec2{0, car->y() + 8});
        enemy.setName("Enemy");
        app.frames(2);
        EXPECT_EQ(hint->hand->activeSelf(), showing <= RacerHint::kShowings) << showing;
        // The car ahead stands in the middle lane, and the hand points to the right button.
        EXPECT_NEAR(hint->hand->x(), hint->right->x(), 1) << showing;
        enemy.destroy();
        app.frames(2);
        EXPECT_FALSE(hint->hand->activeSelf());
    }
}

// Slower cars come at most three at a time, and the first kind and every turbo keep to the left and middle lanes.
TEST_F(Racing, TheSpawnersKeepTheirLimitsAndLanes) {
    open();
    std::set<const RacerEnemy*> seen;
    int most = 0, enemies = 0, firstKindOnTheRight = 0, turbosOnTheRight = 0;
    app.afterFrame = [&] {
        const auto all = findAll<RacerEnemy>();
        most = std::max<int>(most, std::ssize(all));
        for (const RacerEnemy* enemy : all) {
            // The hook runs in every frame, so a car already counted is passed over.
            if (!seen.insert(enemy).second) continue;
            ++enemies;
            // The middle lane is at 0 and the left one below it, so above 0.1 means the right
            // lane.
            firstKindOnTheRight += enemy->EnemyType == 1 && enemy->x() > 0.1f;
        }
        for (const RacerTurbo* turbo : findAll<RacerTurbo>()) turbosOnTheRight += turbo->x() > 0.1f;
    };
    EXPECT_EQ(app.autoplay(), Outcome::Won);
    // The hook refers to local variables of this test and must not outlive them.
    app.afterFrame = {};
    // Equality also shows that the limit is reached, which a mere upper bound would not.
    EXPECT_EQ(most, RacerStage::kMostEnemies);
    EXPECT_GE(enemies, 6);
    EXPECT_EQ(firstKindOnTheRight, 0);
    EXPECT_EQ(turbosOnTheRight, 0);
}

// A crash just past the line rolls the car back over it: the race still finishes once.
TEST_F(Racing, FinishesOnceAndRecordsTheTimeToTheLine) {
    startRacing();
    int finishes = 0;
    car->onFinishReached.subscribe(game, [&] { ++finishes; });
    app.wait(2);
    car->setY(kFinishY - 3);
    ASSERT_TRUE(app.waitUntil([&] { return car->hasCrossedLine(); }, 3));
    const float raceTime = game->inGameTimer->measuredTime;
    // Far enough past the line to have finished, near enough for the knock-back to carry the car
    // behind it again.
    ASSERT_TRUE(app.waitUntil([&] { return car->y() > kFinishY + 0.8f; }, 2));
    EXPECT_FLOAT_EQ(game->ProgressBar->progress, 1);
    body->dispatchEnemyCrash();
    // Driving forwards again, the car crosses the line a second time, and that must not count.
    ASSERT_TRUE(app.waitUntil([&] { return car->getSpeed() > 0; }, 2));
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 10));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(platform::settings().getInt("_GameCoinsScore_Racing"), 1);
    EXPECT_EQ(platform::settings().getInt("_GlobalCoinsScore"), 1);
    // The best score is the time at the first crossing, without the seconds lost in the crash.
    EXPECT_NEAR(platform::settings().getFloat("Racing_BestScore"), raceTime, 0.02f);
    EXPECT_FLOAT_EQ(game->ProgressBar->progress, 1);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Racing, PauseSilencesTheEngineAndPlayStartsItAgain) {
    startRacing();
    ASSERT_TRUE(car->audioSource->isPlaying());
    app.back();
    EXPECT_FALSE(car->audioSource->isPlaying());
    app.wait(1);
    app.tap("Play");
    EXPECT_TRUE(car->audioSource->isPlaying());
}

TEST_F(Racing, AForgivingViewOnSquarerScreens) {
    // At height 720 the camera takes its own angle for squarer screens; at 960 it keeps 60.
    for (const auto& [height, fieldOfView] :
         {std::pair{720, RacerCamera::kSquarerFieldOfView}, std::pair{960, 60.0f}}) {
        restart({.height = height});
        open();
        app.wait(0.5f);
        EXPECT_EQ(findFirst<RacerCamera>()->cameraFoV, fieldOfView) << height;
    }
}

}  // namespace
}  // namespace playnest::racing
