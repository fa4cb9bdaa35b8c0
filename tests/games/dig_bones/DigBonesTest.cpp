/*
 * Tests the three stages of the bone dig: brushing sand away, searching the ground with hammer and
 * shovel, and putting the skeleton together. The fixture keeps the game, its search and its
 * puzzle, and jumps ahead by calling a stage's completion handler directly. `skipToPuzzle` goes
 * through `skipToSearch`, so the stages still follow in order. `drag` and `toss` take world
 * positions and turn them into screen pixels for the finger.
 */
#include "AppTest.h"
#include "drive/Player.h"
#include "games/InView.h"
#include "games/dig_bones/DigbonesGame.h"

namespace playnest::dig_bones {
namespace {

struct DigBones : AppTest {
    // Also called by hand to start a new game within one test. All three references are fetched
    // again, as they belong to the game just opened.
    void SetUp() override {
        app.open("DigBones");
        game = findFirst<DigbonesGame>();
        search = game->findParts;
        puzzle = game->dinoPuzzle;
    }

    /// Takes three frames: the finger lifts in the frame after it has jumped to the place.
    void toss(Vec2 from, Vec2 to) {
        app.down(Hands::pixelOf(from));
        app.move(Hands::pixelOf(to));
        app.up();
    }

    void drag(Vec2 from, Vec2 to) { app.drag(Hands::pixelOf(from), Hands::pixelOf(to), 0.2f); }

    void skipToSearch() {
        game->scrtachDino->onScrtachCompleted();
        app.wait(1.2f);
    }

    void skipToPuzzle(int dinoIndex) {
        skipToSearch();
        // Set before the search is reported as done, so that the puzzle that follows is the wanted
        // one.
        game->dinoIndex = dinoIndex;
        search->onPartsCompleted();
        app.wait(2.7f);
    }

    DigbonesHammer& toolFor(const DigbonesSpot& spot) {
        return search->hammer->worksOn(spot) ? *search->hammer : *search->shovel;
    }

    DigbonesHammer& otherThan(const DigbonesHammer& tool) {
        // Compares addresses, so the argument has to be the search's own hammer or shovel and not
        // a copy.
        return &tool == search->hammer.get() ? *search->shovel : *search->hammer;
    }

    DigbonesSpot& openSpot(const std::function<bool(const DigbonesSpot&)>& wanted) {
        for (const auto& spot : search->objectsArr) {
            if (!spot->completed && wanted(*spot)) return *spot;
        }
        // Throws because there is no spot to return a reference to. The test framework reports the
        // exception as a failure with this text.
        throw std::runtime_error("this seed lays out no such spot");
    }

    /// Returns in the frame in which the work ends.
    DigbonesHammer& digEmptySpot() {
        DigbonesSpot& spot = openSpot([](const auto& spot) { return !spot.dPart; });
        drag(toolFor(spot).position(), spot.position());
        EXPECT_TRUE(app.waitUntil([&] { return spot.worm->active(); }, 5.1f));
        return toolFor(spot);
    }

    Ref<DigbonesGame> game;
    Ref<DigbonesFindparts> search;
    Ref<DigbonesPuzzle> puzzle;
};

/// The wide layout on a squarer screen, the tall one on a phone.
TEST_F(DigBones, EveryDriftIsWholeOnEveryShape) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        app.open("DigBones");
        app.wait(0.1f);
        for (const auto* sand : findAll<DigbonesDirtScratch>()) EXPECT_TRUE(in_view::isWholeOnScreen(*sand->graphic));
    }
}

TEST_F(DigBones, TheFourthTouchClearsADriftAndTheReleaseAfterTheTwelfthEndsTheBrushingOnce) {
    const auto sands = findAll<DigbonesDirtScratch>();
    ASSERT_EQ(sands.size(), 18u);
    // Makes 12 * 4 - 1 = 47 touches, four to a drift: touches 0 to 43 clear drifts 0 to 10, and 44
    // to 46 give drift 11 three, which leaves it faintly visible.
    for (int i = 0; i < 12 * 4 - 1; ++i) sands[i / 4]->makeEffect();
    app.wait(0.6f);
    EXPECT_NEAR(sands[11]->graphic->color.a, 0.2f, 0.01f);
    const Vec2 rest = game->scrtachDino->finger->position();
    app.tapWorld(rest);
    app.wait(2);
    // The fourth touch clears the twelfth drift without a finger being lifted, so the stage has to
    // stay open.
    sands[11]->makeEffect();
    app.wait(2);
    EXPECT_FALSE(search->hammer->active()) << "one release came too early, and there has been none since";

    // The first release ends the brushing; the second must not end it again, which would play the
    // sound twice.
    app.tapWorld(rest);
    app.tapWorld(rest);
    app.wait(2);
    EXPECT_TRUE(search->hammer->active());
    EXPECT_EQ(std::ranges::count(app.sounds(), "dig_bones/found"), 1);
}

