#include "AppTest.h"
#include "games/InView.h"
#include "games/block_jump/BlockJumpGame.h"
#include "games/block_jump/BlockJumpLevel.h"
#include "kit/ui/HintHand.h"

namespace playnest::block_jump {
namespace {

using testing::Contains;
using testing::Not;

struct BlockJump : AppTest {
    void SetUp() override { claimTutorial("BlockJumpTutorial"); }

    /// Opens the game with a level of two rows in place of its own.
    void play(const std::string& things, std::string floor = {}) {
        app.open("BlockJump", 1);
        game = findFirst<BlockJumpGame>();
        dino = game->Player;
        game->Stage->setActive(false);
        floor.resize(things.size(), '#');
        const Template level{"Stage", [&](Object& stage) { buildStage(stage, things + "\n" + floor); }};
        const BlockJumpStage& stage = instantiate<BlockJumpStage>(level, game);
        dino->setPosition(stage.PlayerStart->position());
        mainCamera().get<BlockJumpCamera>()->initCamera(stage);
        app.wait(0.1f);
    }

    void tap() { app.tap({540, 600}); }
    bool waitForHit() {
        const int lives = dino->Lives;
        return app.waitUntil([&] { return dino->Lives < lives; }, 10);
    }

    Ref<BlockJumpGame> game;
    Ref<BlockJumpPlayer> dino;
};

/// A cannon, a plant and the friend on the floor above the dinosaur's own, as in the last level.
TEST_F(BlockJump, WhatWaitsOnTheFloorAboveStaysClearOfTheTopBar) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        claimTutorial("BlockJumpTutorial");
        std::string level = "....R....p.....E..\n##################\n";
        for (int row = 0; row < 4; ++row) level += "..................\n";
        play(level + ".S................");
        app.wait(1.5f);
        std::vector<Ref<Object>> pieces{findFirst<BlockJumpGameEnd>()->AnimGraphics->object()};
        for (const auto* canon : findAll<BlockJumpCanon>()) pieces.emplace_back(canon->CanonGraphics);
        for (const auto* plant : findAll<BlockJumpPlant>()) pieces.emplace_back(plant->Graphics);
        ASSERT_EQ(pieces.size(), 3);
        for (const Ref<Object>& piece : pieces) EXPECT_TRUE(in_view::isBelowTopBar(*piece));
    }
}

/// Rows count upwards from the lowest floor, which is row 0.
int rowOf(const Node& block) {
    return static_cast<int>(std::lround(block.y() / kBlockSize + 0.5f));
}

/// Whether a block lies in a floor, or no higher above the floor over the given storey than what stands on a floor: the
/// friend, the tallest, is not quite three blocks high. The view on the storey shows all that.
bool isInPlay(const Sprite& block, int storey) {
    constexpr int kRowsOfTheTallestPiece = 2;
    const int row = rowOf(block.object());
    return row % kStoreyRows == 0 || row <= (storey + 1) * kStoreyRows + kRowsOfTheTallestPiece;
}

/// What hurts, the friend, the floors and the steps that the storey's view shows whole, wherever any of it is on the
/// screen.
std::vector<const Node*> piecesOnTheScreen(int storey) {
    std::vector<const Node*> pieces{&findFirst<BlockJumpGameEnd>()->AnimGraphics->object()};
    const auto add = [&](const auto& all, auto picture) {
        for (const auto* piece : all) pieces.push_back(picture(*piece));
    };
    add(findAll<BlockJumpCanon>(), [](const auto& it) { return it.CanonGraphics.get(); });
    add(findAll<BlockJumpPlant>(), [](const auto& it) { return it.Graphics.get(); });
    add(findAll<BlockJumpSpikes>(), [](const auto& it) { return it.Graphics.get(); });
    add(findAll<BlockJumpBat>(), [](const auto& it) { return it.Graphics.get(); });
    add(findAll<BlockJumpGhost>(), [](const auto& it) { return it.Graphics.get(); });
    for (const Sprite* sprite : findFirst<BlockJumpGame>()->Stage->getAll<Sprite>()) {
        if (sprite->spriteName().starts_with("block_jump/block") && isInPlay(*sprite, storey)) {
            pieces.push_back(&sprite->object());
        }
    }
    const Rect screenRect{Vec2(0), {screen::kWidth, screen::height()}};
    std::erase_if(pieces,
                  [&](const Node* piece) { return !piece->active() || !in_view::rectOf(*piece).overlaps(screenRect); });
    return pieces;
}

