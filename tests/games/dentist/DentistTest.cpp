/*
 * Plays the dentist game with a simulated finger and with the autoplayer, and checks its layout,
 * the order of patients, the length of treatments and the rules for tools. Tests that need a later
 * tool let `playUntilTurnOf` work up to it, then take over by hand. By hand, a tool is first
 * grabbed with `pickUp` and then steered with `moveTip`, which relies on the offset of the running
 * drag; `holdOn` joins both with a wait and a release. `open` finds the game again each time, so
 * `game` refers to the one last opened.
 */
#include "AppTest.h"
#include "games/InView.h"
#include "games/dentist/DentistGame.h"
#include "platform/Settings.h"

namespace playnest::dentist {
namespace {

struct Dentist : AppTest {
    void SetUp() override { open(); }

    void open() {
        app.open("Dentist");
        game = findFirst<DentistGame>();
    }

    /// Lets the player work until it is that tool's turn, and every tool is at home.
    template <class Tool>
    Tool& playUntilTurnOf() {
        Tool& tool = *scenes::root().getAll<Tool>().front();
        // Plays in short bouts, so that the tool's turn is noticed soon after it comes. The limit
        // of 200 ends the loop if it does not come, and the check below then reports it.
        for (int bout = 0; bout < 200 && !tool.isActive; ++bout) {
            app.autoplay(2);
            // The autoplayer may stop in the middle of a drag; lifting the finger lets the held
            // tool go home.
            app.up();
            app.waitUntil([&] { return tool.isActive; }, 4);
        }
        EXPECT_TRUE(tool.isActive);
        return tool;
    }

    void pickUp(DentistTool& tool) {
        // A tool that was just let go may not be ready yet. The wait lets callers use the same
        // tool several times in a row.
        ASSERT_TRUE(app.waitUntil([&] { return tool.canDrag; }, 3));
        app.down(mainCamera().worldToScreen(tool.position()));
    }

    void moveTip(DentistTool& tool, Vec2 to) {
        // Works back from where the tip should be to where the finger must be. With the tool at
        // (100, 100), its tip at (100, 140) and a drag offset of (5, 0), a target of (300, 200)
        // puts the finger at (295, 160): the tool follows to (300, 160) and its tip meets the
        // target.
        app.move(mainCamera().worldToScreen(to - (tool.tip->position() - tool.position()) - tool.dragOffset));
        app.frames(2);
    }

    void holdOn(DentistTool& tool, NodeArg target, float seconds) {
        pickUp(tool);
        moveTip(tool, target->position());
        app.wait(seconds);
        app.up();
    }

