#include "AppTest.h"
#include "games/swipe_throw/ThrowGame.h"
#include "kit/cast/Dino.h"

namespace playnest::swipe_throw {
namespace {

struct Throw : AppTest {
    void SetUp() override { openGame(); }

    void openGame() {
        app.open("SwipeThrow");
        game = findFirst<ThrowGame>();
        sling = game->sling;
    }

    /// Pulls the pouch to a point of the world and lets go, as a finger would.
    void throwFrom(Vec2 pull) {
        ASSERT_TRUE(app.waitUntil([&] { return sling->canClick && sling->ball; }, 3));
        app.down(mainCamera().worldToScreen(sling->position()));
        app.move(mainCamera().worldToScreen(pull));
        app.frames(5);
        app.up();
    }

    /// The pull that lands a ball on a point: the inverse of the sling's rule.
    Vec2 pullFor(Vec2 landing) const {
        const float sideways = std::abs(landing.x) * sling->maxXSling / sling->moveXsetter;
        return {sling->initPos.x + (landing.x > 0 ? -sideways : sideways),
                sling->initPos.y - landing.y * sling->maxYSling / sling->topY->y()};
    }

    void hitTarget() {
        const Vec2 at = game->target->circleCollider->position();
        game->target->circleCollider->get<ThrowTargetCircle>()->OnTargetHit(at.x, at.y);
    }

    Ref<ThrowGame> game;
    Ref<ThrowSling> sling;
};

TEST_F(Throw, ThePullChoosesTheLandingMirroredAndScaled) {
    const Vec2 rest = sling->initPos;
    EXPECT_EQ(sling->landingFor(rest), Vec2(0, 0));
    EXPECT_FLOAT_EQ(sling->landingFor(rest + Vec2(0, -0.47f)).y, sling->topY->y());
    EXPECT_FLOAT_EQ(sling->landingFor(rest + Vec2(-0.65f, 0)).x, sling->moveXsetter);
    EXPECT_FLOAT_EQ(sling->landingFor(rest + Vec2(0.65f, 0)).x, -sling->moveXsetter);

    // A finger beyond the pouch's reach pulls it only so far.
    throwFrom(rest + Vec2(3, -3));
    ASSERT_TRUE(app.waitUntil([&] { return !sling->canClick; }, 1));
    app.wait(0.45f);
    const Object* ball = findObject("Ball");
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->x(), -sling->moveXsetter, 0.05f);
    EXPECT_NEAR(ball->y(), sling->topY->y() * 0.5f / sling->maxYSling, 0.05f);
    EXPECT_THAT(app.sounds(), testing::IsSupersetOf({testing::StartsWith("swipe_throw/throw")}));
}

TEST_F(Throw, AFullPullReachesFartherOnSquarerScreens) {
    struct Case {
        int height;
        float reach;
    };
    for (const Case& row : {Case{960, 4}, Case{720, 5}, Case{1170, 3}}) {
        restart({.height = row.height});
        openGame();
        app.wait(0.1f);
        EXPECT_FLOAT_EQ(sling->moveXsetter, row.reach) << row.height;
    }
}

TEST_F(Throw, ABallOnTheTargetDunksTheDinoAndABallOnTheDinoOnlyAngersIt) {
    throwFrom(pullFor(game->target->circleCollider->position()));
    ASSERT_TRUE(app.waitUntil([&] { return game->currentScore == 1; }, 1));
    EXPECT_FLOAT_EQ(game->ProgressBar->progress, 1.0f / 15);
    app.wait(0.5f);
    EXPECT_TRUE(game->pool->dinoInPool->active());
    EXPECT_FALSE(game->dino->figure->active());
    app.wait(1.6f);
    EXPECT_FALSE(game->pool->dinoInPool->active());
    EXPECT_TRUE(game->dino->figure->active());
    EXPECT_FLOAT_EQ(game->dino->y(), game->dino->startY);

    const Vec2 dinoMiddle = game->dino->get<Collider>()->bounds().centre();
    throwFrom(pullFor(dinoMiddle));
    app.wait(0.45f + 0.2f);
    EXPECT_EQ(game->currentScore, 1);
    EXPECT_EQ(game->dino->figure->get<Dino>()->face(), DinoFace::Ouch);
    app.wait(1);
    EXPECT_EQ(game->dino->figure->get<Dino>()->face(), DinoFace::Happy);
}

TEST_F(Throw, TheTargetSwingsFromTheThirdHitAndStopsAtTheFifteenthWhichWins) {
    app.wait(0.5f);
    for (int hit = 1; hit <= 2; ++hit) hitTarget();
    EXPECT_FALSE(game->target->rotationEnabled);
    hitTarget();
    EXPECT_TRUE(game->target->rotationEnabled);
    app.wait(1.5f);
    EXPECT_GT(game->target->angle(), 20) << "towards +50 degrees over 3 s";
    for (int hit = 4; hit <= 15; ++hit) hitTarget();
    EXPECT_TRUE(game->gameCompleted);
    EXPECT_FALSE(game->target->rotationEnabled);
    const float stopped = game->target->angle();
    app.wait(1);
    EXPECT_EQ(game->target->angle(), stopped);

    throwFrom(sling->initPos + Vec2(0, -0.2f));
    app.wait(2);
    EXPECT_FALSE(sling->ball) << "no ball comes after the win";
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 7));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);

    app.wait(2);
    app.tap("Home");
    app.wait(0.2f);
    EXPECT_EQ(scenes::activeName(), "MainMenu");
    EXPECT_EQ(app.eventCount("GameFinishedEvent"), 0) << "Home sends no event here";
}

}  // namespace
}  // namespace playnest::swipe_throw
