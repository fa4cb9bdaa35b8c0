/*
 * Tests the ring puzzle: dropping pieces, clearing colours and lines, scoring, ending a round, and
 * what is stored between rounds. The fixture starts from an emptied board and writes cells
 * directly, so a test can set up an exact position and then either drag a piece as a finger would
 * or call the game's own checks. A second fixture listens to the sound output to prove the effects
 * switch works. The rest covers stored records and themes, including text that cannot be read.
 */
#include <filesystem>

#include "AppTest.h"
#include "Listening.h"
#include "engine/audio/AudioSystem.h"
#include "games/InView.h"
#include "games/color_rings/GameController_Rings.h"
#include "platform/Settings.h"

namespace playnest::color_rings {
namespace {

// Colour numbers under short names, so that a cell reads like a picture: {A, _, B} has colour 0 in
// the big slot, nothing in the middle one, and colour 1 in the small one.
constexpr int A = 0, B = 1, C = 2, D = 3;
constexpr int _ = emptyColor;

/// A round on an empty board, with the help seen long ago.
class ColorRings : public AppTest {
protected:
    void openBoard() {
        // Sets the count of showings to its limit, so the help does not open and stop the clock.
        platform::settings().setInt(GameController_Rings::kTutorialKey, GameController_Rings::kTutorialShowings);
        app.open("Game");
        game = findFirst<GameController_Rings>();
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) fill(x, y, kEmptySlots);
        }
    }

    RingsController& cell(int x, int y) const { return *game->rings[x][y]; }
    // Writes the cell and repaints it without any of the rules of a drop: nothing is merged,
    // scored or cleared until the test calls for it.
    void fill(int x, int y, Slots slots) const {
        cell(x, y).ringStates = slots;
        cell(x, y).UpdateColors(ThemeController::Instance().CurrentTheme());
    }
    // Column by column from the lower left, so cell (x, y) is entry 3x + y and the middle cell is
    // entry 4.
    std::vector<Slots> board() const {
        std::vector<Slots> all;
        for (const auto& column : game->rings) {
            for (const auto& each : column) all.push_back(each->ringStates);
        }
        return all;
    }
    Vec2 pixelOf(int x, int y) const { return mainCamera().worldToScreen(cell(x, y).position()); }
    /// Drags the waiting piece so that it shows over the cell, as a finger would.
    void dropOn(int x, int y) {
        const Ref<NextRingController> piece = game->nextRing;
        // The piece is drawn above the finger by this much, scaled by its parent. Aiming the
        // finger that much lower puts the piece itself over the cell.
        const Vec2 lift{0, piece->verticalOffset * piece->parent()->worldScale().y};
        app.drag(mainCamera().worldToScreen(piece->position()),
                 mainCamera().worldToScreen(cell(x, y).position() - lift));
        app.wait(0.3f);
    }
    // Changes only the waiting piece's slots, so the piece keeps its place and the next drop uses
    // these rings.
    void givePiece(Slots slots) const { game->nextRing->ringsController->ringStates = slots; }

    Ref<GameController_Rings> game;
};

/// The board keeps clear of the top bar on every shape, and the piece waits below it. A tall screen has a pond between
/// them, and the piece waits low, where a thumb rests.
TEST_F(ColorRings, TheBoardPondAndPieceShowApartAndClearOfTheTopBarOnEveryShape) {
    // As a share of the screen's height.
    constexpr float kThumbReach = 0.2f;
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        openBoard();
        app.wait(0.5f);
        const Object& tray = game->fieldBg->object();
        const Rect board = in_view::rectOf(tray);
        EXPECT_TRUE(in_view::isInClearView(tray));
        const Rect nest = in_view::rectOf(*game->nextRingParent);
        EXPECT_TRUE(in_view::isWholeOnScreen(nest, "nest"));
        const Object* pond = findObject("Pond");
        const bool tall = shape.height >= 1170;
        EXPECT_EQ(pond != nullptr, tall);
        // Without a pond, an empty rectangle at the board's lower edge takes its place, so the
        // checks below compare the nest with the board alone.
        const Rect scene = pond ? in_view::rectOf(*pond) : Rect{board.min, board.min};
        EXPECT_LE(scene.max.y, board.min.y);
        EXPECT_LE(nest.max.y, std::min(board.min.y, scene.min.y));
        if (tall) {
            EXPECT_LT(nest.centre().y, screen::height() * kThumbReach);
        }
    }
}

