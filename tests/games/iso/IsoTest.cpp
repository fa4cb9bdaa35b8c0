/*
 * Plays the iso game by tapping its two hop buttons, and checks the dealing of paths, the effect
 * of each kind of block, lives, and what stays in view. The fixture opens level 1, lists its
 * blocks in walking order and swaps some for the kinds a test needs. Helpers then hop along or off
 * the path and compare the player with a place in that list, where 0 is the start. The tests of
 * parsing, dealing and bags leave the fixture's openWith aside and look at the level data or a
 * bare stage.
 */
#include "AppTest.h"
#include "games/InView.h"
#include "games/iso/IsoGame.h"
#include "games/iso/IsoScenery.h"

namespace playnest::iso {
namespace {

using Kinds = std::vector<std::string>;

// Follows NextBlock from the first block until it is null, so an index in the result is the number
// of steps from the start. The pointers are plain ones and hold only as long as the stage's blocks
// do.
std::vector<IsoBlock*> pathOf(const IsoStage& stage) {
    std::vector<IsoBlock*> path;
    for (IsoBlock* block = &stage.GetFirstBlock(); block; block = block->NextBlock.get()) path.push_back(block);
    return path;
}

struct Iso : AppTest {
    /// Opens the level that is all grass, and turns the blocks after the start into the given kinds.
    void openWith(const Kinds& kinds) {
        app.open("Iso", 1);
        game = findFirst<IsoGame>();
        dino = game->Player;
        path = pathOf(*game->stage);
        // kinds[0] goes to path[1], as the start keeps its grass. The old graphics are destroyed
        // first, because InitBlock gives the block new ones. The list of kinds must be shorter
        // than the path.
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            path[i + 1]->BlockGraphics->destroy();
            path[i + 1]->InitBlock(kinds[i], game->stage->allSegments[0]->BlockGraphicsHash);
        }
    }

    // Finds the way from where the next block lies. If it is to the left, press() taps JumpLeft
    // and press(false) JumpRight. The block underfoot needs a next one, so this cannot be used on
    // the last block.
    void press(bool alongThePath = true) {
        const bool left = dino->collidedObject->NextBlock->x() < dino->x();
        app.tap(left == alongThePath ? "JumpLeft" : "JumpRight");
    }

    // The outcome of the wait is left unchecked, because a hop that loses the round never gives
    // control back; the five seconds then simply run out.
    void hop(bool alongThePath = true) {
        press(alongThePath);
        app.waitUntil([&] { return dino->canJump; }, 5);
    }

    // Checks that the player is at rest on path[place] and can hop again. Progress is counted over
    // the fifteen steps of level 1, so place 5 means a third.
    void expectReadyOn(int place, int lives) {
        EXPECT_TRUE(dino->canJump);
        EXPECT_LT(glm::distance(dino->position(), path[place]->position() + kPlayerSpot), 0.001f);
        EXPECT_EQ(dino->currentBlock, place);
        EXPECT_FLOAT_EQ(game->ProgressBar->progress, place / 15.0f);
        EXPECT_EQ(dino->lives, lives);
    }

    // Looks the spike up afresh on each call, since changing a block's kind replaces its graphics.
    // The block must be a spike at that time.
    IsoSpike& spikeAt(int place) { return *path[place]->BlockGraphics->get<IsoSpike>(); }