TEST_F(DigBones, TheWrongToolGoesHomeAndTheRightOneDigsUpTheBoneEvenWhenTossed) {
    skipToSearch();
    DigbonesSpot& spot = openSpot([](const auto& spot) { return bool(spot.dPart); });
    DigbonesHammer& tool = toolFor(spot);
    DigbonesHammer& wrong = otherThan(tool);
    drag(wrong.position(), spot.position());
    app.wait(0.5f);
    EXPECT_FALSE(spot.completed);
    EXPECT_LT(glm::distance(wrong.position(), wrong.initPosition), 0.01f);

    // The tool jumps to the spot within a few frames, so the work has to start from where it lands
    // and not from a path over the ground.
    toss(tool.position(), spot.position());
    app.wait(4.8f);
    app.tapWorld(tool.position());
    EXPECT_TRUE(spot.completed && spot.graphic->active());
    // The other tool stays locked until the bone has flown to its place, 2.5 seconds further on.
    EXPECT_FALSE(wrong.canClick);
    app.wait(2.5f);
    EXPECT_LT(glm::distance(spot.dPart->position(), search->finalPos[0]->position()), 0.01f);
    EXPECT_TRUE(tool.canClick && wrong.canClick);
}

TEST_F(DigBones, AToolOnItsWayHomeIgnoresPresses) {
    skipToSearch();
    DigbonesHammer& tool = digEmptySpot();
    // `digEmptySpot` returns in the frame in which the work ends, so 20 frames later the tool is
    // still on its way.
    app.frames(20);
    app.down(Hands::pixelOf(tool.position()));
    EXPECT_FALSE(tool.dragging);
    app.up();
    app.wait(0.3f);
    // The position is read again, because the tool has moved since the first press.
    app.down(Hands::pixelOf(tool.position()));
    EXPECT_TRUE(tool.dragging);
}

TEST_F(DigBones, AToolThatGetsHomeWhileTheOtherWorksStaysLocked) {
    skipToSearch();
    DigbonesHammer& tool = digEmptySpot();
    DigbonesHammer& other = otherThan(tool);
    // Starts the second tool while the first is still going home. When the first arrives, its
    // arrival must not unlock it, as the other's work is still running.
    toss(other.position(), openSpot([&](const auto& spot) { return other.worksOn(spot); }).position());
    app.wait(1);
    EXPECT_TRUE(other.actionStarted);
    EXPECT_FALSE(tool.canClick);
}

TEST_F(DigBones, EverySkeletonTakesEachBoneOnlyInItsOwnSlotAndEndsQuietlyWithPauseRefused) {
    for (int dinoIndex = 0; dinoIndex < std::ssize(kFossils); ++dinoIndex) {
        SCOPED_TRACE(dinoIndex);
        SetUp();
        // Counted after the opening, so the comparison at the end covers just the puzzle and its
        // ending.
        const auto eventsAtStart = app.events().size();
        skipToPuzzle(dinoIndex);
        DigbonesPuzzlePart& tail = *puzzle->parts.front();
        // Offers the first bone to the last bone's slot. It has to go back to its start and to its
        // small size, which is 0.25 for the skeleton with index 2 and 0.3 for the others.
        drag(tail.position(), puzzle->slotOf(*puzzle->parts.back()));
        app.wait(0.5f);
        EXPECT_EQ(puzzle->partsCompleted, 0);
        EXPECT_LT(glm::distance(tail.position(), tail.initPosition), 0.01f);
        EXPECT_NEAR(tail.scale().x, dinoIndex == 2 ? 0.25f : 0.3f, 0.001f);

        for (const auto& part : puzzle->parts) toss(part->position(), puzzle->slotOf(*part));
        app.wait(11.3f);
        ASSERT_TRUE(game->isOver());
        // The game is over but its end panel is still to come, and in this stretch the back key
        // must not pause it.
        app.back();
        EXPECT_FALSE(game->isPaused());
        app.wait(9);
        EXPECT_EQ(app.endPanel(), Outcome::Won);
        EXPECT_EQ(app.events().size(), eventsAtStart);
    }
}

}  // namespace
}  // namespace playnest::dig_bones
