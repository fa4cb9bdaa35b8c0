/*
 * Plays whole levels through simulated touches and game time, and checks landings, the hint hand,
 * hazards and the end panel. The fixture's `open` loads a level and keeps its game in `game`, so
 * it has to come before anything that reads that member. The tests then alternate input, waiting
 * and reading the game's state; some place the player or a hazard by hand to reach a situation
 * quickly.
 */
#include "AppTest.h"
#include "games/falling_ninja/FallingNinjaGame.h"
#include "games/falling_ninja/FallingNinjaPieces.h"
#include "kit/ui/HintHand.h"
#include "platform/Settings.h"

namespace playnest::falling_ninja {
namespace {

// Low enough for a tap to count: y grows upwards, and a tap at 0.72 of the height is ignored.
constexpr Vec2 kLow{540, 400};

struct FallingNinja : AppTest {
    void open(int level) {
        app.open("FallingNinja", level);
        game = findFirst<FallingNinjaGame>();
    }

    Ref<FallingNinjaGame> game;
};

TEST_F(FallingNinja, AHeldFingerBreaksEachBoardOnlyOnceItIsLandedOn) {
    open(1);
    int landings = 0;
    game->Player->onGameProgress.subscribe(game.get(), [&] { ++landings; });
    app.down(kLow);
    // The condition describes what must not happen, so this wait is meant to run its full 10
    // seconds, which also leaves time for the win checked below.
    EXPECT_FALSE(app.waitUntil([&] { return game->PlatformIndex > landings; }, 10));
    EXPECT_EQ(landings, 4);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_GT(platform::settings().getFloat("FallingNinja_BestScore1"), 8) << "the time includes the celebration";
}

TEST_F(FallingNinja, AHandShowsWhereToTapWhenTheWayDownIsClearAndTheChildWaits) {
    open(1);
    const HintHand& hand = *scenes::root().getAll<HintHand>().front();
    app.wait(0.7f);
    EXPECT_FALSE(hand.active());
    app.wait(0.8f);
    EXPECT_TRUE(hand.active()) << "soon on the first board";
    app.tap(kLow);
    ASSERT_TRUE(app.waitUntil([&] { return game->Platforms[1]->guest; }, 3));
    // Timed from the landing, not from the tap: the hand has to appear between 2 and 3.5 s after
    // the second board gets its guest.
    app.wait(2);
    EXPECT_FALSE(hand.active()) << "later only after a longer wait";
    app.wait(1.5f);
    EXPECT_TRUE(hand.active());
}

TEST_F(FallingNinja, NoHandShowsOverABurr) {
    open(6);
    for (FallingNinjaEnemy* burr : findAll<FallingNinjaEnemy>()) {
        // A tween still running would carry the burr back, so it is stopped before the move out of
        // the way.
        killTweens(burr);
        burr->setPosition({100, 0});
    }
    FallingNinjaEnemy& burr = *findFirst<FallingNinjaEnemy>();
    const HintHand& hand = *scenes::root().getAll<HintHand>().front();
    ASSERT_TRUE(app.waitUntil([&] { return hand.active(); }, 10));
    burr.setPosition(game->Player->position() - Vec2(0, 1));
    app.frames(2);
    EXPECT_FALSE(hand.active());
}

TEST_F(FallingNinja, TapsCountNeitherHighUpNorJustAfterAPause) {
    open(1);
    app.wait(1);
    app.tap(screen::rect().at({0.5f, 0.72f}));
    app.back();
    app.wait(2);
    app.tap("Play");
    app.tap(kLow);
    // Covers two ignored taps at once: the high one before the pause and the low one right after
    // Play.
    EXPECT_EQ(game->PlatformIndex, 0);
    app.wait(0.3f);
    app.tap(kLow);
    EXPECT_EQ(game->PlatformIndex, 1);
}

TEST_F(FallingNinja, CollidersMatchPicturesAndAFerryCarriesItsGuestOnlyOnceBoarded) {
    open(4);
    app.wait(2);
    for (const auto& platform : game->Platforms) {
        EXPECT_NEAR(platform->get<Collider>()->bounds().size().x, platform->graphics->bounds().size().x, 0.05f);
    }
    const Ref<FallingNinjaPlatform> ferry = game->Platforms[1];
    EXPECT_EQ(ferry->x(), 0);
    app.tap(kLow);
    app.wait(2);
    EXPECT_GT(ferry->x(), 0.5f);
    EXPECT_NEAR(game->Player->x(), ferry->x(), 0.05f);
}

TEST_F(FallingNinja, FallingPastASliderLoses) {
    open(11);
    const Ref<FallingNinjaPlatform> slider = game->Platforms[1];
    // The drop has to start while the slider is well to the left, so that the fall goes past it.
    ASSERT_TRUE(app.waitUntil([&] { return slider->x() < -0.6f; }, 10));
    app.tap(kLow);
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 6));
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(FallingNinja, ABurrOrASpikeTossesTheDinosaurOutAndPlayDoesNotReviveIt) {
    for (const auto& [level, hazard] : {std::pair{6, "Enemy"}, {5, "Spike"}}) {
        open(level);
        app.wait(1);
        game->Player->setPosition(findObject(hazard)->position() + Vec2(0, 0.8f));
        ASSERT_TRUE(app.waitUntil([&] { return !game->Player->isAlive; }, 0.5f)) << hazard;
        app.back();
        app.wait(2);
        app.tap("Play");
        // The finger stays down: a revived dinosaur would break boards, and `PlatformIndex` would
        // leave 0.
        app.down(kLow);
        app.wait(4.9f);
        EXPECT_FALSE(app.endPanel());
        app.wait(0.4f);
        EXPECT_EQ(app.endPanel(), Outcome::Failed);
        EXPECT_EQ(game->PlatformIndex, 0);
    }
}

TEST_F(FallingNinja, ABurrSparesAWinner) {
    open(6);
    while (!game->isOver()) app.autoplay(1);
    game->Player->setPosition(findObject("Enemy")->position());
    app.wait(6);
    EXPECT_TRUE(game->Player->isAlive);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
}

TEST_F(FallingNinja, ALoserWhoStillReachesTheGroundDoesNotCelebrate) {
    open(1);
    app.down(kLow);
    ASSERT_TRUE(app.waitUntil([&] { return game->PlatformIndex == std::ssize(game->Platforms); }, 10));
    // All boards are broken and only the ground is left, so the miss is forced during the last
    // fall.
    game->Player->playPlatformMiss();
    app.wait(3);
    EXPECT_LT(game->Player->y(), 1);
    EXPECT_EQ(std::ranges::count(app.sounds(), "falling_ninja/gong"), 0);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
}

}  // namespace
}  // namespace playnest::falling_ninja
