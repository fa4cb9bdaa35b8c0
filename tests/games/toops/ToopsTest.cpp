/*
 * Drives the Toops scene through AppTest and checks aiming, volleys, block hits, pauses, both
 * endings and the layout on several screen heights. The fixture opens the scene and keeps refs to
 * the game and its stage; most tests then wait until the game can fire, press and release, and
 * read the game's own fields. To skip ahead they write fields such as currentStep or a score.
 * Whatever opens the scene again must look both refs up again. The help flag is static and the
 * best score is a stored setting, so tests that depend on them set them first.
 */
#include "AppTest.h"
#include "games/InView.h"
#include "games/toops/ToopsGame.h"
#include "platform/Settings.h"

namespace playnest::toops {
namespace {

// A share of the screen's height, the same unit as the presses given to throwFrom, so the two can
// be added and compared directly.
constexpr float kAimingLimit = ToopsGameController::kAimHeight;

// Tests that need a fresh scene call SetUp again by hand, so it has to stay repeatable: it opens
// the scene first and only then finds the game and takes the stage from it.
struct Toops : AppTest {
    void SetUp() override {
        app.open("Toops");
        game = findFirst<ToopsGameController>();
        stage = game->stage;
    }

    // Gives false when the time runs out, which also happens once the game has ended and no
    // further step comes.
    bool waitToFire(float seconds = 10) {
        return app.waitUntil([&] { return game->canFire; }, seconds);
    }

    /// Presses at a share of the screen's height and lets go there.
    void throwFrom(Vec2 share) {
        const Vec2 pixel = share * screen::size();
        app.down(pixel);
        // Holding the press for five frames gives the game time to see it and aim before the
        // release arrives.
        app.frames(5);
        app.up();
    }

    /// Rows rise, one a second, until the stage says that one reached the bar.
    void raiseToTheBar() {
        // The cap of 20 rows keeps a stage that never ends from looping for ever; the callers' own
        // assertions then report it.
        for (int i = 0; i < 20 && !game->gameCompleted; ++i) {
            stage->MoveStageUp();
            app.wait(1);
        }
    }

    std::vector<ToopsObject*> blocks() const { return findAll<ToopsObject>(); }

