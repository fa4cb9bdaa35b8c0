#include "AppTest.h"
#include "games/InView.h"
#include "games/basketball/BasketballGame.h"

namespace playnest::basketball {
namespace {

struct Basketball : AppTest {
    void SetUp() override {
        app.open("Basketball");
        game = findFirst<BasketballGameController>();
    }

    /// Swipes up from the bottom and lets go at a share of the screen.
    void throwTo(Vec2 share) {
        ASSERT_TRUE(app.waitUntil([&] { return game->CanThrow; }, 12));
        const Vec2 release = share * screen::size();
        app.down({release.x, screen::height() * 0.2f});
        app.move(release);
        app.up();
    }

    Ref<BasketballGameController> game;
};

TEST_F(Basketball, TheStarsCountTheBalls) {
    const struct { int balls, stars; } cases[] = {{11, 3}, {20, 3}, {21, 2}, {26, 2}, {30, 2}, {31, 1}, {60, 1}};
    for (const auto& [balls, stars] : cases) EXPECT_EQ(BasketballGameController::starsFor(balls), stars) << balls;
}

TEST_F(Basketball, TheMissedLineHidesForNoneAndNeverShowsLessThanNone) {
    UiBasketballPanelAddOn& addOn = *game->PanelAddOn;
    addOn.SetThrowsMissed(15);
    EXPECT_TRUE(addOn.ThrowsMissed->activeSelf());
    EXPECT_EQ(addOn.ThrowsMissed->text, "Throws missed: 15");
    // A ball that came into the hoop twice would make this -1.
    for (const int count : {0, -1}) {
        addOn.SetThrowsMissed(count);
        EXPECT_FALSE(addOn.ThrowsMissed->activeSelf()) << count;
    }
}

TEST_F(Basketball, AReleaseAtTheBottomCentreThrowsStraightAtTheBaseImpulseAndASwipeBeforeTheBallIsIgnored) {
    app.wait(0.5f);
    app.down({540, 400});
    app.up();
    EXPECT_FALSE(game->Ball->useGravity);
    EXPECT_EQ(game->BallsGenerated, 1);

    throwTo({0.5f, 0});
    app.frames(1);
    EXPECT_TRUE(game->Ball->useGravity);
    EXPECT_NEAR(game->Ball->velocity.x, 0, 0.01f);
    EXPECT_NEAR(game->Ball->velocity.z, 7, 0.05f);
    EXPECT_NEAR(game->Ball->velocity.y, 6, 0.4f);
    EXPECT_EQ(game->BallsGenerated, 2);
    EXPECT_FALSE(game->CanThrow);
}

/// Far from the camera the ball is drawn larger than its size, so that it stays easy to follow as far as the hoop,
/// while what it meets is met by the ball as it is.
TEST_F(Basketball, TheBallIsDrawnLargerAsItFliesAway) {
    ASSERT_TRUE(app.waitUntil([&] { return game->CanThrow; }, 12));
    const Sprite& picture = *game->BallSounds->picture;
    const auto seenWidth = [&] { return in_view::seenInPerspective(picture).value_or(Rect{}).size().x; };
    const float near = seenWidth();
    throwTo({0.5f, 0.8f});
    const float hoopZ = scenes::root().find("BasketballRim")->pose().origin.z;
    ASSERT_TRUE(app.waitUntil([&] { return game->Ball->pose().origin.z >= hoopZ; }, 3));
    EXPECT_NEAR(picture.object().scale().x, 1 + game->BallSounds->farGrowth, 0.01f);
    EXPECT_GT(seenWidth(), 0.5f * near) << "seen " << near << " px wide where it waits";
}

/// A flying ball leaves a trail where it has just been: seen there, but set just behind the ball so that it never hides
/// it, and gone once the ball rests.
TEST_F(Basketball, AFlyingBallLeavesATrailBehindItThatGoesWhenItRests) {
    throwTo({0.5f, 0.8f});
    app.wait(0.3f);
    const BasketBallBall& ball = *game->BallSounds;
    const Vec3 at = ball.pose().origin;
    const Vec2 seen = mainCamera().seenOnScreen(at);
    for (const Ref<Sprite>& ghost : ball.trail) {
        ASSERT_TRUE(ghost->object().active());
        EXPECT_GT(ghost->object().pose().origin.z, at.z);
        EXPECT_LT(mainCamera().seenOnScreen(ghost->object().pose().origin).y, seen.y) << "below the rising ball";
    }
    ASSERT_TRUE(app.waitUntil([&] { return game->CanThrow; }, 8));
    for (const Ref<Sprite>& ghost : ball.trail) EXPECT_FALSE(ghost->object().active());
}

TEST_F(Basketball, EveryBasketLightsOneMoreLampAndTheStandsJumpForIt) {
    const BasketballCrowd& crowd = *game->Crowd;
    const Object& fan = *crowd.fans.front();
    for (int basket = 1; basket <= 3; ++basket) {
        ASSERT_TRUE(app.waitUntil([&] { return game->CanThrow; }, 12));
        const float rest = fan.localPosition().y;
        game->CanThrow = false;  // as a throw leaves it
        app.sounds();
        game->OnPoint();
        const auto lit = std::ranges::count_if(crowd.lamps, [](const Ref<Object>& lamp) { return lamp->activeSelf(); });
        EXPECT_EQ(lit, basket);
        float highest = rest;
        for (int frame = 0; frame < 30; ++frame) {
            app.frames(1);
            highest = std::max(highest, fan.localPosition().y);
        }
        EXPECT_GT(highest, rest + 0.2f);
        EXPECT_THAT(app.sounds(), testing::Contains("basketball/crowd"));
    }
}

/// The view is framed as tight as the shape allows: the hoop whole wherever the rabbit may push the pole, the ball
/// with room below it, and the scoreboard clear of the top bar.
TEST_F(Basketball, TheHoopWhereverThePoleGoesTheBallAndTheScoreboardAreInClearView) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        SetUp();
        ASSERT_TRUE(app.waitUntil([&] { return game->CanThrow; }, 12));
        EXPECT_TRUE(in_view::isInClearView(game->BallSounds->picture->object()));
        EXPECT_TRUE(in_view::isBelowTopBar(*findObject("Scoreboard")));
        Object& pole = *findObject("Pole");
        for (const float x : {-BasketBallRabbitController::kPoleReach, 0.0f, BasketBallRabbitController::kPoleReach}) {
            SCOPED_TRACE(x);
            pole.setX(x);
            EXPECT_TRUE(in_view::isInClearView(pole));
        }
    }
}

