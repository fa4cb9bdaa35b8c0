#include "AppTest.h"
#include "games/space_man/SpacemanGame.h"
#include "kit/ui/HintHand.h"
#include "platform/Settings.h"

namespace playnest::space_man {
namespace {

constexpr Vec2 kLow{540, 400};

struct Spaceman : AppTest {
    void open(int level) {
        app.open("SpaceMan", level);
        game = findFirst<SpacemanGame>();
        dino = game->Player;
    }

    /// One tap, and the flight or the return that it leads to.
    void hop() {
        app.tap(kLow);
        ASSERT_TRUE(app.waitUntil([&] { return !game->is_locked; }, 3));
    }

    /// A bare hazard, like a laser's beam, in the dinosaur's way.
    Object& hazardAt(Vec2 at) {
        Object& hazard = scenes::root().addChild("Hazard", at);
        hazard.add<CircleCollider>(0.3f).asTrigger();
        return hazard;
    }

    Vec2 between(Vec2 from, Vec2 to) const { return (from + to) / 2.0f; }
    Vec2 planet(int index) const { return game->Platforms[index]->position(); }

    Ref<SpacemanGame> game;
    Ref<SpacemanPlayer> dino;
};

TEST_F(Spaceman, EachTapReachesAPlanetAndTheLastOneLaunchesToAWinOfThreeStars) {
    open(1);
    ASSERT_EQ(game->Platforms.size(), 3u);
    for (int reached = 1; reached <= 3; ++reached) {
        hop();
        EXPECT_EQ(game->PlatformIndex, reached);
        EXPECT_NEAR(glm::distance(dino->position(), planet(reached - 1)), 0, 1e-3f);
        EXPECT_FLOAT_EQ(game->ProgressBar->progress, reached / 3.0f);
    }
    app.tap(kLow);
    EXPECT_FALSE(game->CanInput);
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 8));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    app.wait(4);
    EXPECT_EQ(std::ranges::count(app.sounds(), "sfx/star"), 3);
    EXPECT_GT(platform::settings().getFloat("SpaceMan_BestScore1"), 5) << "the time includes the launch and the wait";
}

TEST_F(Spaceman, TapsCountOnlyBelowTheInterfaceAndWhileTimeRuns) {
    open(1);
    app.tap({540, SpacemanGame::kTapZoneTop * screen::height() + 2});
    app.wait(0.2f);
    EXPECT_EQ(game->PlatformIndex, 0);
    app.back();
    app.wait(1);
    app.tap(kLow);
    EXPECT_EQ(game->PlatformIndex, 0) << "paused";
    app.tap("Play");
    app.wait(0.5f);
    app.tap({540, SpacemanGame::kTapZoneTop * screen::height()});
    EXPECT_EQ(game->PlatformIndex, 1);
}

TEST_F(Spaceman, AHeldFingerFliesOnAsSoonAsEachFlightEnds) {
    open(1);
    app.down(kLow);
    app.wait(SpacemanGame::kFlightSeconds * 3 + 0.5f);
    EXPECT_EQ(game->PlatformIndex, 3);
}

TEST_F(Spaceman, AHitOnTheWayToTheFirstPlanetLosesAndNothingFliesAfter) {
    open(1);
    hazardAt(between(dino->position(), planet(0)));
    app.tap(kLow);
    ASSERT_TRUE(app.waitUntil([&] { return game->isOver(); }, 2));
    EXPECT_FALSE(dino->is_active);
    app.down(kLow);
    app.wait(1);
    EXPECT_EQ(game->PlatformIndex, 1);
    app.up();
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 6));
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
}

TEST_F(Spaceman, AHitLaterSendsTheDinosaurBackOnceAndTheNextLoses) {
    open(1);
    hop();
    hop();
    Object& hazard = hazardAt(between(planet(1), planet(2)));
    app.tap(kLow);
    ASSERT_TRUE(app.waitUntil([&] { return dino->isReturning; }, 2));
    hazardAt(dino->position() - Vec2(0, 0.2f));
    ASSERT_TRUE(app.waitUntil([&] { return !game->is_locked; }, 2));
    EXPECT_FALSE(game->isOver()) << "contacts while returning do not count";
    EXPECT_EQ(game->PlatformIndex, 2);
    EXPECT_NEAR(glm::distance(dino->position(), planet(1)), 0, 1e-3f);
    EXPECT_EQ(game->lives, 0);
    app.wait(0.5f);
    hazard.setPosition(between(planet(1), planet(2)) + Vec2(0.01f, 0));
    app.tap(kLow);
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 8));
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
}