    Ref<ToopsGameController> game;
    Ref<ToopsStage> stage;
};

TEST(ToopsTables, BlockNumbersKeepBelowTheUpperBoundUnlessBothBoundsAreEqual) {
    rng::seed(3);
    // The lowest and highest number expected among the draws for one table index. Indexes 28 and
    // 40 share a range, so the numbers no longer grow between them.
    struct Case {
        int index, low, high;
    };
    for (const Case& row :
         {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 1, 2}, Case{4, 4, 4}, Case{28, 3, 19}, Case{40, 3, 19}}) {
        std::set<int> seen;
        // The widest range, 3 to 19, has 17 values, so 400 draws are ample to meet both ends, and
        // the fixed seed repeats the same draws in each run. The set is ordered, so its first and
        // last elements are the extremes.
        for (int i = 0; i < 400; ++i) seen.insert(drawBlockNumber(row.index));
        EXPECT_EQ(*seen.begin(), row.low) << "row " << row.index;
        EXPECT_EQ(*seen.rbegin(), row.high) << "row " << row.index;
    }
}

TEST_F(Toops, TheFirstStepIsOneBallAndOneBlockNumberedOneAtTheFirstSlotWithTheHandOverIt) {
    ToopsStage::ShouldShowHelp = true;  // as in a fresh run of the app, whatever ran before in this process
    // The fixture has already opened the scene with the flag as it stood, so it is opened once
    // more for the new value to count.
    SetUp();
    ASSERT_TRUE(waitToFire());
    EXPECT_EQ(game->balls.size(), 1u);
    ASSERT_EQ(blocks().size(), 1u);
    const ToopsObject& first = *blocks().front();
    EXPECT_EQ(first.currentScore, 1);
    app.wait(1);
    EXPECT_NEAR(first.position().y, stage->FirstRowPos.y + stage->moveUpY, 0.01f);
    EXPECT_NEAR(first.position().x, stage->FirstRowPos.x, 0.26f);

    const Object* hand = findObject("HintHand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->opacity(), 0);
    app.wait(2);
    EXPECT_GT(hand->opacity(), 0.9f);
    EXPECT_FALSE(ToopsStage::ShouldShowHelp);

    app.open("Toops");
    // Waiting for the first block makes sure that the step has been laid out; looking earlier
    // could miss the hand merely because nothing was there yet.
    ASSERT_TRUE(app.waitUntil([&] { return !findAll<ToopsObject>().empty(); }, 3));
    EXPECT_FALSE(findObject("HintHand")) << "the hand shows once in a run of the app";
}

TEST_F(Toops, AFingerHighOnTheScreenDoesNotAimOrThrow) {
    ASSERT_TRUE(waitToFire());
    throwFrom({0.5f, kAimingLimit + 0.05f});
    EXPECT_TRUE(game->canFire);
    EXPECT_FALSE(game->balls.front()->fired());

    // Pressed and released by hand rather than through throwFrom, since the aiming line has to be
    // examined while the finger is still down.
    app.down(Vec2(0.4f, kAimingLimit - 0.2f) * screen::size());
    app.frames(2);
    ASSERT_TRUE(game->helpLineRenderer);
    const Vec2 launch = game->startPos->position();
    // The line ends halfway between the launch point and the finger: from a launch at (0, -4) and
    // a finger at (2, 0) it would end at (1, -2).
    EXPECT_NEAR(glm::distance(game->helpLineRenderer->points.back(), (launch + input::pointerInWorld()) / 2.0f), 0,
                0.01f);
    app.up();
    app.frames(1);
    EXPECT_FALSE(game->canFire);
    EXPECT_FALSE(game->helpLine) << "the line goes with the throw";
    EXPECT_TRUE(game->balls.front()->fired());
}

TEST_F(Toops, AVolleyOfThreeLeavesThreeQuartersOfASecondApartAndItsIconsGoOneByOne) {
    game->currentStep = 3;  // The next step is the fifth, of three balls.
    ASSERT_TRUE(waitToFire());
    ASSERT_EQ(game->balls.size(), 3u);
    const auto iconsShown = [&] {
        return std::ranges::count_if(game->totalBalls->allBalls,
                                     [](const Ref<Object>& icon) { return icon->active(); });
    };
    EXPECT_EQ(iconsShown(), 3);
    EXPECT_TRUE(game->balls[0]->active());
    EXPECT_FALSE(game->balls[1]->active()) << "only the first ball waits in sight";

    throwFrom({0.3f, 0.4f});
    // Taken right after the release, so the balls are expected at 0, 0.75 and 1.5 seconds on this
    // clock.
    const double thrown = gameClock();
    std::vector<double> leftAt;
    for (const Ref<ToopsBall>& ball : game->balls) {
        ASSERT_TRUE(app.waitUntil([&] { return ball->fired(); }, 2));
        leftAt.push_back(gameClock() - thrown);
    }
    EXPECT_NEAR(leftAt[0], 0, 0.05);
    EXPECT_NEAR(leftAt[1], 0.75, 0.05);
    EXPECT_NEAR(leftAt[2], 1.5, 0.05);
    app.wait(0.3f);
    EXPECT_EQ(iconsShown(), 0);
}

TEST_F(Toops, ABlockTakesAContactForEachOfItsNumberAndTheScoreCountsBlocks) {
    ASSERT_TRUE(waitToFire());
    ToopsObject& block = *blocks().front();
    // With the number at 3, two contacts leave 2 and then 1, and the third bursts the block. The
    // stage's score rises by one for the block, not by three for the contacts.
    block.SetScore(3);
    auto& sensor = *block.objImg->get<ToopsObjectCollider>();
    for (int contact = 1; contact <= 2; ++contact) {
        // The contact is reported directly, so the count does not depend on how a ball would
        // bounce.
        sensor.OnObjectHit();
        EXPECT_EQ(block.currentScore, 3 - contact);
        EXPECT_TRUE(block.isActive);
    }
    sensor.OnObjectHit();
    EXPECT_FALSE(block.isActive);
    EXPECT_EQ(stage->currentScore, 1);
    EXPECT_EQ(stage->currentScoreText->text, "1");
    EXPECT_EQ(findObject("ScoreWord")->get<Text>()->text, "Score:");

    // The ball itself no longer counts once the block has burst.
    EXPECT_FALSE(sensor.canTouch);
    EXPECT_EQ(block.currentScore, 0);
}

TEST_F(Toops, ABumpSquashesTheBlocksPictureButNotItsCollider) {
    ASSERT_TRUE(waitToFire());
    ToopsObject& block = *blocks().front();
    // A turning block would change the size of its collider's bounds by itself, so the turning has
    // to stop and the last turn run out before the size is measured.
    block.isRotating = false;
    app.wait(1.1f);  // the last turn ends
    for (const bool winged : {false, true}) {
        if (winged) block.ActivateWings();
        // Set again in each round so that the single hit below leaves the block standing at 2.
        block.SetScore(3);
        const Collider& collider = *block.objImg->get<Collider>();
        const Vec2 size = collider.bounds().size();
        block.objImg->get<ToopsObjectCollider>()->OnObjectHit();
        float squash = 0;
        for (int frame = 0; frame < 20; ++frame) {
            app.frames(1);
            EXPECT_NEAR(glm::distance(collider.bounds().size(), size), 0, 1e-3f)
                << "a collider that grows into the ball takes another contact from it; winged " << winged;
            // Keeps the largest departure from normal width over the 20 frames. Without it the
            // test would also pass if the picture never moved at all.
            squash = std::max(squash, std::abs(block.objSprite->object().scale().x - 1));
        }
        EXPECT_GT(squash, 0.05f) << "winged " << winged;
        app.wait(0.5f);
    }
}

TEST_F(Toops, ARealBallBumpsABlockAndBurstsIt) {
    ASSERT_TRUE(waitToFire());
    app.wait(1);
    const Ref<ToopsObject> block = blocks().front();
    // A point 35 % of the way along the straight line from the launch point to the block, so the
    // throw heads for the block while the finger stays low on the screen.
    const Vec2 aim = game->startPos->position() + (block->position() - game->startPos->position()) * 0.35f;
    app.down(mainCamera().worldToScreen(aim));
    app.frames(2);
    app.up();
    EXPECT_TRUE(app.waitUntil([&] { return stage->currentScore == 1; }, 4));
    app.wait(0.5f);
    EXPECT_THAT(app.sounds(), testing::IsSupersetOf({"toops/throw", "toops/burst"}));
}

TEST_F(Toops, PlayAfterAPauseInMidVolleyLeavesTheBallsAloneAndThePlayTapDoesNotThrow) {
    game->currentStep = 3;
    ASSERT_TRUE(waitToFire());
    throwFrom({0.2f, 0.5f});
    // Shorter than the 0.75 seconds between balls, so the pause falls while only the first ball is
    // out and the others still wait to leave.
    app.wait(0.2f);
    app.back();
    app.wait(2);
    app.tap("Play");
    EXPECT_FALSE(game->canFire) << "the volley is still flying";

    // A further press and release must not push the flying balls again.
    const Vec2 velocity = game->balls[0]->rb->velocity;
    throwFrom({0.8f, 0.3f});
    // The velocity may drift a little as the ball flies on through the press; a second throw would
    // change it far more.
    EXPECT_LT(glm::distance(game->balls[0]->rb->velocity, velocity), 2.0f);
    EXPECT_TRUE(app.waitUntil([&] { return game->currentStep == 5; }, 20)) << "the volley ends as ever";

    // Paused with the balls ready, the "Play" tap itself throws nothing, and aiming goes on after it.
    ASSERT_TRUE(waitToFire());
    app.back();
    app.wait(2);
    app.tap("Play");
    EXPECT_TRUE(game->canFire);
    EXPECT_FALSE(game->balls.front()->fired());
}

TEST_F(Toops, AVolleyThatComesInAsThePauseBeginsIsReadyAfterPlay) {
    // Counts the frames from opening to the first volley. If that takes 120, the second opening
    // runs 119 and the back key lands in the 120th; the check of canFire before the key confirms
    // that the count still holds.
    int frames = 0;
    for (; !game->canFire && frames < 600; ++frames) app.frames(1);
    ASSERT_TRUE(game->canFire);
    // Again, with the back key pressed in the very frame that the first volley comes in.
    SetUp();
    app.frames(frames - 1);
    ASSERT_FALSE(game->canFire);
    app.back();
    ASSERT_TRUE(game->isPaused());
    app.wait(1);
    app.tap("Play");
    EXPECT_TRUE(game->canFire);
}

TEST_F(Toops, ABallThatRestsOrLeavesTheFieldCountsAsFallen) {
    game->currentStep = 0;  // Two balls.
    ASSERT_TRUE(waitToFire());
    ASSERT_EQ(game->balls.size(), 2u);
    // Refs of their own, because the game drops its balls when the volley ends; a ref that turns
    // empty is how the test sees that its ball is gone.
    const Ref<ToopsBall> first = game->balls[0];
    const Ref<ToopsBall> second = game->balls[1];
    throwFrom({0.5f, 0.5f});
    app.frames(2);
    ASSERT_TRUE(first && second);
    first->rb->type = BodyType::Static;  // wedged
    ASSERT_TRUE(app.waitUntil([&] { return second->fired(); }, 1));
    ASSERT_TRUE(first && second);
    second->setPosition({0, -12});
    app.frames(2);
    EXPECT_TRUE(second->fallen());
    EXPECT_FALSE(first->fallen());
    // Once both have fallen, the volley is over and its balls go.
    EXPECT_TRUE(app.waitUntil([&] { return !first; }, ToopsBall::kStillSeconds + 0.1f));
    EXPECT_TRUE(app.waitUntil([&] { return game->canFire; }, 2)) << "the next step begins";
    EXPECT_EQ(game->currentStep, 2);
}

TEST_F(Toops, NineBlocksFailAndTheFinishedWordsAreStillSent) {
    ASSERT_TRUE(waitToFire());
    // One short of the ten that win, so the same climb to the bar ends in failure.
    stage->currentScore = 9;
    raiseToTheBar();
    ASSERT_TRUE(game->gameCompleted);
    EXPECT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 5));
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
    EXPECT_EQ(timeScale(), 1);
    app.wait(1);
    app.tap("Replay");
    app.frames(1);
    EXPECT_EQ(app.eventCount("ReplayFromFinished"), 1);
}