/// Places on top of the level's blocks, three blocks apart.
std::vector<Vec2> placesToStand(float standing) {
    std::vector<Vec2> places;
    for (const Object* platform : findAllTagged("BlockPlatform")) {
        const Rect area = Rect::around(platform->position(), platform->get<BoxCollider>()->size);
        for (float x = area.min.x + kBlockSize / 2; x < area.max.x; x += 3 * kBlockSize) {
            places.emplace_back(x, area.max.y + standing);
        }
    }
    return places;
}

/// Wherever the dinosaur stands, on a floor or a step, or jumps from, nothing of the pieces, the floors or the steps up
/// to the next floor shows half under the top bar, nor the steps on up from it as high as what stands there: a floor
/// two up is in sight whole, or hidden with what stands on it, and a bat high over the floor above is in sight. The
/// tops of those steps may show under the bar: they lie a block under a floor that the view hides, nearer than the bar
/// is deep, and the view rises to them as the dinosaur climbs.
TEST_F(BlockJump, NothingOfAnyLevelShowsBehindTheTopBar) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        claimTutorial("BlockJumpTutorial");
        for (int level = 1; level <= 12; ++level) {
            app.open("BlockJump", level);
            dino = findFirst<BlockJumpPlayer>();
            const float standing = dino->PlayerColider->size.y / 2;
            for (const Vec2 place : placesToStand(standing)) {
                dino->isBlinking = true;
                dino->setPosition(place);
                app.wait(1);
                if (std::abs(dino->y() - place.y) > 0.1f) continue;  // The block is in a wall or a step.
                dino->Jump();
                app.wait(0.4f);
                const int storey = static_cast<int>(std::lround((place.y - standing) / kBlockSize)) / kStoreyRows;
                for (const Node* piece : piecesOnTheScreen(storey)) {
                    EXPECT_TRUE(in_view::isUncoveredByTopBar(*piece))
                        << "level " << level << ", row " << rowOf(*piece) << ", from (" << place.x / kBlockSize << ", "
                        << place.y / kBlockSize << ") blocks";
                }
            }
        }
    }
}

TEST_F(BlockJump, AHandShowsAsAHazardComesNearAChildWhoHasNotTapped) {
    play(".S.........c...........c..........");
    const HintHand& hand = *scenes::root().getAll<HintHand>().front();
    const auto cactus = [] { return findAll<BlockJumpPlant>().front(); };
    ASSERT_TRUE(app.waitUntil([&] { return hand.active(); }, 8));
    EXPECT_NEAR(cactus()->x() - dino->x(), 1.5f, 1) << "in time to jump";
    tap();
    app.wait(0.1f);
    EXPECT_FALSE(hand.active());
    EXPECT_FALSE(app.waitUntil([&] { return hand.active(); }, 1.5f)) << "not for a child who has just tapped";
}

TEST_F(BlockJump, ASecondTapJumpsAgainAndAThirdDoesNothing) {
    play(".S..................");
    tap();
    app.wait(0.4f);
    EXPECT_FLOAT_EQ(dino->PlayerRB->velocity.x, 1.5f * 1.75f);
    tap();
    app.wait(0.4f);
    EXPECT_FLOAT_EQ(dino->PlayerRB->velocity.x, 1.5f * 1.5f);
    EXPECT_GT(dino->y(), 4 * kBlockSize);
    app.sounds();
    tap();
    EXPECT_THAT(app.sounds(), Not(Contains("sfx/jump")));
    EXPECT_TRUE(app.waitUntil([&] { return !dino->isJumping; }, 2));
}

TEST_F(BlockJump, ATapOnTheInterfaceIsNoJump) {
    forgetTutorialsOfThisRun();
    app.open("BlockJump", 1);
    for (const char* button : {"HelpPanelClose", "PauseButton", "Play"}) {
        app.wait(2);
        app.tap(button);
        app.frames(2);
        EXPECT_THAT(app.sounds(), Not(Contains("sfx/jump"))) << button;
    }
    tap();
    EXPECT_THAT(app.sounds(), Contains("sfx/jump"));
}

