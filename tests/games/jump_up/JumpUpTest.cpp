/*
 * Checks the shaft generator on its own, then plays the game through its buttons in a running app.
 * The generator tests use many seeds and one hand-made layout. The game tests, but for the one
 * that climbs generated shafts, start from plain ledges and change just the places they are about.
 * The fixture's helpers share the game and player that open() finds, so open() comes first. Jumps
 * and falls are followed through the player's canJump flag, and ledge, position and lives are
 * compared once it is set again.
 */
#include "AppTest.h"
#include "games/InView.h"
#include "games/jump_up/JumpUpGame.h"

namespace playnest::jump_up {
namespace {

TEST(JumpUpLayout, EveryLayoutKeepsItsProportions) {
    for (int seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE(seed);
        rng::seed(seed);
        JumpUpStageGenerate layout;
        layout.Generate();
        // Both ends are inclusive, hence the + 1 on the end iterator: 7 to 12 looks at six places.
        const auto count = [](const auto& places, int first, int last, std::string_view kind) {
            return std::count(places.begin() + first, places.begin() + last + 1, kind);
        };
        // Places 0 to 6 and 54 are eight in all, so a count of 8 means that every one of them is
        // plain.
        ASSERT_EQ(count(layout.stage, 0, 6, kStatic) + count(layout.stage, 54, 54, kStatic), 8);
        ASSERT_EQ(count(layout.stage, 7, 12, kDanger), 2);
        ASSERT_EQ(count(layout.stage, 13, 18, kTrampoline), 2);
        ASSERT_EQ(count(layout.stage, 19, 36, kDanger), 3);
        ASSERT_EQ(count(layout.stage, 42, 53, kStatic), 8);
        ASSERT_EQ(count(layout.stageExtras, 7, 53, kFake), 8);
        for (const int bat : layout.bats) ASSERT_TRUE(bat >= 19 && bat <= 53 && layout.stage[bat] != kTrampoline);
        for (const int ghost : layout.ghosts) {
            ASSERT_TRUE(ghost >= 19 && ghost <= 52);
            // A ghost may not stand on a crumbling ledge directly under a trampoline. Its highest
            // place is 52, so ghost + 1 is at most 53.
            ASSERT_FALSE(layout.stage[ghost] == kDanger && layout.stage[ghost + 1] == kTrampoline);
        }
    }
}

TEST(JumpUpLayout, AGhostSearchThatRunsOutEndsOnAPlainLedge) {
    JumpUpStageGenerate layout;
    layout.stage.fill(kStatic);
    layout.stage[49] = kDanger;
    layout.stage[50] = kTrampoline;
    // No seed is set here, so 51 has to come out whatever is drawn: 49 is a crumbling ledge under
    // a trampoline, the pair ruled out above, and 50 is that trampoline.
    EXPECT_EQ(layout.GetRandomNumGhost(49, 51), 51);
}

struct JumpUp : AppTest {
    /// Opens a plain shaft, with its bats and ghosts far up, and lets the test change it before it is built.
    void open(const std::function<void(JumpUpStageGenerate&)>& change = [](auto&) {}) {
        app.open("JumpUp");
        game = findFirst<JumpUpGame>();
        player = game->player;
        // Taken by reference, so that the edits reach the game's own layout; a copy would leave
        // the generated shaft in place.
        JumpUpStageGenerate& layout = game->stage->generateStage;
        layout.stage.fill(kStatic);
        layout.stageExtras.fill({});
        layout.bats = {40, 41};
        layout.ghosts = {44, 47};
        change(layout);
        app.tap("LeftButton");  // Too early: every test would be a ledge out if this counted.
        // A failed ASSERT ends this helper and not the test that called it.
        ASSERT_TRUE(settles());
    }