TEST_F(Toops, TenBlocksWinOnceWithThreeStarsAndTheHigherBestIsKept) {
    // A stored best of 11 lies between the two games' scores: winning with 10 must leave it alone,
    // and winning with 12 must replace it.
    platform::settings().setFloat("JumpUpGame_BestScore", 11);
    ASSERT_TRUE(waitToFire());
    stage->currentScore = 10;
    raiseToTheBar();
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 9));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(platform::settings().getFloat("JumpUpGame_BestScore"), 11);
    EXPECT_EQ(stage->stageActive, false) << "no rows come after the end";

    app.open("Toops");
    game = findFirst<ToopsGameController>();
    stage = game->stage;
    ASSERT_TRUE(waitToFire());
    stage->currentScore = 12;
    raiseToTheBar();
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 9));
    EXPECT_EQ(platform::settings().getFloat("JumpUpGame_BestScore"), 12);
}

TEST_F(Toops, TwoBlocksReachingTheBarTogetherEndTheGameOnce) {
    ASSERT_TRUE(waitToFire());
    int ends = 0;
    stage->OnStageFailed.subscribe(game, [&] { ++ends; });
    for (ToopsObject* block : blocks()) block->setY(stage->finalBar->y() - 1);
    stage->MoveStageUp();  // the new row and the old one
    for (ToopsObject* block : blocks()) block->setY(stage->finalBar->y() - 1);
    stage->MoveStageUp();
    // Both rises need time to finish; counting sooner could miss a second report of the end.
    app.wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 6));
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(Toops, AThrowerWhoMissesEverythingLoses) {
    while (!app.endPanel() && gameClock() < 600) {
        // When the last row reaches the bar during this wait, no new volley comes, so the loop is
        // left here and the panel awaited below.
        if (!waitToFire(30)) break;
        throwFrom({0.5f, 0.5f});
        for (const Ref<ToopsBall>& ball : game->balls) {
            ASSERT_TRUE(app.waitUntil([&] { return !ball || ball->fired(); }, 2));
            if (ball) ball->setPosition({0, -12});  // straight out at the bottom
        }
    }
    EXPECT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 10));
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_LT(stage->currentScore, ToopsGameController::kWinningScore);
}