    Ref<IsoGame> game;
    Ref<IsoPlayer> dino;
    std::vector<IsoBlock*> path;
};

/// Whether the pictures of the two rectangles overlap by more than a pixel.
bool overlap(Rect a, Rect b) {
    // Either side is negative when the rectangles lie apart. Spans of 0 to 10 and 9.5 to 20 share
    // 0.5, which does not count as overlap.
    const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > 1 && shared.y > 1;
}

/// Whether the block, or the tree beside it, still shows where it stood.
bool standsShown(const IsoBlock& block) {
    return block.BlockGraphics->look->object().activeSelf();
}

/// The path runs down the screen: the next six blocks show between the top bar and the hop buttons, and those it has
/// walked fall away before they climb under the top bar. A fall puts it back on a block that still stands.
TEST_F(Iso, ThePathAheadAndBehindShowsClearOfTheTopBarAndTheHopButtonsOnEveryShape) {
    constexpr int kAhead = 6, kHops = 8;  // Level 1 has fifteen blocks.
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        openWith({});
        const Rect buttons[] = {in_view::rectOf(*findObject("JumpLeft")), in_view::rectOf(*findObject("JumpRight"))};
        for (int hops = 0; hops < kHops; ++hops) {
            app.wait(1);  // the camera has caught up
            ASSERT_EQ(dino->currentBlock, hops);
            // The last round stands on block 7 and looks as far as 7 + 6 = 13, still within the
            // path.
            for (int ahead = 1; ahead <= kAhead; ++ahead) {
                const Node& block = *path[dino->currentBlock + ahead]->BlockGraphics;
                EXPECT_TRUE(in_view::isUncoveredByTopBar(block)) << "block " << ahead << " ahead";
                for (const Rect button : buttons) {
                    EXPECT_FALSE(overlap(in_view::rectOf(block), button)) << "block " << ahead << " ahead";
                }
            }
            for (int behind = 1; behind <= dino->currentBlock; ++behind) {
                const IsoBlock& block = *path[dino->currentBlock - behind];
                // A tree is looked at like a block of its own, and treeBlock may be null. The cast
                // gives both entries of the list the same type.
                for (const IsoBlock* shown : {&block, static_cast<const IsoBlock*>(block.treeBlock.get())}) {
                    if (!shown || !standsShown(*shown)) continue;
                    EXPECT_TRUE(in_view::isUncoveredByTopBar(*shown->BlockGraphics)) << "block " << behind << " behind";
                }
            }
            hop();
        }
        // A wrong hop from block 8 costs a life but returns the player to that same block, which
        // therefore must not have fallen away.
        hop(false);
        EXPECT_TRUE(standsShown(*dino->collidedObject));
        EXPECT_EQ(dino->currentBlock, kHops);
    }
}

TEST_F(Iso, ALevelThatCannotBeDealtIsRejectedWithAnError) {
    for (const char* text : {"segments 1 trees 0 blocks green trampoline", "segments 2 trees 0 blocks ice lava",
                             "segments 1 trees 0 blocks", "segments 0 trees 0 blocks green",
                             "segments 1 trees 0 blocks green jelly", ""}) {
        EXPECT_FALSE(IsoConfig::parse("bad", text)) << text;
        // Each text must yield exactly one error, so errors left from the text before would fail
        // the match.
        EXPECT_THAT(logging::takeErrors(), testing::ElementsAre(testing::HasSubstr("bad cannot be played"))) << text;
    }
    // The same bag was refused above with one segment, so whether a level can be dealt depends on
    // the number of segments too.
    EXPECT_TRUE(IsoConfig::parse("good", "segments 2 trees 0 blocks green trampoline"));
}

TEST_F(Iso, APathIsUnbrokenRunsStraightAfterTrampolinesAndHasTreesOnTheWrongSide) {
    // Paths are dealt differently each time, so the rules are tried on twenty of them.
    for (int round = 0; round < 20; ++round) {
        openScene([](Object& root) { root.addChild("Stage").add<IsoStage>().segmentTemplate = segmentTemplate(); });
        IsoStage& stage = *findFirst<IsoStage>();
        stage.GenerateStage({.numSegments = 3, .numTrees = 2, .blockTypes = {"trampoline", "ice", "green"}});
        path = pathOf(stage);
        // Three segments of fifteen blocks and the closing "complete" make 46; two trees in each
        // segment make 6.
        ASSERT_EQ(path.size(), 46u);
        EXPECT_EQ(path.back()->name(), "complete");
        EXPECT_EQ(std::ranges::count_if(path, [](IsoBlock* block) { return bool(block->treeBlock); }), 6);

        const auto sideOnto = [&](int i) { return sideOf(path[i - 1]->position(), path[i]->position()); };
        // Stops at 44, so that sideOnto(i + 1) can still read the last block, path[45].
        for (int i = 1; i < 45; ++i) {
            EXPECT_LT(glm::distance(path[i]->position(), path[i - 1]->position() + stepTo(sideOnto(i))), 0.001f);
            EXPECT_TRUE(i % 3 != 0 || path[i]->name() == "green");
            if (const auto& tree = path[i]->treeBlock) {
                EXPECT_NE(sideOf(path[i]->position(), tree->position()), sideOnto(i + 1));
            }
            if (path[i]->name() != "trampoline") continue;
            // A trampoline may not take the last three places of its segment. The four blocks
            // after it keep its direction, but only up to the segment's end: for one at 11, blocks
            // 12, 13 and 14 are checked.
            ASSERT_LT(i % 15, 12);
            for (int next = i + 1; next <= i + 4 && next % 15 != 0; ++next) EXPECT_EQ(sideOnto(next), sideOnto(i));
        }
    }
}

