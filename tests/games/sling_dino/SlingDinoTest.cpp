/*
 * Plays the sling dino game through the test app, by touch and by moving objects into contact, and
 * checks what the dino, stage, obstacles and end panel do. A test first opens a level, which fills
 * the shared references to the game, the dino and the stage that the helpers and checks rely on.
 * Gestures are given in screen pixels, while objects are placed in world units. After either, the
 * app runs for some frames or seconds, so that the game itself notices the contact and reacts. The
 * last suite repeats one check over several screen heights.
 */
#include "AppTest.h"
#include "drive/Screen.h"
#include "games/InView.h"
#include "games/sling_dino/SlingDinoGame.h"
#include "games/sling_dino/SlingDinoJungle.h"
#include "games/sling_dino/SlingDinoObstacles.h"
#include "kit/scenery/Layout.h"

namespace playnest::sling_dino {
namespace {

struct SlingDino : AppTest {
    explicit SlingDino(Harness::Options options = {}) : AppTest(std::move(options)) {}

    // The setting is written before the level opens, so that this does not count as a first run.
    // In the help panel test, which opens the app directly, the game does not start until the
    // panel is closed. The three references are found anew here, so a test that opens another
    // level goes on with that level's objects.
    void open(int level = 1) {
        platform::settings().setInt("SlingTutorial", 2);
        app.open("SlingDino", level);
        game = findFirst<SlingDinoGame>();
        dino = game->Player;
        stage = game->StageRef;
    }

    /// The stage's platforms, lowest first.
    static std::vector<SlingDinoPlatform*> platforms() {
        std::vector<SlingDinoPlatform*> all = findAll<SlingDinoPlatform>();
        // Sorting by height makes index 0 the lowest platform and index 1 the next one up. The
        // order holds for the moment of the call only: a platform moved by meet, or by its rail,
        // can come out at another index next time.
        std::ranges::sort(all, {}, [](const SlingDinoPlatform* platform) { return platform->y(); });
        return all;
    }

    Vec2 dinoPixel() const { return mainCamera().worldToScreen(dino->position()); }

    /// Presses the dino, pulls by `pull` screen pixels, holds a moment.
    void pull(Vec2 by, float hold = 0.5f) {
        // Read once, before the press, so that the dino stretching under the finger does not shift
        // the later moves.
        const Vec2 from = dinoPixel();
        app.down(from);
        // Ten equal steps make a drag and not a jump: a pull of {0, -200} moves by -20, -40 and so
        // on, and ends at exactly -200. The finger stays down afterwards, so the caller has to
        // lift it.
        for (int i = 1; i <= 10; ++i) app.move(from + by * (i / 10.0f));
        app.wait(hold);
    }

    void fling(Vec2 by) {
        pull(by);
        app.up();
    }

    /// A harmful thing brought onto the dino, as if it had flown into it.
    void hitWith(std::string_view name) {
        // The first collider with this name is taken, even if the level has several.
        for (Collider* collider : findAll<Collider>()) {
            if (collider->name() != name) continue;
            Object& harm = collider->object();
            // The object and its collider may both be off at this point of the level, so both are
            // switched on before it is placed. It stays on the dino afterwards: a test that waits
            // for the dino to come back has to move it away first, or it may hit again.
            harm.setActive(true);
            if (auto* reach = harm.get<Collider>()) reach->setEnabled(true);
            harm.setPosition(dino->position());
            app.frames(2);
            return;
        }
        // Reached only if no collider has the name. It marks the test as failed but does not end
        // it.
        ADD_FAILURE() << "no " << name;
    }

    /// Puts a platform where the dino's hands are, as if it had flown up to it.
    void meet(SlingDinoPlatform& platform) {
        platform.setPosition(dino->position() + Vec2{0, 0.5f});
        app.frames(2);
    }