    Ref<DentistGame> game;
};

TEST_F(Dentist, EveryTrayAndToolIsWholeOnEveryShapeAndToolsAreEasyToGrab) {
    constexpr float kLeastGrip = 150;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        open();
        // `autoplay` gives a result once the game has ended, which also ends the loop. Until then
        // each bout stops at another point of the treatment, so different trays and tools get
        // measured.
        for (int bout = 0; bout < 20 && !app.autoplay(2); ++bout) {
            app.up();
            app.wait(1);
            for (const DentistTrayGroup1* tray : findAll<DentistTrayGroup1>()) {
                if (!tray->active()) continue;
                for (const Sprite* picture : tray->getAll<Sprite>()) {
                    // Not one that waits below the screen.
                    if (picture->spriteName() == "dentist/tray" && in_view::rectOf(*picture).max.y > 0) {
                        EXPECT_TRUE(in_view::isWholeOnScreen(*picture));
                    }
                }
            }
            for (const DentistTool* tool : findAll<DentistTool>()) {
                // Has to come before the measuring, which takes the tool's screen rectangle for
                // granted.
                if (!tool->active() || !tool->canDrag) continue;
                const Rect grip = *screenRectOf(*tool);
                EXPECT_TRUE(in_view::isWholeOnScreen(grip, tool->name()));
                EXPECT_GE(std::min(grip.size().x, grip.size().y), kLeastGrip) << tool->name();
            }
        }
    }
}

TEST_F(Dentist, PatientsTakeTurnsAndNoToothHasBothACrackAndACavity) {
    for (int visit = 1; const char* name : {"Trike", "Crested", "Rex", "Trike", "Crested", "Rex"}) {
        // The stored number counts visits and does not wrap with the three patients: on the fourth
        // visit it is 4 and the first patient is back.
        EXPECT_EQ(platform::settings().getInt("WashingDinoIndex"), visit++);
        EXPECT_EQ(game->Character->name(), fmt::format("{}(Clone)", name));
        ASSERT_TRUE(app.waitUntil([&] { return game->Character->active(); }, 4));
        std::set<Object*> teeth;
        for (const char* tag : {kCrackTag, kCariesTag}) {
            // Collects the teeth, not the damage on them. A tooth with both a crack and a cavity
            // would go in twice but count once, and the size would fall short of 6.
            for (Object* target : findAllTagged(tag)) teeth.insert(target->parent());
        }
        EXPECT_EQ(teeth.size(), 6u);
        open();
    }
}

TEST_F(Dentist, EachTreatmentTakesItsNumberOfSteps) {
    // Counts the calls up to and including the one that returns `last`: a step returning 1 and
    // then 0 gives 2 for a `last` of 0. A step that does not get there gives 1000 instead of
    // hanging the test.
    const auto stepsUntil = [](int last, const std::function<int()>& step) {
        int steps = 1;
        while (step() != last && steps < 1000) ++steps;
        return steps;
    };
    ASSERT_TRUE(app.waitUntil([&] { return game->Character->active(); }, 4));
    DenstistCrack& crack = *game->Tray2->Cracks[0];
    DentistCaries& cavity = *game->Tray3->Caries[0];
    cavity.Activate(true);
    EXPECT_EQ(stepsUntil(0, [&] { return game->Tray1->TopDirt[0]->reduceLife(); }), 181);
    EXPECT_EQ(stepsUntil(0, [&] { return game->Tray1->BottomDirt[0]->reduceLife(); }), 91);
    EXPECT_EQ(stepsUntil(100, [&] { return crack.increasePaste(); }), 100);
    EXPECT_EQ(stepsUntil(0, [&] { return crack.ReduceCrack(); }), 91);
    EXPECT_EQ(stepsUntil(100, [&] { return cavity.reduceDirtyLife(); }), 100);
    EXPECT_EQ(stepsUntil(0, [&] { return cavity.reduceFinalLife(); }), 46);
}

TEST_F(Dentist, AToolOutOfTurnDoesNothingAndTweezersKeepTheirTwigUntilTheDish) {
    auto& tweezers = *game->Tray1->TrayTools[0]->get<DentistToolTweezers>();
    ASSERT_TRUE(app.waitUntil([&] { return tweezers.isActive; }, 6));
    holdOn(*game->Tray1->TrayTools[1], game->Tray1->TopDirt[0], 0.5f);
    EXPECT_THAT(app.sounds(), testing::Contains("sfx/wrong"));
    EXPECT_EQ(game->Tray1->TopDirt[0]->Life, 100);

    holdOn(tweezers, findTagged(kTwigTag), 0.1f);
    // The finger was lifted after the twig was gripped, so this second grip shows that letting go
    // does not lose the twig.
    pickUp(tweezers);
    ASSERT_TRUE(tweezers.hasTwig);
    moveTip(tweezers, findObject(kDropZoneName)->position());
    // One twig in the dish is a third of the bar.
    EXPECT_FLOAT_EQ(game->ProgressBar->progress, 1.0f / 3);
    moveTip(tweezers, findTagged(kTwigTag)->position());
    EXPECT_FALSE(tweezers.hasTwig) << "too soon after a drop";
}

TEST_F(Dentist, ATrayCompletesOnceHoweverOftenItsLastToolIsPutBack) {
    int completions = 0;
    game->Tray1->onComplete.subscribe(game, [&] { ++completions; });
    auto& whitener = playUntilTurnOf<DentistToolWhitening>();
    pickUp(whitener);
    for (const auto& dirt : game->Tray1->BottomDirt) {
        moveTip(whitener, dirt->position());
        // Has to outlast the 91 steps that a bottom dirt takes, or the tray would not be finished
        // below.
        app.wait(1.6f);
    }
    ASSERT_TRUE(game->Tray1->hasFinished);
    EXPECT_EQ(completions, 0) << "the tray waits for its tool";
    app.up();
    pickUp(whitener);
    // Makes sure the tool was really taken up a second time; otherwise the test would see just one
    // return and prove nothing about the next.
    ASSERT_TRUE(whitener.dragging);
    app.up();
    app.wait(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(Dentist, TheSpoonFillsADrilledCavityBeforeItsTurnButOnlyThreeTimes) {
    auto& drill = playUntilTurnOf<DentistDrillTool>();
    auto& spoon = *findFirst<DentistCariesSpoon>();
    DentistCaries& cavity = *game->Tray3->Caries[0];
    // The cavity has not been drilled yet, so the spoon must leave nothing in it.
    holdOn(spoon, cavity, 0.1f);
    EXPECT_EQ(cavity.FillCount, 0);

    holdOn(drill, cavity, 2);
    const float bar = game->ProgressBar->progress;
    // Offers four spoonfuls where three fit. The bar must stay where the drill left it, and the
    // game must still be winnable after the early filling.
    for (int spoonful = 0; spoonful < 4; ++spoonful) holdOn(spoon, cavity, 0.1f);
    EXPECT_EQ(cavity.FillCount, 3);
    EXPECT_EQ(game->ProgressBar->progress, bar);
    EXPECT_EQ(app.autoplay(), Outcome::Won);
}

}  // namespace
}  // namespace playnest::dentist