// What a screen height should give: how far each outer slot moves out from 1.8, and the blocks'
// scale. At height 720 the outer slots lie at -2.25 and 2.25, at 1170 at -1.8 and 1.8.
struct Shape {
    int height;
    float apart, scale;
};

struct ToopsOnShape : AppTest, testing::WithParamInterface<Shape> {
    ToopsOnShape() : AppTest({.height = GetParam().height}) {}
};

TEST_P(ToopsOnShape, SidesMoveApartAndBlocksGrowOnWiderScreens) {
    app.open("Toops");
    const ToopsStage& stage = *findFirst<ToopsStage>();
    app.frames(2);
    const auto slotX = [&](int i) { return stage.rowPositions[i]->x(); };
    EXPECT_NEAR(stage.prefScale, GetParam().scale, 1e-4f);
    EXPECT_NEAR(slotX(0), -1.8f - GetParam().apart, 1e-4f);
    EXPECT_NEAR(slotX(2), 1.8f + GetParam().apart, 1e-4f);
    EXPECT_EQ(stage.FirstRowPos, stage.rowPositions[0]->position());
    const Object& rightWall = *findObject("RightWall");
    // The wall's centre lies half its thickness beyond the visible edge, which puts its inner face
    // exactly on the edge.
    EXPECT_NEAR(rightWall.x(), mainCamera().halfExtent().x + ToopsWalls::kThickness / 2, 1e-4f);
}