TEST_F(ColorRings, ADropGoesToTheCellUnderThePieceAndOnlyIfEverySlotItNeedsIsFree) {
    openBoard();
    fill(1, 1, {A, _, _});
    givePiece({B, C, _});
    dropOn(1, 1);
    // C would have fitted, but a piece goes in whole or not at all.
    EXPECT_EQ(cell(1, 1).ringStates, (Slots{A, _, _})) << "the big slot is taken";
    EXPECT_EQ(game->nextRing->localPosition(), game->nextRing->cachedPosition);

    givePiece({_, C, D});
    dropOn(1, 1);
    EXPECT_EQ(cell(1, 1).ringStates, (Slots{A, C, D}));
    EXPECT_THAT(app.sounds(), testing::IsSupersetOf({"color_rings/pick", "color_rings/drop"}));
    ASSERT_TRUE(game->nextRing);
    // Whatever piece comes next, an empty cell must be able to take it.
    EXPECT_TRUE(cell(0, 0).CanMerge(game->nextRing->slots()));

    // Off the board, the piece goes home.
    const Slots waiting = game->nextRing->slots();
    // A point in screen pixels near the corner, away from the board.
    app.drag(mainCamera().worldToScreen(game->nextRing->position()), {40, 40});
    app.wait(0.3f);
    EXPECT_EQ(game->nextRing->slots(), waiting);
    EXPECT_EQ(board()[4], (Slots{A, C, D}));
}

class RingsSoundSwitch : public Listening<ColorRings> {
protected:
    // Shows that sound does reach the listener, so that silence measured in the game means
    // something.
    void tapInMenu() {
        app.open("MainMenu");
        app.wait(1);
        EXPECT_GT(heardDuring([&] { app.tap("pg-2"); }), kHeard) << "the menu is heard";
    }
    void pause() {
        // The wait lets the panel open fully, since the buttons on it ignore earlier taps.
        app.tap("PauseButton");
        app.wait(2);
    }
    std::string icon() const { return findFirst<SfxButton>()->icon->spriteName(); }
};

TEST_F(RingsSoundSwitch, SilencesTheEffectsAtOnceAndIsKeptForTheNextRun) {
    openBoard();
    EXPECT_GT(heardDuring([&] { dropOn(1, 1); }), kHeard);
    app.tap("PauseButton");
    // Taps while the panel is still opening, which must change neither the setting nor the icon.
    app.wait(0.1f);
    app.tap("SfxButton");
    EXPECT_EQ(platform::settings().getInt(SfxButton::kKey, 1), 1) << "not before the panel can be seen";
    app.wait(2);
    EXPECT_EQ(icon(), "color_rings/sound-on");
    app.tap("SfxButton");
    EXPECT_EQ(platform::settings().getInt(SfxButton::kKey, 1), 0);
    EXPECT_EQ(icon(), "color_rings/sound-off");
    app.tap("Play");
    app.wait(1);

    app.sounds();
    // The effects are turned down, not skipped: the same drop is silent in the output yet still
    // listed as played.
    EXPECT_LT(heardDuring([&] { dropOn(0, 0); }), kSilent);
    EXPECT_THAT(app.sounds(), testing::IsSupersetOf({"color_rings/pick", "color_rings/drop"}))
        << "silenced sounds still play";
    pause();
    app.tap("Replay");
    app.wait(0.5f);
    // Replay builds the scene again, so the old reference no longer points to the game in play.
    game = findFirst<GameController_Rings>();
    EXPECT_LT(heardDuring([&] { dropOn(2, 2); }), kSilent) << "a replay keeps the switch";

    // Starts the app anew with the settings kept. The menu is heard although the switch is off,
    // and the game falls silent again once opened.
    launch();
    EXPECT_EQ(platform::settings().getInt(SfxButton::kKey, 1), 0);
    tapInMenu();
    openBoard();
    // The mixer eases a change of volume in over a few milliseconds, and the menu's last sound rings into them.
    app.wait(0.1f);
    EXPECT_LT(heardDuring([&] { dropOn(1, 1); }), kSilent);
    pause();
    EXPECT_EQ(icon(), "color_rings/sound-off");
    EXPECT_GT(heardDuring([&] { app.tap("SfxButton"); }), kHeard) << "the click of turning it on";
    EXPECT_EQ(platform::settings().getInt(SfxButton::kKey, 0), 1);
}