    Ref<SlingDinoGame> game;
    Ref<SlingDinoPlayer> dino;
    Ref<SlingDinoStage> stage;
};

TEST_F(SlingDino, APullStretchesTheDinoAndLettingGoFlingsItTheOtherWay) {
    struct Case {
        // The expected drag is 0.15 of the pull across and 0.3 of it up and down: {-200, -120}
        // gives {-30, -36}. For {0, -200} that would be -60, so the -50 in the table is the limit.
        Vec2 pull, drag;
        // The sign of the expected speed across: 1 for right, -1 for left, and 0 where it is not
        // checked.
        int sideways;
    };
    // A long pull is held at the most; a pull to the left flings to the right.
    for (const Case& test :
         {Case{{0, -200}, {0, -50}, 0}, Case{{-200, -120}, {-30, -36}, 1}, Case{{150, -100}, {22.5f, -30}, -1}}) {
        restart();
        open(1);
        app.wait(0.5f);
        pull(test.pull);
        EXPECT_TRUE(dino->dragging);
        EXPECT_EQ(dino->rigidBody->gravityScale, 0);
        EXPECT_GT(dino->scale().y, 1.05f) << "it stretches on its arms";
        EXPECT_NEAR(dino->GetDragForce().x, test.drag.x, 2);
        EXPECT_NEAR(dino->GetDragForce().y, test.drag.y, 2);
        app.up();
        app.frames(1);
        EXPECT_TRUE(dino->isFlying);
        EXPECT_EQ(dino->rigidBody->gravityScale, 1);
        // A lower bound with a fifth taken off, as a frame has already passed since the release.
        // For a drag of -50 it is 50 * 30 / 60 = 25, divided by the mass, times 0.8, so 20 over
        // the mass.
        EXPECT_GT(dino->rigidBody->velocity.y, -test.drag.y * 30 / 60 / dino->rigidBody->mass * 0.8f);
        if (test.sideways != 0) {
            // Multiplying by the sign lets one check serve both directions: a speed of -3 with -1
            // gives 3, which passes.
            EXPECT_GT(dino->rigidBody->velocity.x * test.sideways, 1);
        }
        EXPECT_THAT(app.sounds(), testing::IsSupersetOf({"sling_dino/stretch", "sling_dino/jump"}));
    }
}

TEST_F(SlingDino, AnOrdinaryPullReachesTheNextBranch) {
    open(1);
    app.wait(0.5f);
    fling({0, -200});
    ASSERT_TRUE(app.waitUntil([&] { return dino->hanging(); }, 2));
    EXPECT_EQ(dino->ConectedBody.get(), platforms()[1]);
    EXPECT_THAT(app.sounds(), testing::Contains("sling_dino/hook"));
}

// Before anything is left, the restore point is the first platform.
TEST_F(SlingDino, AHitBeforeTheFirstReleaseBringsTheDinoBackUnderTheFirstPlatform) {
    open(3);
    app.wait(0.5f);
    hitWith("ObsBoots");
    EXPECT_TRUE(dino->hasDied);
    EXPECT_EQ(dino->Lives, 1);
    // Out of the way, so that the boots do not hit the dino again when it reappears.
    findObject("ObsBoots")->setPosition({5, -5});
    // The two waits close in on the moment of return: still dead after 1.9 seconds, back after
    // 2.1, so a hit costs about two seconds.
    app.wait(1.9f);
    EXPECT_TRUE(dino->hasDied);
    app.wait(0.2f);
    EXPECT_FALSE(dino->hasDied);
    EXPECT_EQ(dino->ConectedBody, stage->FirstPlatform);
    EXPECT_NEAR(dino->x(), stage->FirstPlatform->x(), 0.01f);
    EXPECT_THAT(app.sounds(),
                testing::IsSupersetOf({"sling_dino/boots-hit", "sling_dino/spring-hit", "sling_dino/reappear"}));
}

// A ticker never becomes the restore point: a fall after one brings the dino back under the platform before it.
TEST_F(SlingDino, AFallBringsTheDinoBackUnderTheLastPlatformLeftThatIsNoTicker) {
    open(2);
    app.wait(0.5f);
    fling({0, -200});
    ASSERT_TRUE(app.waitUntil([&] { return dino->hanging(); }, 2));
    // The platform before the ticker, kept now because ConectedBody changes with the next grab.
    const Ref<SlingDinoPlatform> left = dino->ConectedBody;
    SlingDinoPlatform* ticker = nullptr;
    for (SlingDinoPlatform* platform : platforms()) {
        if (platform->isTicker()) ticker = platform;
    }
    ASSERT_TRUE(ticker);
    app.wait(0.5f);
    fling({0, -200});
    // A few frames in the air first, so that the ticker is met in flight and not while still
    // hanging.
    app.frames(5);
    meet(*ticker);
    ASSERT_EQ(dino->ConectedBody.get(), ticker);
    app.wait(0.4f);
    // Thrown hard to the side, it misses everything and falls.
    fling({400, -10});
    ASSERT_TRUE(app.waitUntil([&] { return dino->hasDied; }, 4));
    EXPECT_EQ(dino->Lives, 1);
    EXPECT_THAT(app.sounds(), testing::Contains("sling_dino/fall"));
    // A fall is over sooner than a hit: the dino is back within 1.1 seconds, not after about two.
    app.wait(1.1f);
    EXPECT_FALSE(dino->hasDied);
    EXPECT_EQ(dino->ConectedBody, left);
    EXPECT_EQ(dino->LastConectedBody, left);
}

TEST_F(SlingDino, TouchingTheBottomWhileHangingCostsNothing) {
    open(1);
    app.wait(0.5f);
    // The wall is brought up to the dino, which never let go. Both lives must still be there, so
    // the same contact that ends a fall is ignored while hanging.
    game->BottomWall->setPosition(dino->position());
    app.frames(2);
    EXPECT_FALSE(dino->hasDied);
    EXPECT_EQ(dino->Lives, 2);
}

// A ticker that vanishes under a pulling dino drops it, with gravity back on, and a later release does nothing.
TEST_F(SlingDino, ATickerThatGoesInMidPullDropsTheDino) {
    open(2);
    app.wait(0.5f);
    SlingDinoPlatform* ticker = nullptr;
    for (SlingDinoPlatform* platform : platforms()) {
        if (platform->isTicker()) ticker = platform;
    }
    ASSERT_TRUE(ticker);
    // A short fling, just enough to leave the first platform so that the ticker can be grabbed.
    fling({0, -60});
    app.frames(3);
    meet(*ticker);
    ASSERT_EQ(dino->ConectedBody.get(), ticker);
    // Held only briefly and not released: the finger has to be still down when the ticker's time
    // runs out.
    pull({0, -200}, 0.1f);
    EXPECT_TRUE(dino->dragging);
    ASSERT_TRUE(app.waitUntil([&] { return !ticker->sprite->enabled(); }, 4)) << "the ticker goes";
    EXPECT_FALSE(dino->dragging);
    EXPECT_TRUE(dino->isFlying);
    EXPECT_EQ(dino->rigidBody->gravityScale, 1);
    // Measured from the moment the ticker goes, so the drop seen below comes from falling and not
    // from the pull.
    const float y = dino->y();
    app.wait(0.3f);
    EXPECT_LT(dino->y(), y - 0.2f) << "it drops";
    // The finger is lifted only now, well after the drop. The dino must simply fly on.
    app.up();
    EXPECT_TRUE(dino->isFlying);
    EXPECT_THAT(app.sounds(), testing::Contains("sling_dino/tick"));
    // Back again, the ticker is grabbed as before.
    app.wait(SlingDinoPlatform::kGoneSeconds);
    EXPECT_TRUE(ticker->sprite->enabled());
    EXPECT_TRUE(ticker->trigger->enabled());
}

TEST_F(SlingDino, GrabbingTheLastPlatformWinsOnceAndTheTimeIncludesTheCheering) {
    open(1);
    app.wait(0.5f);
    int completions = 0;
    // Counts the completions directly, since one end panel could not tell whether the level was
    // completed once or twice.
    stage->onCompleted.subscribe(game.get(), [&] { ++completions; });
    meet(*stage->LastPlatform);
    EXPECT_TRUE(dino->hasFinished);
    // Out and back in: nothing more.
    stage->LastPlatform->setPosition({0, 100});
    app.frames(2);
    stage->LastPlatform->Activate();
    meet(*stage->LastPlatform);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(game->ProgressBar->progress, 1);
    EXPECT_EQ(dino->ConectedBody, stage->LastPlatform) << "it hangs on from the top";
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 7));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_LT(glm::distance(dino->position(), stage->LastPlatform->position()), 1.5f);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    // The grab comes little more than half a second after opening, so a time above 6 can only be
    // reached if the clock runs on through the cheering.
    EXPECT_GT(game->inGameTimer->measuredTime, 6);
    EXPECT_THAT(app.sounds(), testing::Contains("sling_dino/won"));
}