/// The rabbit keeps its feet on the screen while it waits as the camera follows a throw, and while it brings the ball
/// back, on every shape.
TEST_F(Basketball, TheRabbitStaysWholeInSightThroughAThrowAndTheHandOver) {
    constexpr float kStep = 0.05f, kWatchedSeconds = 5;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        SetUp();
        throwTo({0.5f, 0});
        float lowest = screen::height();
        for (float watched = 0; watched < kWatchedSeconds; watched += kStep) {
            app.wait(kStep);
            const float across = mainCamera().seenOnScreen(game->Rabbit->pose().origin).x;
            if (across > 0 && across < screen::kWidth)
                lowest = std::min(lowest, in_view::rectOf(*game->Rabbit->Figure).min.y);
        }
        EXPECT_GE(lowest, 0);
        EXPECT_TRUE(game->CanThrow) << "the ball is handed back";
    }
}

/// While the rabbit brings a ball, the one it carries and the one that it sets down both stay clear of its face, on
/// every shape, after the first ball and after a miss.
TEST_F(Basketball, NoBallCoversTheRabbitsFaceAsItHandsOne) {
    constexpr float kSlack = 1;  // screen pixels
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        SetUp();
        const Object& face = *game->Rabbit->Figure->find("rabbit-head");
        const Object& carried = *game->Rabbit->Figure->find("CarriedBall");
        const Object& ball = game->Ball->object();
        float deepest = 0;
        const auto watchHandOver = [&] {
            constexpr int kLongestFrames = 12 * 60;
            for (int frame = 0; !game->CanThrow; ++frame) {
                ASSERT_LT(frame, kLongestFrames) << "no ball came";
                app.frames(1);
                const Rect head = in_view::rectOf(face);
                for (const Object* shown : {&carried, &ball}) {
                    // A thrown ball may fly past the rabbit as it comes back to wait.
                    if (!shown->active() || (shown == &ball && game->Ball->useGravity)) continue;
                    const Rect seen = in_view::rectOf(*shown);
                    const Vec2 overlap = glm::min(head.max, seen.max) - glm::max(head.min, seen.min);
                    if (overlap.x > kSlack) deepest = std::max(deepest, overlap.y);
                }
            }
        };
        ASSERT_NO_FATAL_FAILURE(watchHandOver());
        throwTo({0.5f, 0});
        app.frames(1);
        ASSERT_NO_FATAL_FAILURE(watchHandOver());
        EXPECT_LE(deepest, kSlack) << "px of the face under a ball";
    }
}