TEST_F(RingsSoundSwitch, LeavesTheRestOfTheAppHeardWhenTheGameIsLeftSilent) {
    // Stored before the board opens, since the game applies the switch as it starts.
    platform::settings().setInt(SfxButton::kKey, 0);
    openBoard();
    EXPECT_EQ(audio::groupVolume(SoundGroup::Effects), 0);
    pause();
    app.tap("Home");
    app.wait(1);
    ASSERT_EQ(scenes::activeName(), "MainMenu");
    // Leaving the game must give the effects group its full volume back, or the menu would stay
    // silent too.
    EXPECT_EQ(audio::groupVolume(SoundGroup::Effects), 1);
    tapInMenu();
    EXPECT_EQ(audio::groupVolume(SoundGroup::Music), 1) << "the switch is for effects";
}

TEST_F(ColorRings, APointOnACellBoundaryGoesToTheEvenCell) {
    openBoard();
    const Vec2 size = game->GetWorldBrickSize();
    // The position of a cell is its centre, so half a cell less gives the corner of the board.
    const Vec2 lowerLeft = cell(0, 0).position() - size / 2.0f;
    const struct {
        // Measured in cells from that corner. Half a cell is taken off and the result rounded,
        // with ties going to the even number: 1 gives 0.5 and so 0, 2 gives 1.5 and so 2, 3 gives
        // 2.5 and so 2. A point left of the board gives -1 and is not pulled in to the edge.
        Vec2 cells;
        Coords expected;
    } cases[] = {{{0.5f, 0.5f}, {0, 0}},  {{1, 1}, {0, 0}}, {{2, 2}, {2, 2}},
                 {{2.49f, 0.2f}, {2, 0}}, {{3, 1}, {2, 0}}, {{-0.6f, 1}, {-1, 0}}};
    for (const auto& [cells, expected] : cases) {
        EXPECT_EQ(game->BrickPositionToCoords(lowerLeft + cells * size), expected) << cells.x << ", " << cells.y;
    }
}