// The last life lost beside the last platform fails the level, and wins nothing.
TEST_F(SlingDino, TouchingTheLastPlatformWhileLosingTheLastLifeOnlyFails) {
    open(3);
    app.wait(0.5f);
    hitWith("ObsBoots");
    // Longer than the two seconds or so that a hit takes, so the second hit finds the dino alive
    // and costs the last life.
    app.wait(2.2f);
    hitWith("ObsBoots");
    ASSERT_EQ(dino->Lives, 0);
    meet(*stage->LastPlatform);
    EXPECT_FALSE(stage->isCompleted);
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 3));
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(app.eventCount("GameFinished"), 0);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(SlingDino, TwoFallsLoseTheLevel) {
    open(1);
    app.wait(0.5f);
    fling({400, -10});
    ASSERT_TRUE(app.waitUntil([&] { return dino->hasDied; }, 4));
    // The second fling needs a dino that hangs again; one still dead or in the air could not be
    // pulled.
    ASSERT_TRUE(app.waitUntil([&] { return dino->hanging(); }, 2));
    app.wait(0.5f);
    fling({-400, -10});
    ASSERT_TRUE(app.waitUntil([&] { return dino->Lives == 0; }, 4));
    // The panel must not be there the moment the last life goes, but has to follow within 1.2
    // seconds.
    EXPECT_EQ(app.endPanel(), std::nullopt);
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 1.2f));
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(game->heartRow->object().getAll<Sprite>().empty(), false);
}

