/*
 * Plays the Washing scene through AppTest, from the tools, used in the order fan, sponge, shower
 * and towel, to the choice of a sticker. Each tool becomes usable only after the one before has
 * done its work and been let go, so tests of later phases first play through the earlier ones with
 * autoplay. The dinosaur shown depends on a stored counter that goes up with each opening.
 */
#include "AppTest.h"
#include "games/washing/WashingGame.h"
#include "platform/Settings.h"

namespace playnest::washing {
namespace {

/// On the floor, where no tool reaches any dirt.
constexpr Vec2 kFarFromDirt{1000, 60};

struct Washing : AppTest {
    void SetUp() override { open(); }

    void open() {
        app.open("Washing");
        game = findFirst<WashingGame>();
    }

    /// Plays until a tool has done its work, and waits for what follows it.
    void playPast(const WashingTool& tool, NodeArg next) {
        // hasToolFinished belongs to the game, not to a tool, so the tool must also be active for
        // the flag to be about it. The cap of 100 turns ends a game that gets stuck.
        for (int turn = 0; turn < 100 && !(tool.active() && game->hasToolFinished); ++turn) app.autoplay(1.5f);
        ASSERT_TRUE(app.waitUntil([&] { return next->active(); }, 5));
    }

    void pickUp(WashingTool& tool) {
        // A new tool cannot be dragged at once, and a press before canDrag would miss it.
        ASSERT_TRUE(app.waitUntil([&] { return tool.canDrag; }, 5));
        app.down(mainCamera().worldToScreen(tool.position()));
        ASSERT_TRUE(tool.dragging);
    }

    Ref<WashingGame> game;
};

TEST_F(Washing, VisitsStepThroughTheDinosaursOnTheStoredCounter) {
    // The fixture's opening shows dinosaur 0 and each round opens once more, so after four rounds
    // the counter stands at 5, while the dinosaur shown wraps round to 0 after 2.
    for (const int expected : {0, 1, 2, 0}) {
        EXPECT_EQ(findAll<WashingDino>(), std::vector{game->AllDinos[expected].get()});
        open();
    }
    EXPECT_EQ(platform::settings().getInt("WashingDinoIndex"), 5);
}

TEST_F(Washing, ToolsHeldAwayFromTheDirtStillCleanAndMoveOnOnlyOnceLetGo) {
    const struct {
        WashingTool& tool;
        float seconds;
        float cameraSize;
    } phases[] = {
        {*game->Fan, 20, 5.5f}, {*game->Sponge, 24.75f, 5.5f}, {*game->Shower, 12.5f, 5}, {*game->Towel, 7.5f, 5.5f}};
    for (const auto& [tool, seconds, cameraSize] : phases) {
        SCOPED_TRACE(tool.name());
        pickUp(tool);
        app.up();  // Letting go early leaves the phase open.
        pickUp(tool);
        app.move(kFarFromDirt);
        app.wait(seconds - 0.2f);
        EXPECT_LT(game->ProgressBar->progress, 1);
        app.wait(0.4f);
        EXPECT_EQ(game->ProgressBar->progress, 1);
        EXPECT_NEAR(mainCamera().size, cameraSize, 0.01f);

        app.wait(4);
        EXPECT_TRUE(tool.dragging);
        app.up();
        app.wait(0.7f);
        // The finished tool is pressed again where it now lies, and must not be picked up a second
        // time.
        app.down(mainCamera().worldToScreen(tool.position()));
        EXPECT_FALSE(tool.dragging);
        app.up();
    }
    EXPECT_TRUE(app.waitUntil([&] { return game->StickerWrap->active(); }, 2));
}

TEST_F(Washing, AStainVanishesOnItsEightyFirstStepAndTheScrubbingThenFallsSilent) {
    playPast(*game->Fan, game->Sponge);
    pickUp(*game->Sponge);
    const Ref<WashingStain> stain = game->Dino->AllStains.back();
    // A held tool sits at the pointer plus dragOffset, so taking the offset away puts the sponge
    // itself on the stain.
    app.move(mainCamera().worldToScreen(stain->position() - game->Sponge->dragOffset));
    ASSERT_TRUE(app.waitUntil([&] { return !stain->get<Collider>()->live(); }, 2));
    // The stain goes while it still has power left, not when it reaches zero.
    EXPECT_EQ(stain->power, 19);
    EXPECT_EQ(stain->getAll<WashingFoam>().size(), 5u);
    EXPECT_TRUE(game->Sponge->audioSource->isPlaying());

    app.up();
    app.wait(0.6f);
    EXPECT_FALSE(game->Sponge->audioSource->isPlaying());
}

TEST_F(Washing, OnlyOneStickerIsChosenHoweverEagerTheTaps) {
    const Ref<WashingStickerWrap> pack = game->StickerWrap;
    playPast(*game->Towel, pack);
    const Ref<WashingSticler> first = pack->StickerCards.front();
    // A card counts as dealt once it can be touched and has moved out to the left of the pack.
    const auto isDealt = [&] { return first->get<Collider>()->live() && first->x() < -1; };
    for (int taps = 0; taps < 100 && !isDealt(); ++taps) app.tapWorld({0, 0});
    ASSERT_TRUE(isDealt());

    app.tapWorld(first->position());
    for (int round = 0; round < 20; ++round) {
        for (const auto& card : pack->StickerCards) app.tapWorld(card->position());
        app.wait(0.1f);
    }
    EXPECT_EQ(first->name(), "SelectedSticker");
    EXPECT_EQ(game->Dino->getAll<WashingSticler>().size(), 1u);
    EXPECT_EQ(std::ranges::count(app.sounds(), "washing/stick"), 1);
    EXPECT_EQ(first->StickerGraphics->color.a, 1);
    EXPECT_EQ(app.autoplay(), Outcome::Won);
    EXPECT_TRUE(first->hasFinished);
}

TEST_F(Washing, TheDuckRestsBetweenQuacks) {
    app.sounds();
    // The taps come at 0, 1 and 2.2 seconds. The second falls within the duck's rest and stays
    // silent, which leaves two quacks.
    for (const float pause : {1.0f, 1.2f, 0.0f}) {
        app.tapWorld(findObject("Duck")->position());
        app.wait(pause);
    }
    EXPECT_EQ(std::ranges::count_if(app.sounds(), [](const auto& name) { return name.starts_with("washing/quack"); }),
              2);
}

}  // namespace
}  // namespace playnest::washing