TEST_F(ColorRings, ACellOfOneColourSweepsItOffTheBoardForTenWithoutMoreColours) {
    openBoard();
    // The ten points for the sweep bring this to 150, and the line afterwards to 153.
    game->gameState->setScore(140);
    fill(0, 0, {A, A, _});
    fill(2, 1, {B, _, A});
    fill(1, 2, {C, B, _});
    // The third A makes the whole cell one colour. Every A then leaves the board, so the cell at
    // (2, 1) keeps only its B, while the cell at (1, 2) has no A and stays as it was.
    cell(0, 0).Merge({_, _, A});
    EXPECT_EQ(board(), (std::vector<Slots>{kEmptySlots,
                                           kEmptySlots,
                                           kEmptySlots,  //
                                           kEmptySlots,
                                           kEmptySlots,
                                           {C, B, _},  //
                                           kEmptySlots,
                                           {B, _, _},
                                           kEmptySlots}));
    EXPECT_EQ(game->score(), 150);
    EXPECT_EQ(game->currentColorsCount, 5) << "only a line clear counts the colours again";

    // The three D rings lie in different slots: a line needs its colour somewhere in each cell,
    // not in the same slot.
    fill(0, 0, {D, _, _});
    fill(0, 1, {D, _, _});
    fill(0, 2, {_, D, _});
    game->CheckLines();
    EXPECT_EQ(game->score(), 153);
    // The score passed 150 with the sweep, but the sixth colour comes in only now, when a line is
    // cleared.
    EXPECT_EQ(game->currentColorsCount, 6);
    EXPECT_EQ(game->colorsIndexes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ColorRings, ALineClearsOnlyTheColourItSharesAndCrossingLinesCountTwice) {
    // Each case lists the filled cells, the points expected, and the board afterwards in the order
    // of board(). In the crossing case the shared cell counts once, so the column gives 3 and the
    // row adds 2 before the two lines double it.
    const struct {
        std::vector<std::pair<Coords, Slots>> cells;
        int score;
        std::vector<Slots> after;
    } cases[] = {
        // A column that shares A.
        {{{{0, 0}, {A, B, _}}, {{0, 1}, {_, A, _}}, {{0, 2}, {C, _, A}}},
         3,
         {{_, B, _},
          kEmptySlots,
          {C, _, _},
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots}},
        // A column and a row that cross in (0, 0): (3 + 2) × 2.
        {{{{0, 0}, {A, _, _}}, {{0, 1}, {A, _, _}}, {{0, 2}, {A, _, B}}, {{1, 0}, {_, A, _}}, {{2, 0}, {_, _, A}}},
         10,
         {kEmptySlots,
          kEmptySlots,
          {_, _, B},
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots}},
        // The diagonal from the top left.
        {{{{0, 2}, {B, _, _}}, {{1, 1}, {_, B, _}}, {{2, 0}, {_, C, B}}},
         3,
         {kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          {_, C, _},
          kEmptySlots,
          kEmptySlots}},
        // Two cells of a row are not a line.
        {{{{0, 1}, {A, _, _}}, {{1, 1}, {A, _, _}}},
         0,
         {kEmptySlots,
          {A, _, _},
          kEmptySlots,
          kEmptySlots,
          {A, _, _},
          kEmptySlots,
          kEmptySlots,
          kEmptySlots,
          kEmptySlots}},
    };
    openBoard();
    for (const auto& [cells, score, after] : cases) {
        // Empties the board and the score, so that nothing carries over from the case before.
        for (int i = 0; i < 9; ++i) fill(i / 3, i % 3, kEmptySlots);
        game->gameState->setScore(0);
        for (const auto& [at, slots] : cells) fill(at.x, at.y, slots);
        game->CheckLines();
        EXPECT_EQ(game->score(), score);
        EXPECT_EQ(board(), after);
    }
}

TEST_F(ColorRings, APieceHasOneOrTwoRingsOfDifferentColoursThatFitSomeCell) {
    openBoard();
    NextRingController& piece = *game->nextRing;
    // Empties the waiting piece and has the game fill it again, which gives a fresh draw without a
    // drop.
    const auto draw = [&] {
        piece.ringsController->ringStates = kEmptySlots;
        game->SetNextRing(piece);
        return piece.slots();
    };
    std::set<int> sizes;
    for (int i = 0; i < 200; ++i) {
        draw();
        const std::vector<int> colors = piece.ringsController->GetColors();
        sizes.insert(static_cast<int>(colors.size()));
        // The first comparison guards the second: with a single ring there is no colors[1] to
        // read.
        ASSERT_TRUE(colors.size() < 2 || colors[0] != colors[1]);
        for (const int color : colors) ASSERT_LT(color, game->currentColorsCount);
    }
    // Both sizes must turn up in 200 draws, and a piece with no ring at all would add a 0 to the
    // set.
    EXPECT_EQ(sizes, (std::set<int>{1, 2}));

    // One free slot in every cell, the big one in the middle cell and the small one elsewhere.
    for (int i = 0; i < 9; ++i) fill(i / 3, i % 3, i == 4 ? Slots{_, A, B} : Slots{A, B, _});
    for (int i = 0; i < 100; ++i) {
        const Slots slots = draw();
        // Two empty slots mean one ring. A piece of two would need two free slots in one cell, and
        // here no cell has more than one.
        ASSERT_EQ(std::ranges::count(slots, emptyColor), 2);
        // The middle slot is taken in every cell, so a ring there would fit nowhere.
        ASSERT_EQ(slots[1], emptyColor);
    }
}

TEST_F(ColorRings, TheRoundEndsOnceHoweverManyWaysItEnds) {
    openBoard();
    givePiece({A, _, _});
    dropOn(1, 1);
    givePiece({_, B, _});
    dropOn(1, 1);
    // A colour beyond the theme, in a cell dropped on twice, and then a full board.
    cell(1, 1).DispatchRingsEnd();
    // Fills every slot, so that the check below finds no room for any piece. By then the end has
    // already been called for once, and the dispatch after it calls for it yet again.
    for (int i = 0; i < 9; ++i) fill(i / 3, i % 3, {A, B, C});
    game->CheckGameOver();
    cell(0, 0).DispatchRingsEnd();
    // Clears the sounds of the drops, so that only the ending is counted below.
    app.sounds();
    app.wait(6);
    EXPECT_EQ(std::ranges::count(app.sounds(), "sfx/applause"), 1);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    // One finished round earns one coin, however many times the end was called for.
    EXPECT_EQ(platform::settings().getInt("_GameCoinsScore_Game"), 1);
    EXPECT_EQ(platform::settings().getInt("_GlobalCoinsScore"), 1);
    EXPECT_TRUE(UserProgress::Current().GetGameState(GameController_Rings::kGameId)->isGameOver);
}

TEST_F(ColorRings, ALineInTheLastFreeCellEmptiesItAndPlayGoesOn) {
    openBoard();
    for (int i = 0; i < 9; ++i) fill(i / 3, i % 3, {B, C, D});
    // Leaves the big slot of (0, 0) as the only free one on the board.
    fill(0, 0, {_, C, D});
    fill(0, 1, {A, C, D});
    fill(0, 2, {A, C, D});
    for (int y = 0; y < 3; ++y) fill(1, y, {C, B, D});
    fill(2, 0, {D, C, B});
    // Fits only that last slot. The drop fills the board for a moment, and column 0 then shares A,
    // so lines must be cleared before the game looks for an end.
    givePiece({A, _, _});
    dropOn(0, 0);
    EXPECT_EQ(app.endPanel(), std::nullopt);
    EXPECT_FALSE(game->isOver());
    EXPECT_TRUE(game->nextRing);
}

TEST_F(ColorRings, TheEndPanelCountsThePointsAndKeepsTheBest) {
    // One star up to 125 points, two from 126 to 174, and three from 175.
    EXPECT_EQ((std::vector{GameController_Rings::starsFor(125), GameController_Rings::starsFor(126),
                           GameController_Rings::starsFor(174), GameController_Rings::starsFor(175)}),
              (std::vector{1, 2, 2, 3}));
    // The best score is kept under the key that ends in 1. The plain key must stay unused, as
    // checked below.
    platform::settings().setFloat("Game_BestScore1", 30);
    app.open("Game");
    app.autoplay();
    const int score = findFirst<GameController_Rings>()->score();
    app.wait(4);
    const auto* panel = findFirst<UIEndGamePanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->TimeValue1->text, std::to_string(score));
    // A round below 30 must leave the stored best alone, and a better one must replace it.
    EXPECT_EQ(platform::settings().getFloat("Game_BestScore1"), std::max(30, score));
    EXPECT_FALSE(platform::settings().hasKey("Game_BestScore"));

    // The back key pauses over the end panel, and "Play" goes back to it.
    app.back();
    app.wait(2);
    EXPECT_TRUE(findObject("PauseGame"));
    app.tap("Play");
    app.wait(0.5f);
    EXPECT_TRUE(findObject("EndGame"));
    EXPECT_FALSE(findObject("PauseGame"));
}