/// The view holds the whole field on every shape: the lowest row, even a block of it turned on its corner, and the
/// thrower, whose head shows between the score and the pause button.
TEST_F(Toops, TheLowestRowTurnedOnACornerAndTheThrowerAreWholeInSight) {
    // A square reaches furthest up and down at this angle: one with sides of 1 reaches 0.71 from
    // its centre instead of 0.5.
    constexpr float kCorner = 45;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        // The restart replaces the running app, so SetUp has to follow it before game or stage is
        // used.
        restart({.height = shape.height});
        SetUp();
        ASSERT_TRUE(waitToFire());
        ASSERT_EQ(blocks().size(), 1u);
        ToopsObject& block = *blocks().front();
        block.isRotating = false;
        app.wait(1.1f);
        block.objImg->setLocalAngle(kCorner);
        EXPECT_TRUE(in_view::isWholeOnScreen(*block.objImg));
        EXPECT_TRUE(in_view::isWholeOnScreen(*game->thrower));
        EXPECT_TRUE(in_view::isUncoveredByTopBar(*game->thrower));
    }
}

INSTANTIATE_TEST_SUITE_P(Toops, ToopsOnShape,
                         testing::Values(Shape{720, 0.45f, 1.05f}, Shape{960, 0.35f, 0.95f}, Shape{1170, 0, 0.85f}));

}  // namespace
}  // namespace playnest::toops