TEST_F(SlingDino, TheHelpPanelShowsOnTheFirstRunOnly) {
    // Opened directly and not through the fixture's helper, which would write the setting and so
    // hide the first run.
    app.open("SlingDino", 1);
    EXPECT_TRUE(findFirst<SlingDinoGame>()->Help->active());
    EXPECT_FALSE(findFirst<SlingDinoGame>()->hasStarted);
    EXPECT_EQ(platform::settings().getInt("SlingTutorial"), 1);
    app.wait(1.2f);
    app.tap("HelpPanelClose");
    app.wait(1);
    EXPECT_TRUE(findFirst<SlingDinoGame>()->hasStarted);
    app.open("SlingDino", 1);
    EXPECT_FALSE(findFirst<SlingDinoGame>()->Help->active());
    EXPECT_TRUE(findFirst<SlingDinoGame>()->hasStarted);
}

TEST_F(SlingDino, ABarrelTurnsToItsTargetAndShootsTheDinoThere) {
    open(5);
    auto* barrel = findFirst<SlingDinoBarrelCanon>();
    ASSERT_TRUE(barrel);
    // Aimed straight to the right, it turns the short way, to a quarter turn clockwise.
    barrel->setPosition({0, 4});
    barrel->Target->setPosition({3, 4});
    // Zero points up and angles grow counterclockwise, so a target to the right at the same height
    // lies at -90. The remainder folds full turns away: 270 and -90 both come out as -90.
    EXPECT_NEAR(std::remainder(barrel->aimAngle(), 360.0f), -90, 0.01f);
    app.wait(0.5f);
    fling({0, -60});
    app.frames(2);
    dino->setPosition(barrel->position());
    app.frames(2);
    // Read two frames after the dino is put into the barrel, so the measured time comes out
    // slightly short; the 0.05 below allows for that.
    const double entered = gameClock();
    EXPECT_FALSE(barrel->canTrigger);
    EXPECT_TRUE(app.waitUntil([&] { return !dino->active(); }, 0.4f)) << "swallowed";
    ASSERT_TRUE(app.waitUntil([&] { return dino->active(); }, 1.5f));
    EXPECT_NEAR(gameClock() - entered, SlingDinoBarrelCanon::kAimDelay + SlingDinoBarrelCanon::kAimSeconds, 0.05);
    EXPECT_NEAR(std::remainder(barrel->graphics->localAngle(), 360.0f), -90, 1);
    app.frames(1);
    // The shot is divided by the mass, as for an impulse, and goes wholly along the aim: all of it
    // across, nothing up or down.
    EXPECT_NEAR(dino->rigidBody->velocity.x, SlingDinoBarrelCanon::kShot / dino->rigidBody->mass, 1);
    EXPECT_NEAR(dino->rigidBody->velocity.y, 0, 1);
    // It turns back, and takes the next dino about a second later.
    EXPECT_FALSE(barrel->canTrigger);
    EXPECT_TRUE(app.waitUntil([&] { return barrel->canTrigger; }, 1.2f));
    EXPECT_NEAR(std::remainder(barrel->graphics->localAngle(), 360.0f), 0, 1);
}