TEST_F(ColorRings, TheHelpShowsOnceARunInTheFirstTwoHundredRuns) {
    for (const auto& [stored, shown] : {std::pair{0, true}, {199, true}, {200, false}}) {
        // Makes each case count as a new run; otherwise the help shown in the first would keep it
        // from showing in the second.
        forgetTutorialsOfThisRun();
        platform::settings().setInt(GameController_Rings::kTutorialKey, stored);
        app.open("Game");
        EXPECT_EQ(findObject("HelpPanel") != nullptr, shown) << stored;
        // The clock stands still while the help is open.
        EXPECT_EQ(timeScale(), shown ? 0 : 1);
        // Only a showing raises the count, so 199 becomes 200 and the help then stays away for
        // good.
        EXPECT_EQ(platform::settings().getInt(GameController_Rings::kTutorialKey), stored + (shown ? 1 : 0));
        if (shown) {
            app.open("Game");
            EXPECT_FALSE(findObject("HelpPanel")) << "once in a run";
        }
    }
}

TEST(GameStateRings, IsWrittenInItsOwnOrderAndReadsOnlyFromARecord) {
    GameStateRings state;
    state.score = 3;
    state.topScore = 5;
    state.rings = {{{0, -1, 2}}};
    state.colors = 5;
    const std::string text = state.toJson();
    // Compares the whole text, so the order of the keys is fixed, and fields that are empty must
    // be written too.
    EXPECT_EQ(text, R"({"score":3,"topScore":5,"field":[],"nextBricks":[],"isGameOver":false,"themeId":"",)"
                    R"("rings":[{"State":[0,-1,2]}],"nextRing":[],"colors":5})");
    ASSERT_TRUE(GameStateRings::fromJson(text));
    EXPECT_EQ(GameStateRings::fromJson(text)->toJson(), text);
    // Keys that are not known are passed over, and those that are absent do not make the record
    // unreadable.
    EXPECT_EQ(GameStateRings::fromJson(R"({"topScore":9,"extra":true})")->topScore, 9);
    // Broken text, valid JSON that is not an object, and objects with a value of the wrong kind. A
    // State must have three entries, so [1] fails the whole record.
    for (const char* notARecord :
         {"{", "null", "[1,2]", "7", R"({"score":"high"})", R"({"rings":[{"State":[1]}]})", R"({"rings":{}})"}) {
        EXPECT_FALSE(GameStateRings::fromJson(notARecord)) << notARecord;
    }
}