TEST_F(Iso, AWrongHopCostsALifeAndASecondLosesTheRound) {
    openWith({});
    hop();
    hop(false);
    expectReadyOn(1, 1);
    hop(false);
    EXPECT_EQ(app.endPanel(), Outcome::Failed);
    EXPECT_FALSE(dino->canJump);
    EXPECT_EQ(app.eventCount("GameFailed"), 1);
}

TEST_F(Iso, IceAndTrampolinesCarryItOnAndBurningTakesItBackWithoutCostingALife) {
    // One hop lands on the ice at 1, slides to the trampoline at 2 and bounces over 3 to the lava
    // at 4. From there the path is shown five blocks ahead, up to 9.
    openWith({"ice", "trampoline", "lava", "lava"});
    hop();
    expectReadyOn(4, 2);
    EXPECT_TRUE(path[9]->BlockGraphics->isShown);
    EXPECT_FALSE(path[10]->BlockGraphics->isShown);
    app.wait(3);
    EXPECT_FALSE(dino->canJump);
    app.wait(3);
    expectReadyOn(0, 2);

    // The second time it leaves the lava after two seconds, before it burns, and the long wait
    // shows that no burning follows it to block 5.
    hop();
    app.wait(2);
    hop();
    app.wait(7);
    expectReadyOn(5, 2);
}

TEST_F(Iso, LandingOnARisenSpikeCostsOneLifeHoweverTheButtonsAreMashed) {
    openWith({"spike"});
    ASSERT_TRUE(app.waitUntil([&] { return spikeAt(1).spikeActive; }, 5));
    press();
    // Keeps tapping the wrong way for three seconds. If one of those taps counted as a hop, it
    // would cost the second life and end the round.
    for (const double end = unscaledClock() + 3; unscaledClock() < end;) {
        ASSERT_FALSE(dino->canJump);
        press(false);
    }
    app.wait(3);
    expectReadyOn(0, 1);
}

TEST_F(Iso, OnlyTheSpikeUnderfootHits) {
    openWith({"spike"});
    app.wait(1.5f);
    path[2]->BlockGraphics->destroy();
    path[2]->InitBlock("spike", game->stage->allSegments[0]->BlockGraphicsHash);  // It rises 1.5 s after the first.
    hop();
    hop();
    // The player stands on block 2 while the spike on block 1 rises, and must keep both lives; its
    // own spike, started later, then takes one.
    ASSERT_TRUE(app.waitUntil([&] { return spikeAt(1).spikeActive; }, 5));
    app.wait(0.5f);
    expectReadyOn(2, 2);
    app.wait(5);
    expectReadyOn(0, 1);
}

TEST_F(Iso, AWinAfterAFallEarnsTwoStarsAndCannotBeUndone) {
    openWith({});
    hop(false);
    while (dino->currentBlock < 14) hop();
    // Uses press() and not hop(), as the step from 14 onto the closing block ends the round and
    // canJump is not waited for.
    press();
    ASSERT_TRUE(app.waitUntil([&] { return game->isOver(); }, 1));
    app.wait(0.5f);
    // Once the round is won, neither a hop nor the back button may change it: the game is not
    // paused and the win still comes up.
    app.tap("JumpLeft");
    app.back();
    EXPECT_FALSE(game->isPaused());
    app.wait(7);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(dino->lives, 1);
    EXPECT_EQ(game->ProgressBar->progress, 1);
    EXPECT_EQ(std::ranges::count(app.sounds(), "sfx/star"), 2);
}

/// With fewer, a bounce could skip every resting place, and no timing would get past the spikes.
TEST_F(Iso, EveryBagHasMoreGrassThanTrampolines) {
    // Levels count from 1. Equal numbers fail as well: three grass to two trampolines passes, two
    // to two does not.
    for (int level = 1; level <= IsoGame::kLevelCount; ++level) {
        const Kinds bag = IsoConfig::load(level).value().blockTypes;
        EXPECT_GT(std::ranges::count(bag, "green"), std::ranges::count(bag, "trampoline")) << "level " << level;
    }
}

}  // namespace
}  // namespace playnest::iso