TEST_F(SlingDino, TheSideCannonFiresEveryFourToEightSecondsAndItsBallIsLiveForAWhile) {
    open(5);
    auto* cannon = findFirst<SlingDinoObsCanon>();
    ASSERT_TRUE(cannon);
    Ref<Object> ball = cannon->CanonBall, burn = cannon->CanonBurnEffect;
    const double opened = gameClock();
    // The burning fuse marks the start of a shot. The wait allows just over eight seconds, and the
    // check after it sets the lower end near four.
    ASSERT_TRUE(app.waitUntil([&] { return burn->activeSelf(); }, 8.1f));
    const double fired = gameClock() - opened;
    EXPECT_GE(fired, 3.95);
    EXPECT_FALSE(ball->activeSelf());
    ASSERT_TRUE(app.waitUntil([&] { return ball->activeSelf(); }, 1.2f));
    EXPECT_NEAR(gameClock() - opened - fired, SlingDinoObsCanon::kBurnSeconds, 0.05);
    const double out = gameClock();
    ASSERT_TRUE(app.waitUntil([&] { return !ball->activeSelf(); }, 2.5f));
    EXPECT_NEAR(gameClock() - out, 2.35, 0.05);
    EXPECT_NEAR(ball->localPosition().x, -0.3f, 0.01f) << "back in the barrel";
}

TEST_F(SlingDino, ARailStartingInTheMiddleGoesHalfWayFirstAndThenEndToEnd) {
    open(3);
    auto* rail = findFirst<SlingDinoObsLinear>();
    ASSERT_TRUE(rail);
    ASSERT_EQ(rail->StartFrom, SlingDinoStartLocation::Center);
    const float reach = rail->moveMax;
    // The reach to either side of the middle: (3 - 0.5) / 2 = 1.25.
    EXPECT_NEAR(reach, (3 - 0.5f) / 2, 0.01f);
    const float time = static_cast<float>(rail->MoveTime);
    // The first leg, from 0 to -reach, takes half of MoveTime; each later one, from end to end,
    // takes all of it. Starting 0.05 seconds short keeps every sample just before a turn.
    app.wait(time / 2 - 0.05f);
    EXPECT_NEAR(rail->Platform->localPosition().x, -reach, 0.02f);
    app.wait(time);
    EXPECT_NEAR(rail->Platform->localPosition().x, reach, 0.02f);
    app.wait(time);
    EXPECT_NEAR(rail->Platform->localPosition().x, -reach, 0.02f);
}

TEST_F(SlingDino, AVerticalRailMovesItsPlatformUpAndDown) {
    open(6);
    SlingDinoObsLinear* rail = nullptr;
    for (SlingDinoObsLinear* each : findAll<SlingDinoObsLinear>()) {
        if (each->isVertical) rail = each;
    }
    ASSERT_TRUE(rail);
    // World positions at the start, about which the platform moves; x must hold while y goes down
    // first and then up.
    const float x = rail->Platform->x(), y = rail->Platform->y();
    app.wait(static_cast<float>(rail->MoveTime) / 2 - 0.05f);
    EXPECT_NEAR(rail->Platform->x(), x, 0.01f);
    EXPECT_NEAR(rail->Platform->y(), y - rail->moveMax, 0.02f);
    app.wait(static_cast<float>(rail->MoveTime));
    EXPECT_NEAR(rail->Platform->y(), y + rail->moveMax, 0.02f);
}