TEST_F(ColorRings, ANewRunOfTheAppReadsItsProgressAfresh) {
    openBoard();
    UserProgress::Current().coins = 7;
    ASSERT_TRUE(UserProgress::Current().GetGameState(GameController_Rings::kGameId));
    // Coins and the stored round were reachable in memory just before; the new run must not find
    // either.
    restart();
    EXPECT_EQ(UserProgress::Current().coins, 0);
    EXPECT_FALSE(UserProgress::Current().GetGameState(GameController_Rings::kGameId));
}

TEST_F(ColorRings, AStoredTextThatIsNoRecordReadsAsMissingAndIsWrittenAnew) {
    // Valid JSON that is no object, and below it a record cut off in the middle: two ways for a
    // stored text to be unreadable.
    platform::settings().setString("UserProgress", "null");
    platform::settings().setString(GameController_Rings::kGameId, "{\"topScore\":");
    openBoard();
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), GameController_Rings::kGameId);
    EXPECT_EQ(ThemeController::Instance().currentGameId, GameController_Rings::kGameId);
    EXPECT_EQ(ThemeController::Instance().CurrentTheme().name, "Meadow");
    EXPECT_EQ(platform::settings().getString("UserProgress"), R"({"coins":0,"currentGameId":"ColorRings"})");
    const auto stored = GameStateRings::fromJson(platform::settings().getString(GameController_Rings::kGameId));
    ASSERT_TRUE(stored);
    // The new record already holds the nine cells of the board, so it is written when the board
    // opens and not only when a round ends.
    EXPECT_EQ(stored->rings.size(), 9u);
    EXPECT_EQ(stored->colors, 5);
}