TEST_F(Spaceman, AWinAfterAReturnEarnsTwoStars) {
    open(1);
    hop();
    Object& hazard = hazardAt(between(planet(0), planet(1)));
    hop();
    EXPECT_EQ(game->lives, 0);
    hazard.destroy();
    for (int i = 0; i < 3; ++i) hop();
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 8));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    app.wait(4);
    EXPECT_EQ(std::ranges::count(app.sounds(), "sfx/star"), 2);
}

TEST_F(Spaceman, NothingStopsTheFinalLaunch) {
    open(1);
    for (int i = 0; i < 3; ++i) hop();
    hazardAt(dino->position() + Vec2(0, 2));
    app.tap(kLow);
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 8));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
}

TEST_F(Spaceman, AFatalHitWhileStandingLocksTheDinosaur) {
    open(1);
    hop();
    dino->EnemyTouchTrigger();
    EXPECT_TRUE(game->is_locked);
    app.down(kLow);
    app.wait(1);
    EXPECT_EQ(game->PlatformIndex, 1);
}

TEST_F(Spaceman, PlanetsTurnCounterClockwiseWithMirroredAliensUntilALandingBurstsThem) {
    open(2);
    hop();
    hop();
    SpacemanSpotBase& next = *game->Platforms[2];
    ASSERT_EQ(next.enemies.size(), 1u);
    Object& alien = *next.enemies.front();
    EXPECT_NEAR(glm::distance(alien.position(), next.position()), 0.8f, 1e-3f);
    EXPECT_LT(alien.scale().x, 0);
    const float before = next.angle();
    app.wait(0.1f);
    EXPECT_GT(turnBetween(before, next.angle()), 0);

    // Straight above the middle of the screen: a push of no sign at all would be no number.
    killTweens(next);
    alien.setParent(nullptr);
    alien.setPosition({0, next.y() + 0.8f});
    next.burstSpot();
    EXPECT_TRUE(next.enemies.empty()) << "a second landing after a return bursts nothing";
    app.wait(0.25f);
    EXPECT_GT(alien.x(), 0);
    EXPECT_FALSE(alien.get<Collider>()->enabled());
}

TEST_F(Spaceman, ALandedPlanetStopsTurningASecondLater) {
    open(1);
    hop();
    SpacemanSpotBase& landed = *game->Platforms[0];
    app.wait(0.5f);
    EXPECT_TRUE(isTweening(landed));
    app.wait(0.6f);
    EXPECT_FALSE(isTweening(landed));
    EXPECT_TRUE(isTweening(*game->Platforms[1])) << "a planet without aliens turns too";
}

TEST_F(Spaceman, AHandShowsWhenToTapButNeverIntoAnAlien) {
    open(2);
    const HintHand& hand = *scenes::root().getAll<HintHand>().front();
    app.wait(0.5f);
    EXPECT_FALSE(hand.active());
    app.wait(5);
    EXPECT_TRUE(hand.active()) << "once the child has waited, with a clear way";
    hop();
    hop();
    SpacemanSpotBase& next = *game->Platforms[2];
    killTweens(next);
    Object& alien = *next.enemies.front();
    alien.setPosition(next.position() + 0.8f * glm::normalize(dino->position() - next.position()));
    app.wait(8);
    EXPECT_FALSE(hand.active());
}

TEST_F(Spaceman, EveryStageHasPlanetsAndAliensOnlyWhereTheyFit) {
    for (int level = 1; level <= SpacemanGame::kLevelCount; ++level) {
        open(level);
        EXPECT_GE(game->Platforms.size(), 3u) << "level " << level;
        for (const auto& planet : game->Platforms) EXPECT_LE(planet->enemies.size(), 3u) << "level " << level;
    }
}

}  // namespace
}  // namespace playnest::space_man