    void press(Side side) { app.tap(side == Side::Left ? "LeftButton" : "RightButton"); }
    Side nextSide() const { return game->stage->GetNextPosition(player->currentPlatform + 1); }
    bool settles() {
        return app.waitUntil([&] { return player->canJump; }, 6);
    }
    void climb(int jumps = 1) {
        for (int i = 0; i < jumps; ++i) {
            press(nextSide());
            ASSERT_TRUE(settles());
        }
    }
    void waitForFall() {
        // A standing player already has canJump set, so settles() alone would return at once.
        // Waiting for the flag to drop first makes sure that the fall has begun.
        ASSERT_TRUE(app.waitUntil([&] { return !player->canJump; }, 9));
        ASSERT_TRUE(settles());
    }
    void expectOn(int index, int lives) {
        const JumpUpPllatform& ledge = game->stage->GetPlatformOnPos(index);
        EXPECT_EQ(player->currentPlatform, index);
        // The player rests 0.65 above the ledge's own y. That height is checked closely, while
        // sideways it may stand up to 0.26 off the ledge's x.
        EXPECT_NEAR(player->y(), ledge.y() + 0.65f, 0.001f);
        EXPECT_NEAR(player->x(), ledge.x(), 0.26f);
        EXPECT_EQ(player->lives, lives);
    }
    void throwBatAtDino() {
        auto* bat = findFirst<JumpUpBat>();
        // Tweens still running on the bat would carry it away from the place set next.
        killTweens(bat);
        bat->setPosition(player->position());
    }

    Ref<JumpUpGame> game;
    Ref<JumpUpPlayer> player;
};

TEST_F(JumpUp, GeneratedShaftsAreClimbedWithoutAFall) {
    constexpr int kHeights[] = {720, 960, 1260};
    for (int seed = 1; seed <= 6; ++seed) {
        // Seeds 1 to 6 give the heights 960, 1260, 720 and the same again, so each height is
        // climbed with two different shafts.
        restart({.height = kHeights[seed % 3], .seed = static_cast<std::uint64_t>(seed)});
        app.open("JumpUp");
        ASSERT_EQ(app.autoplay(), Outcome::Won) << "seed " << seed;
        // A round starts with two lives, so 2 at the end means that nothing hit the dinosaur and
        // it did not fall.
        EXPECT_EQ(findFirst<JumpUpPlayer>()->lives, 2) << "seed " << seed;
    }
}

/// The dinosaur's ledge stands above the jump buttons, and the next two below the top bar, with a ghost on the next;
/// on a tablet, a ghost on the one after as well.
TEST_F(JumpUp, TheLedgesInPlayStayClearOfTheButtonsAndTheTopBar) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        open([](auto& layout) { layout.ghosts = {2, 5}; });
        const float buttonsTop = in_view::rectOf(*findObject("LeftButton")).max.y;
        for (int jump = 0; jump < 5; ++jump) {
            app.wait(2);  // the camera has caught up
            const Rect own = in_view::rectOf(*game->stage->GetPlatformOnPos(player->currentPlatform).graphic);
            EXPECT_GE(own.min.y, buttonsTop) << "the dinosaur's ledge";
            for (const int ahead : {1, 2}) {
                const JumpUpPllatform& ledge = game->stage->GetPlatformOnPos(player->currentPlatform + ahead);
                EXPECT_TRUE(in_view::isInClearView(*ledge.graphic)) << "ledge " << ahead << " up";
            }
            for (const JumpUpGhost* ghost : findAll<JumpUpGhost>()) {
                const Sprite& sheet = *ghost->Graphics->getAll<Sprite>().front();
                const int ledgesUp = screen::isSquarer() ? 2 : 1;
                // Ghosts further up may still be hidden by the top bar. The limit is one step
                // above the dinosaur, or two on a squarer screen.
                if (ghost->y() < player->y() + ledgesUp * game->stepSize()) {
                    EXPECT_TRUE(in_view::isBelowTopBar(sheet));
                }
            }
            climb();
        }
    }
}