TEST_F(BlockJump, OneJumpLeavesAPauseBlockAndClearsAnArrowThatTurnsAWalker) {
    play(".S............", "###=#<###<");
    app.wait(3);
    ASSERT_TRUE(dino->isPaused);
    EXPECT_NEAR(dino->x(), 3 * kBlockSize, 0.1f);
    EXPECT_TRUE(findObject("HintHand"));
    tap();
    ASSERT_TRUE(app.waitUntil([&] { return dino->speed < 0; }, 4));
    EXPECT_NEAR(dino->x(), 9 * kBlockSize, 0.1f);
}

TEST_F(BlockJump, EveryHazardCostsOneLifeAndIsGone) {
    for (const std::string hazard : {"^", "c", "p", "b--", "g--", "...L"}) {
        play(".S...." + hazard + "..............");
        ASSERT_TRUE(waitForHit()) << hazard;
        app.wait(0.3f);
        EXPECT_LT(dino->PlayerRB->velocity.x, 0) << hazard;
        app.wait(4);
        EXPECT_EQ(dino->Lives, 1) << hazard;
        EXPECT_EQ(game->heartRow->shown(), 1) << hazard;
        EXPECT_FLOAT_EQ(dino->Graphics->opacity(), 1) << hazard;
    }
    play(".S.f.w.s--......");
    EXPECT_FALSE(waitForHit());
}

TEST_F(BlockJump, ASecondHitLosesOnceTheBlinkingIsOverAndTheDeadDoNotWin) {
    play(".S....^^.......^..........E..");
    ASSERT_TRUE(waitForHit());
    dino->setX(7.5f * kBlockSize);
    app.frames(2);
    EXPECT_EQ(dino->Lives, 1);
    ASSERT_TRUE(waitForHit());

    dino->setX(26 * kBlockSize);
    app.wait(0.6f);
    EXPECT_FALSE(dino->isFinished);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
}

TEST_F(BlockJump, AWinnerKeepsItsStarsAndStaysStillAfterAPause) {
    play(".S.....E..L.");
    dino->isBlinking = true;  // Gets past the first ball; the second comes during the celebration.
    ASSERT_TRUE(app.waitUntil([&] { return dino->isFinished; }, 5));
    dino->isBlinking = false;
    app.back();
    app.wait(2);
    app.tap("Play");
    EXPECT_FALSE(dino->loopSource->isPlaying());
    ASSERT_TRUE(app.waitUntil([&] { return app.endPanel() == Outcome::Won; }, 8));
    EXPECT_EQ(dino->Lives, 2);
}

TEST_F(BlockJump, AWinnerThatArrivesInARisingJumpDoesNotSinkThroughTheFloor) {
    play(".S.....E....");
    ASSERT_TRUE(app.waitUntil([&] { return dino->x() > 5 * kBlockSize; }, 3));
    tap();
    ASSERT_TRUE(app.waitUntil([&] { return dino->isFinished; }, 0.4f));
    app.wait(7);
    EXPECT_NEAR(dino->y(), dino->PlayerColider->size.y / 2, 0.05f);
}

TEST_F(BlockJump, AHitDoesNotThrowItThroughAWall) {
    play("S^..........");
    EXPECT_FALSE(app.waitUntil([&] { return dino->x() < 0; }, 3));
    EXPECT_EQ(dino->Lives, 1);
}

TEST_F(BlockJump, ASecondIconBeginsTheSpeedUpAfresh) {
    play(".S.*.........*..........................");
    app.wait(6.5f);
    EXPECT_FLOAT_EQ(dino->PlayerRB->velocity.x, 3);
    app.wait(1.5f);
    EXPECT_FLOAT_EQ(dino->speedMultiplier, 1);
}

TEST_F(BlockJump, NoLevelNeedsAHit) {
    for (int level = 1; level <= 12; ++level) {
        app.open("BlockJump", level);
        EXPECT_EQ(app.autoplay(120), Outcome::Won) << "level " << level;
        EXPECT_EQ(findFirst<BlockJumpPlayer>()->Lives, 2) << "level " << level;
    }
}

}  // namespace
}  // namespace playnest::block_jump