TEST_F(Basketball, AMissIsFetchedAndLooksSadAndABasketIsCheered) {
    throwTo({0.5f, 0});
    ASSERT_TRUE(app.waitUntil([&] { return game->Rabbit->Rabbit1Animation->current() == "Sad1"; }, 3));
    EXPECT_EQ(game->PointCount, 0);
    EXPECT_THAT(app.sounds(), testing::Contains(testing::StartsWith("basketball/bounce")));
    ASSERT_TRUE(app.waitUntil([&] { return game->CanThrow; }, 4.5f));

    throwTo({0.5f, 0.8f});
    ASSERT_TRUE(app.waitUntil([&] { return game->PointCount == 1; }, 2));
    EXPECT_THAT(app.sounds(), testing::Contains("basketball/point"));
    EXPECT_EQ(game->Rabbit->Rabbit1Animation->current(), "Happy");
    EXPECT_FALSE(app.waitUntil([&] { return game->Rabbit->Rabbit1Animation->current() == "Sad1"; }, 3));
}

TEST_F(Basketball, ABallThatFallsThroughTheHoopCountsOnceHoweverItRattlesAndOneBesideItNever) {
    // How far from the hoop's middle the ball is dropped, and the baskets that this may give.
    const struct {
        float offset;
        int fewest, most;
    } drops[] = {{0, 1, 1}, {0.2f, 1, 1}, {0.36f, 0, 1}, {-0.4f, 0, 1}, {0.45f, 0, 1}, {0.55f, 0, 1}, {0.9f, 0, 0}};
    ASSERT_TRUE(app.waitUntil([&] { return game->CanThrow; }, 12));
    const Vec3 hoop = findObject("BasketballRim")->pose().origin;
    for (const auto& [offset, fewest, most] : drops) {
        SCOPED_TRACE(offset);
        game->CanThrow = false;
        const int before = game->PointCount;
        game->Ball->velocity = game->Ball->angularVelocity = Vec3(0);
        game->Ball->setPosition3(hoop + Vec3{offset, 1, 0.1f});
        game->Ball->useGravity = true;
        app.wait(3);
        EXPECT_GE(game->PointCount - before, fewest);
        EXPECT_LE(game->PointCount - before, most);
    }
}

TEST_F(Basketball, ThePoleMovesAfterTheThirdBasketAndEveryOddOneAfterIt) {
    const Ref<Object> pole = findObject("Pole");
    std::vector<bool> moved;
    for (int basket = 1; basket <= 7; ++basket) {
        ASSERT_TRUE(app.waitUntil([&] { return game->CanThrow; }, 12));
        const float before = pole->x();
        game->CanThrow = false;  // as a throw leaves it
        game->OnPoint();
        ASSERT_TRUE(app.waitUntil([&] { return game->CanThrow; }, 7));
        moved.push_back(pole->x() != before);
        EXPECT_LE(std::abs(pole->x()), 1.5f);
        // The hoop and its sensor go with it.
        EXPECT_EQ(findObject("BasketballRim")->x(), pole->x());
        EXPECT_EQ(findObject("Hoop")->x(), pole->x());
    }
    EXPECT_THAT(moved, testing::ElementsAre(false, false, true, false, true, false, true));
}

TEST_F(Basketball, TenBasketsWinWithTheThrowsCountedAndNoVisitSent) {
    ASSERT_EQ(app.autoplay(), Outcome::Won);
    EXPECT_EQ(game->PointCount, 10);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(app.eventCount("GameOpened"), 0);
    EXPECT_EQ(timeScale(), 1);
    const int missed = game->BallsGenerated - 1 - game->PointCount;
    EXPECT_EQ(game->PanelAddOn->ThrowsMissed->activeSelf(), missed > 0);
}

}  // namespace
}  // namespace playnest::basketball