TEST_F(JumpUp, ADecoyCostsOneLifeAndTheEmptySideTheOther) {
    open([](auto& layout) { layout.stageExtras[2] = kFake; });
    climb();
    // The decoy on place 2 stands on the side away from the real ledge, so jumping to the wrong
    // side from ledge 1 lands on it.
    press(opposite(nextSide()));
    waitForFall();
    expectOn(1, 1);
    EXPECT_EQ(findObject(kFake), nullptr);

    // The decoy is gone by now, so the same jump meets empty air and takes the last life.
    press(opposite(nextSide()));
    ASSERT_TRUE(app.waitUntil([&] { return game->isOver(); }, 4));
    // Kept from the moment the round is lost, to show that neither going back, nor Play, nor
    // another press moves the dinosaur.
    const Vec2 fallen = player->position();
    app.back();
    app.wait(2);
    app.tap("Play");
    press(Side::Left);
    app.wait(2);
    EXPECT_EQ(player->position(), fallen) << "Play does not set it going again";
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(JumpUp, TrampolinesCountTwiceAndLandExactly) {
    open([](auto& layout) { std::fill_n(layout.stage.begin() + 1, 8, kTrampoline); });
    climb();
    expectOn(9, 2);
    // One jump runs through the trampolines on 1 to 8 and ends on ledge 9. Eight trampolines at
    // two each and one for the plain ledge make 17.
    EXPECT_EQ(player->currentBlock, 17);
}

TEST_F(JumpUp, ACrumblingLedgeBreaksOnlyUnderADawdlerAndCanBeClimbedAgain) {
    open([](auto& layout) { layout.stage[1] = layout.stage[2] = kDanger; });
    climb(2);
    // Still standing after 2.3 s; the ledge gives way some time later, within the 9 s that
    // waitForFall() allows.
    app.wait(2.3f);
    EXPECT_TRUE(player->canJump);
    waitForFall();
    // Ledge 1 crumbles as well, so the fall from 2 goes past it to ledge 0, the nearest plain one.
    expectOn(0, 1);
    EXPECT_EQ(player->currentBlock, 0);
    climb(3);
    app.wait(5);
    expectOn(3, 1);
}

TEST_F(JumpUp, ABatCostsOneLifeWhateverWasPendingAndLeavesTheLedgeClimbable) {
    // The delays run from the press, so the bat strikes at different stages: soon after the jump
    // starts, later in it, on the way over a trampoline, and while a crumbling ledge is about to
    // break.
    const std::pair<std::string_view, float> kHits[] = {
        {kStatic, 0.25f}, {kStatic, 0.45f}, {kTrampoline, 0.25f}, {kDanger, 2.5f}};
    for (const auto& [kind, delay] : kHits) {
        SCOPED_TRACE(fmt::format("{} after {} s", kind, delay));
        open([&](auto& layout) { layout.stage[1] = kind; });
        press(nextSide());
        app.wait(delay);
        throwBatAtDino();
        waitForFall();
        // Leaves time for a jump, bounce or break that was under way at the hit to show up as a
        // second loss or a wrong ledge.
        app.wait(4);
        expectOn(0, 1);
        climb();
        expectOn(kind == kTrampoline ? 2 : 1, 1);
    }
}

TEST_F(JumpUp, AReturningGhostHitsOnceAndItsLedgeIsNoSafePoint) {
    open([](auto& layout) { layout.ghosts[0] = 1; });
    const Ref<Collider> ghost = findFirst<JumpUpGhost>()->get<Collider>();
    // The ghost's collider has to be off before the climb, or the dinosaur would be hit on arrival
    // and not by the ghost's return.
    ASSERT_TRUE(app.waitUntil([&] { return !ghost->enabled(); }, 8));
    climb();
    expectOn(1, 2);
    waitForFall();
    // Ledge 1 is plain, yet the fall ends on 0, because a ledge with a ghost does not serve as the
    // place to come back to.
    expectOn(0, 1);
    climb();
    app.wait(10);
    expectOn(1, 1);
}

TEST_F(JumpUp, AtTheTopNeitherButtonsNorBatsSpoilTheWin) {
    open();
    while (!game->isOver()) app.autoplay(1);
    const float top = player->y();
    const int lives = player->lives;
    findFirst<JumpUpBat>()->setPosition(player->position());
    // Called directly, so that the game itself has to refuse the jump, whether or not the buttons
    // still take taps.
    game->JumpLeft();
    game->JumpRight();
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel().has_value(); }, 10));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(player->lives, lives);
    EXPECT_NEAR(player->y(), top, 0.01f);
}

}  // namespace
}  // namespace playnest::jump_up