TEST_F(SlingDino, TheSkyTurnsFromMorningToSunsetOnTheWayUp) {
    open(4);
    app.wait(1);
    const Ref<SlingDinoSky> sky = findFirst<SlingDinoSky>();
    ASSERT_TRUE(sky);
    // Morning at the floor: the day has not fully come and no evening shows.
    EXPECT_LT(sky->day->color.a, 1);
    EXPECT_FALSE(sky->evening->activeSelf());
    // Hangs the dino half way up at once, instead of climbing there. The wait that follows gives
    // the sky time to catch up.
    dino->HangFrom(*platforms()[platforms().size() / 2]);
    app.wait(2);
    EXPECT_FLOAT_EQ(sky->day->color.a, 1);
    EXPECT_FALSE(sky->evening->activeSelf());
    // At the top the sunset covers the sky, and the day beneath it is no longer drawn.
    dino->HangFrom(*stage->LastPlatform);
    app.wait(2);
    EXPECT_FLOAT_EQ(sky->evening->color.a, 1);
    EXPECT_FALSE(sky->day->activeSelf());
    EXPECT_LT(sky->sun->color.b, 1);
}

TEST_F(SlingDino, TheSpringHandPunchesOnceAndThenHarmsNoMore) {
    open(7);
    auto* spring = findFirst<SlingDinoObsSpring>();
    ASSERT_TRUE(spring);
    Ref<Object> hand = spring->Hand;
    EXPECT_FALSE(spring->hasFired) << "nothing near it yet";
    const float rest = hand->localPosition().x;
    // The touch is reported by hand, so the dino need not be brought near the spring and the delay
    // counts from exactly here.
    spring->triggerBegan(*dino->get<Collider>());
    EXPECT_TRUE(spring->hasFired);
    app.wait(0.95f);
    EXPECT_NEAR(hand->localPosition().x, rest, 0.01f) << "a moment first";
    ASSERT_TRUE(app.waitUntil([&] { return hand->localPosition().x < rest - 0.5f; }, 1.2f));
    // The hand stops being harmful once it is stretched out: its collider goes off at full reach.
    EXPECT_TRUE(app.waitUntil([&] { return !hand->get<Collider>()->enabled(); }, 2.1f));
    EXPECT_NEAR(hand->localPosition().x, SlingDinoObsSpring::kReach, 0.01f);
    // Reading the sounds also clears them, so the last check of this test hears only what follows
    // the second touch.
    const int punches = static_cast<int>(std::ranges::count(app.sounds(), std::string("sling_dino/spring")));
    EXPECT_EQ(punches, 1);
    spring->triggerBegan(*dino->get<Collider>());
    app.wait(3);
    EXPECT_THAT(app.sounds(), testing::Not(testing::Contains("sling_dino/spring")));
}

TEST_F(SlingDino, TheRopeBirdSingsOnlyWhileItIsOnTheScreen) {
    open(4);
    auto* bird = findFirst<SlingDinoRopeEnemy>();
    ASSERT_TRUE(bird);
    ASSERT_TRUE(app.waitUntil([&] { return bird->isSinging; }, 5));
    EXPECT_TRUE(bird->audioSource->isPlaying());
    // Raising the camera's lower limit carries the bird out of view; the upper limit of 0 further
    // down brings the camera back to it.
    mainCamera().get<SlingDinoCamera>()->setMinY(40);
    ASSERT_TRUE(app.waitUntil([&] { return !bird->isSinging; }, 5));
    EXPECT_FALSE(bird->audioSource->isPlaying());
    mainCamera().get<SlingDinoCamera>()->MaxY = 0;
    EXPECT_TRUE(app.waitUntil([&] { return bird->isSinging; }, 5));
    EXPECT_TRUE(bird->audioSource->isPlaying());
}