TEST_F(ColorRings, OnlyTheTopScoreOfAStoredRoundCarriesOver) {
    // A finished round. Its score and its end must not come back, or the new round would be over
    // before it began.
    platform::settings().setString(GameController_Rings::kGameId, R"({"score":80,"topScore":300,"isGameOver":true})");
    openBoard();
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(game->gameState->topScore, 300);
    EXPECT_FALSE(game->gameState->isGameOver);
}

TEST(Themes, AreCheckedAsTheyLoad) {
    const std::string good = R"({"name":"Good","spriteColors":["#ffd23f","#5cc8f5","#ff9442","#f2557b","#1f7a3a",)"
                             R"("#5b35b0"],"emptyColor":"#f1dfb5","fieldColor":"#c99a6b","text":"#fff3d1",)"
                             R"("backgroundColor":"#5cc8f5"})";
    ASSERT_TRUE(parseTheme(good));
    EXPECT_EQ(parseTheme(good)->spriteColors.size(), 6u);
    std::string badColour = good;
    // Seven characters for seven, so the text stays valid JSON and only the colour cannot be read.
    badColour.replace(badColour.find("#ffd23f"), 7, "#ffd2zz");
    for (const std::string& bad :
         {std::string("{"), std::string("[]"), std::string(R"({"name":"NoColours"})"), badColour}) {
        EXPECT_FALSE(parseTheme(bad)) << bad;
    }

    const ThemePreset six = *parseTheme(good);
    ThemePreset five = six;
    five.spriteColors.pop_back();
    // Three themes are too few. With four, the last must have six colours, while the first three
    // may do with five.
    EXPECT_FALSE(canServe({six, six, six}));
    EXPECT_FALSE(canServe({six, six, six, five}));
    EXPECT_TRUE(canServe({five, five, five, six}));
    EXPECT_TRUE(canServe({builtInTheme(), builtInTheme(), builtInTheme(), builtInTheme()}));
}

TEST_F(ColorRings, AGameWithoutItsThemesPlaysInTheBuiltInOne) {
    UserProgress::Current().setCurrentGameId("NoSuchGame");
    EXPECT_EQ(ThemeController::Instance().CurrentTheme().name, "BuiltIn");
    // Falling back must leave a message in the log. Taking the errors also removes them from it.
    EXPECT_THAT(logging::takeErrors(), testing::Not(testing::IsEmpty()));
    // Drops the controller that holds the built-in theme, so that the next use loads the themes of
    // the game set below.
    ThemeController::forget();
    UserProgress::Current().setCurrentGameId(GameController_Rings::kGameId);
    EXPECT_EQ(ThemeController::Instance().CurrentTheme().name, "Meadow");
    EXPECT_EQ(ThemeController::Instance().themes.size(), 4u);
}

TEST_F(ColorRings, RandomPlayEarnsThreeStarsInMoreThanAThirdOfRounds) {
    constexpr int kRounds = 30;
    int threeStars = 0;
    for (int round = 0; round < kRounds; ++round) {
        app.open("Game");
        ASSERT_EQ(app.autoplay(), Outcome::Won);
        // The comparison adds 1 for a round with three stars and 0 for any other.
        threeStars += GameController_Rings::starsFor(findFirst<GameController_Rings>()->score()) == 3;
    }
    // Strictly more than a third: 10 of 30 rounds give 30 and fail, while 11 give 33 and pass.
    EXPECT_GT(threeStars * 3, kRounds);
}

}  // namespace
}  // namespace playnest::color_rings