TEST_F(SlingDino, TheDragonBlowsForThreeSecondsAfterFourCalmOnes) {
    open(8);
    auto* head = findFirst<SlingDinoObsDragonHead>();
    ASSERT_TRUE(head);
    Ref<Collider> fire = head->fire;
    EXPECT_FALSE(fire->enabled());
    // The waits add up to 3.9, 4.1, 6.9 and 7.1 seconds, looking just before and just after each
    // change: fire on at about 4, off at about 7.
    app.wait(3.9f);
    EXPECT_FALSE(fire->enabled());
    app.wait(0.2f);
    EXPECT_TRUE(fire->enabled());
    EXPECT_EQ(head->HeadGraphics->spriteName(), head->DragonBlow);
    app.wait(2.8f);
    EXPECT_TRUE(fire->enabled());
    app.wait(0.2f);
    EXPECT_FALSE(fire->enabled());
    EXPECT_EQ(head->HeadGraphics->spriteName(), head->DragonCalm);
    hitWith("DragonHead");
    EXPECT_TRUE(dino->hasDied);
}

// Each shape only changes the screen height handed to the app; the fixture's helpers work as
// before.
struct SlingDinoShapes : SlingDino, testing::WithParamInterface<in_view::Shape> {
    SlingDinoShapes() : SlingDino({.height = GetParam().height}) {}

    /// What hurts, or shoots what hurts.
    static std::vector<const Object*> harms() {
        std::vector<const Object*> all;
        for (const auto* boots : findAll<SlingDinoObsBoots>()) all.push_back(&boots->object());
        for (const auto* head : findAll<SlingDinoObsDragonHead>()) all.push_back(&head->object());
        for (const auto* cannon : findAll<SlingDinoObsCanon>()) all.push_back(&cannon->object());
        for (const auto* spring : findAll<SlingDinoObsSpring>()) all.push_back(&spring->object());
        return all;
    }
};

// Hanging from any platform, the dino sees the next one, and the harmful things on the way, below the top bar.
TEST_P(SlingDinoShapes, TheWayUpShowsBelowTheTopBar) {
    int seen = 0;
    for (int level = 1; level <= 10; ++level) {
        open(level);
        const std::vector<SlingDinoPlatform*> all = platforms();
        // Stops one short of the top, which has no next platform; with an empty list the loop does
        // not run at all.
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            Ref<SlingDinoPlatform> from = all[i];
            // Platforms that move are seen where they are built.
            if (from->object().parent() != &stage->object()) continue;
            dino->HangFrom(*from);
            app.wait(0.3f);
            SlingDinoPlatform* next = nullptr;
            // The platforms are listed again after the wait, since moving ones may have changed
            // their place in the order.
            for (SlingDinoPlatform* platform : platforms()) {
                // The next platform must be more than 0.5 higher, so one hanging beside this one
                // at nearly the same height is passed over.
                if (platform->y() > from->y() + 0.5f && platform->object().parent() == &stage->object()) {
                    next = platform;
                    break;
                }
            }
            // Gaps above 4 are left out: from a height of 2, a next platform at 6.5 is 4.5 away
            // and is not checked.
            if (!next || next->y() - from->y() > 4) continue;
            EXPECT_TRUE(in_view::isInClearView(*next->sprite)) << "level " << level << " from " << from->y();
            ++seen;
            for (const Object* harm : harms()) {
                // Only harm between the two platforms counts, as the dino meets it on this
                // stretch.
                if (harm->y() < from->y() || harm->y() > next->y()) continue;
                EXPECT_TRUE(in_view::isBelowTopBar(*harm)) << harm->name() << " on level " << level;
            }
        }
    }
    // So many pairs are skipped above that the test could pass without looking at anything; this
    // count prevents that.
    EXPECT_GT(seen, 30) << "most of the way up is looked at";
}

// The last shape in the list is left out, hence the end minus one.
INSTANTIATE_TEST_SUITE_P(Shapes, SlingDinoShapes,
                         testing::ValuesIn(std::begin(in_view::kShapes), std::end(in_view::kShapes) - 1),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playnest::sling_dino
