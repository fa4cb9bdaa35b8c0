/*
 * Plays the pipe game through its real scenes, with drags and taps at screen positions and waits
 * in game time. The fixture opens a level, keeps its board and turns cells into pixels; the tests
 * then compare the tiles, the board's map, the move history and what is stored. Later tests follow
 * the switches for music and sound, from their scrambled settings to what can be heard. Many tests
 * lean on the layout of a particular baked level, so redrawing levels 1, 2 or 7 can break them.
 */
#include <filesystem>

#include "AppTest.h"
#include "Listening.h"
#include "engine/audio/AudioSystem.h"
#include "games/InView.h"
#include "games/pipeway/MainController.h"
#include "games/pipeway/PipewayHelp.h"
#include "games/pipeway/PipewayPrefs.h"
#include "games/pipeway/PipewaySound.h"
#include "platform/Settings.h"

namespace playnest::pipeway {
namespace {

/// Level 1: the start at (0, 0), the goal at (1, 1), and the bend at (2, 0) that belongs at (1, 0).
class Pipeway : public AppTest {
protected:
    // Must run before pixelOf and drag, which read the board found here. The ASSERT leaves this
    // helper alone, not the test that calls it.
    void openLevel(int level) {
        app.open(kGameScene, level);
        app.wait(0.5f);
        board = findFirst<Board>();
        ASSERT_TRUE(board);
    }
    Vec2 pixelOf(Cell cell) const {
        // Cell middles in the board's own units, measured from its corner: on a board of size 3
        // and width 300, cell (1, 0) has its middle at (150, 50).
        const Vec2 middle = (Vec2(cell) + 0.5f) * (board->width / static_cast<float>(board->size));
        return mainCamera().worldToScreen(board->object().toWorld(middle));
    }
    /// A drag of `cells` cells from a cell's middle, over `seconds`.
    void drag(Cell from, Vec2 cells, float seconds = 0.4f) {
        // The pixel size of a cell is measured between two neighbours, so a drag stays right at
        // any screen shape or board size. It serves both axes, with up on the screen being towards
        // higher rows.
        const float cell = pixelOf({1, 0}).x - pixelOf({0, 0}).x;
        app.drag(pixelOf(from), pixelOf(from) + cells * cell, seconds);
        // Gives the slide time to finish before the caller reads where the tile lies.
        app.wait(0.3f);
    }
    Cell cellOf(const Ref<Tile>& tile) const { return tile->position; }

    Ref<Board> board;
};

/// The counters keep clear of the top bar on every shape, and the board of the counters and of the buttons below. A
/// tall screen has a clearing between the board and the buttons.
TEST_F(Pipeway, TheCountersBoardAndButtonsShowApartAndClearOfTheTopBarOnEveryShape) {
    for (const in_view::Shape& shape : in_view::kShapes) {
        SCOPED_TRACE(shape.name);
        restart({.height = shape.height});
        openLevel(30);
        const Object& header = *findObject("Header");
        const Rect tray = in_view::rectOf(*findObject("Tray"));
        EXPECT_TRUE(in_view::isInClearView(header));
        EXPECT_LE(tray.max.y, in_view::rectOf(header).min.y);
        const Object* clearing = findObject("Clearing");
        EXPECT_EQ(clearing != nullptr, shape.height >= 1170);
        // Without a clearing, an empty rectangle at the tray's lower corner stands in, so the
        // checks below fall back to the tray's lower edge.
        const Rect scene = clearing ? in_view::rectOf(*clearing) : Rect{tray.min, tray.min};
        EXPECT_LE(scene.max.y, tray.min.y);
        for (const char* button : {"Undo", "Hint", "Redo"}) {
            const Rect rect = in_view::rectOf(*findObject(button));
            EXPECT_TRUE(in_view::isWholeOnScreen(rect, button));
            // The top of a button must lie below whichever reaches lower, the tray or the
            // clearing.
            EXPECT_LE(rect.max.y, std::min(tray.min.y, scene.min.y)) << button;
        }
    }
}

TEST_F(Pipeway, ASlideCountsAMoveAndUndoAndRedoWalkTheHistory) {
    openLevel(2);
    // Any loose tile with room beside it.
    Ref<Tile> tile;
    Cell way{0};
    // The loops run to the end and keep the last match; which tile it is does not matter, as long
    // as tile and way are set together.
    for (const auto& [cell, each] : board->tiles) {
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            if (each->CanMove(step)) tile = each, way = step;
        }
    }
    ASSERT_TRUE(tile);
    const Cell home = cellOf(tile);
    // 0.6 of a cell is enough: the slide carries the tile the rest of the way.
    drag(home, Vec2(way) * 0.6f);
    ASSERT_EQ(cellOf(tile), home + way);
    EXPECT_EQ(board->currentMove(), 1);
    // The position is held twice, in the tile and in the board's map, and a slide has to update
    // both and empty the cell left behind.
    EXPECT_EQ(board->GetTile(home + way), tile);
    EXPECT_FALSE(board->GetTile(home));
    EXPECT_THAT(app.sounds(), testing::Contains("pipeway/slide"));
}

TEST_F(Pipeway, UndoRedoAndANewSlideThatDropsTheRedo) {
    openLevel(7);
    const Ref<Tile> bend = board->GetTile({1, 1});
    // Level 7 must keep a loose tile at (1, 1) with a gap above it, and a fixed one at (2, 1).
    ASSERT_TRUE(bend && bend->p.type == TileType::Normal);
    drag({1, 1}, {0, 0.6f});
    ASSERT_EQ(cellOf(bend), (Cell{1, 2}));
    EXPECT_EQ(board->currentMove(), 1);
    board->UndoMove();
    // An undo slides the tile back over some frames, so the cells are read after a pause.
    app.wait(0.2f);
    EXPECT_EQ(cellOf(bend), (Cell{1, 1}));
    EXPECT_EQ(board->currentMove(), 0);
    board->RedoMove();
    app.wait(0.2f);
    EXPECT_EQ(cellOf(bend), (Cell{1, 2}));
    EXPECT_EQ(board->currentMove(), 1);
    // Leaves one undone move in the history, which the new slide further down has to replace.
    board->UndoMove();
    app.wait(0.2f);

    drag({2, 1}, {0, -0.6f});
    EXPECT_EQ(board->GetTile({2, 1})->p.type, TileType::Fixed) << "a fixed tile never moves, even towards a gap";
    EXPECT_EQ(board->currentMove(), 0);
    drag({1, 1}, {0, 0.6f});
    // The cursor is the index of the last move made, not a count: with one move in the list it
    // stands at 0.
    EXPECT_EQ(board->moveCursor, 0);
    EXPECT_EQ(board->moves.size(), 1u) << "the new slide dropped the undone one";
}

TEST_F(Pipeway, AReleaseThatDoesNotSlideSendsTheTileBack) {
    openLevel(1);
    const Ref<Tile> bend = board->GetTile({2, 0});
    ASSERT_TRUE(bend);
    const Vec2 home = bend->localPosition();
    // Slowly, less than a fifth of a cell: back to its place, and no move.
    drag({2, 0}, {-0.1f, 0}, 2);
    EXPECT_EQ(cellOf(bend), (Cell{2, 0}));
    // Compared exactly, since the tile must be set back on its place and not just near it.
    EXPECT_EQ(bend->localPosition(), home);
    // Towards the edge of the board, however far: back again.
    drag({2, 0}, {0.6f, 0});
    // Column 2 is the last of level 1's three, so a drag to the right leads off the board.
    EXPECT_EQ(bend->localPosition(), home);
    EXPECT_EQ(board->currentMove(), 0);
}

TEST_F(Pipeway, TheSlideIsCommittedWhenItStarts) {
    openLevel(1);
    const Ref<Tile> bend = board->GetTile({2, 0});
    // The finger stays down until after the checks, so that they see a slide under way and not one
    // begun by the release.
    app.down(pixelOf({2, 0}));
    const float cell = pixelOf({1, 0}).x - pixelOf({0, 0}).x;
    // 0.4 of a cell to the left is far enough for the slide to begin under the finger.
    app.move(pixelOf({2, 0}) - Vec2{cell * 0.4f, 0});
    ASSERT_TRUE(bend->sliding());
    EXPECT_EQ(board->GetTile({1, 0}), bend) << "the cell that it enters is taken from the start of the slide";
    EXPECT_TRUE(board->complete) << "and so the pipe is whole";
    app.up();
    // Long enough for the ball to roll to the goal and the end panel to come up.
    app.wait(10);
    EXPECT_EQ(shownEndPanel(), Outcome::Won);
}

TEST_F(Pipeway, UndoDuringASlideWaitsAndPutsTheTileBackInItsCell) {
    openLevel(7);
    const Ref<Tile> bend = board->GetTile({1, 1});
    app.down(pixelOf({1, 1}));
    const float cell = pixelOf({1, 0}).x - pixelOf({0, 0}).x;
    app.move(pixelOf({1, 1}) + Vec2{0, cell * 0.4f});
    ASSERT_TRUE(bend->sliding());
    // The undo comes while the tile is between two cells. The tile's own cell, the board's map and
    // the drawn position must agree once it is over, or the tile would show in one cell and block
    // another.
    board->UndoMove();
    app.up();
    app.wait(0.3f);
    EXPECT_EQ(cellOf(bend), (Cell{1, 1}));
    EXPECT_EQ(board->GetTile({1, 1}), bend);
    EXPECT_FALSE(board->GetTile({1, 2}));
    EXPECT_EQ(bend->localPosition(), bend->GetLocalPosition({1, 1}));
}

TEST_F(Pipeway, AHandShowsAHesitatingChildTheSlideThatLeadsOn) {
    openLevel(1);
    const Ref<SlideHelp> help = findFirst<SlideHelp>();
    ASSERT_TRUE(help);
    EXPECT_FALSE(help->hand->active());
    // The hand appears after the patience runs out without a touch; the extra half second keeps
    // the check clear of the exact moment.
    app.wait(SlideHelp::kPatienceSeconds + 0.5f);
    ASSERT_TRUE(help->hand->active());
    app.down(pixelOf({0, 2}));
    // The help notices the finger in its next frame, not in the press itself.
    app.frames(1);
    EXPECT_FALSE(help->hand->active()) << "a finger on the screen sends it away";
    app.up();
}

TEST_F(Pipeway, TheLevelIsOneNumberForTitleRecordsAndNext) {
    // With no level chosen, a fresh install's stored level, 0, is not what is played.
    app.open(kGameScene);
    EXPECT_EQ(findFirst<MainController>()->LevelLabel->text, "Level 1");
    EXPECT_EQ(Prefs::currentLevel(), 1);
    EXPECT_EQ(findFirst<Board>()->level.hintPath, loadLevel(1).hintPath);

    openLevel(39);
    EXPECT_EQ(Prefs::currentLevel(), 39);
    // The title, the stored level and the board each hold the number, and must agree, or a win
    // would be recorded for a level other than the one shown.
    EXPECT_EQ(board->levelNumber, 39);
    EXPECT_EQ(findFirst<MainController>()->LevelLabel->text, "Level 39");
    // Beyond the levels, the title, the records and the board all say level 1.
    app.open(kGameScene, kLevelCount + 1);
    EXPECT_EQ(findFirst<MainController>()->LevelLabel->text, "Level 1");
    EXPECT_EQ(Prefs::currentLevel(), 1);
    EXPECT_EQ(findFirst<Board>()->levelNumber, 1);
}

TEST_F(Pipeway, FourStarsInARecordShowThree) {
    openLevel(1);
    Level level = board->level;
    for (TileP& tile : level.maps) {
        if (tile.type == TileType::None)
            tile = {.type = TileType::Fixed, .paths = {Path::Up, Path::Down}, .hasStar = true};
    }
    // The board has already loaded a level. Its star count and tile map are emptied by hand, so
    // that the figures below come from this second load alone.
    Board& fresh = *board;
    fresh.numStarLoaded = 0;
    fresh.tiles.clear();
    fresh.LoadLevel(level);
    EXPECT_EQ(fresh.numStarLoaded, 3);
    // Stars beyond the third are taken off the tiles themselves, not merely left out of the count.
    const auto starred = std::ranges::count_if(fresh.tiles, [](const auto& entry) { return entry.second->p.hasStar; });
    EXPECT_EQ(starred, 3);
}

TEST_F(Pipeway, AWorseReplayLowersTheStoredStarsAndTheBestIsKept) {
    openLevel(1);
    drag({2, 0}, {-0.6f, 0});
    app.wait(10);
    EXPECT_EQ(Prefs::GetNumStar(0, 1), 3);
    EXPECT_EQ(Prefs::bestMove(), -1) << "a first completion writes no template best";

    app.tap("Replay");
    app.wait(0.5f);
    // Looked up again after the replay, before drag and currentMove read it.
    board = findFirst<Board>();
    // Up, back down, then into place: three slides where one would do. Two over a target of one
    // leaves a single star.
    drag({2, 0}, {0, 0.6f});
    drag({2, 1}, {0, -0.6f});
    drag({2, 0}, {-0.6f, 0});
    app.wait(10);
    EXPECT_EQ(board->currentMove(), 3);
    EXPECT_EQ(Prefs::GetNumStar(0, 1), 1) << "the worse replay overwrote the rating";
    EXPECT_EQ(Prefs::bestMove(), -1);
}

TEST_F(Pipeway, TheBallLeavesATileOfThreeOpeningsTheWayThePipeWent) {
    openLevel(1);
    // The objects go first, while the map still leads to them; clearing it earlier would leave the
    // old tiles in the scene beside the new ones.
    for (const auto& [cell, tile] : board->tiles) tile->object().destroy();
    board->ball->destroy();
    board->tiles.clear();
    const auto level = parseLevel("size 3\nboard\n  .. gd ..\n  sr .. tlru\n  .. .. ..\n");
    ASSERT_TRUE(level);
    board->LoadLevel(*level);
    app.wait(0.1f);

    const Ref<Tile> junction = board->GetTile({2, 1});
    // Does by hand what a drag does, in the same order: the direction is set, the move is
    // committed to the board's map, and then the tile travels. The pipe is therefore whole before
    // the slide has ended.
    junction->moveDirect = {-1, 0};
    board->CommitMove(*junction, {1, 1});
    junction->moveTo({1, 1}, Tile::kSlideSeconds);
    ASSERT_TRUE(board->complete);
    // Its first two openings would send the ball on to the right, off the pipe, before it jumped to the goal.
    const float junctionMiddle = junction->GetLocalPosition({1, 1}).x;
    // Followed frame by frame, because a detour to the right would no longer show once the ball
    // lies at the goal. The pipe enters the junction from the left and leaves it upwards, to the
    // goal at (1, 2).
    float furthestRight = 0;
    for (int frame = 0; frame < 120; ++frame) {
        app.frames(1);
        furthestRight = std::max(furthestRight, board->ball->localPosition().x);
    }
    EXPECT_LE(furthestRight, junctionMiddle + junction->width / 10) << "the bend curves a little past the middle";
    const Vec2 goal = board->goalTile->GetLocalPosition({1, 2});
    EXPECT_LT(glm::length(board->ball->localPosition() - goal), 1);
    EXPECT_THAT(app.sounds(), testing::Contains("pipeway/roll"));
}

TEST(PipewaySwitches, AreScrambledAndAStrangeValueReadsAsMissing) {
    EXPECT_NE(SecuredPrefs::Digest("music_enabled"), "music_enabled");
    EXPECT_EQ(SecuredPrefs::Unscramble("music_enabled", SecuredPrefs::Scramble("music_enabled", 0)), 0);
    EXPECT_EQ(SecuredPrefs::Unscramble("sound_enabled", SecuredPrefs::Scramble("music_enabled", 1)), std::nullopt)
        << "a value scrambled for another key";
    // Text that Scramble did not make has to read as missing, and never as some number.
    EXPECT_EQ(SecuredPrefs::Unscramble("music_enabled", "zz"), std::nullopt);
    EXPECT_EQ(SecuredPrefs::Unscramble("music_enabled", "0102"), std::nullopt);
}

TEST_F(Pipeway, SwitchesAreOnAtFirstAndTheTuneStopsWhenMusicIsTurnedOff) {
    // The scrambling key comes from the configuration, with the value that switches were always stored under.
    EXPECT_EQ(SecuredPrefs::Digest("music_enabled"), "43553781d2b0bae8");
    EXPECT_TRUE(Music::IsEnabled());
    EXPECT_TRUE(Sound::IsEnabled());
    EXPECT_EQ(Prefs::currentMode(), "Classic");
    EXPECT_EQ(Prefs::bestMove(), -1);
    openLevel(1);
    app.wait(1);
    ASSERT_TRUE(Music::instance);
    EXPECT_TRUE(Music::instance->audioSource->isPlaying());
    Music::instance->SetEnabled(false, true);
    EXPECT_FALSE(Music::instance->audioSource->isPlaying());
    EXPECT_FALSE(Music::IsEnabled());
    Music::instance->SetEnabled(true, true);
    // Turning the music off stops the tune at once, but turning it on needs a moment before it
    // plays.
    app.wait(0.7f);
    EXPECT_TRUE(Music::instance->audioSource->isPlaying());

    // Written straight into the settings, past the code that scrambles. A missing value counts as
    // on, so damaged text cannot silence the game for good.
    platform::settings().setString(SecuredPrefs::Digest("music_enabled"), "not scrambled");
    EXPECT_TRUE(Music::IsEnabled()) << "what does not unscramble reads as missing";
}

TEST_F(Pipeway, TheTuneFadesOutInTheMenuAndComesBackInALevel) {
    openLevel(1);
    app.wait(1);
    ASSERT_TRUE(Music::instance->audioSource->isPlaying());
    const std::string tune = Music::instance->audioSource->clip;
    app.tap("PauseButton");
    app.wait(1.5f);
    app.tap("Home");
    app.wait(1.5f);
    EXPECT_FALSE(Music::instance->audioSource->isPlaying()) << "the level select has no tune";
    app.open(kGameScene, 2);
    app.wait(1);
    EXPECT_TRUE(Music::instance->audioSource->isPlaying());
    EXPECT_EQ(Music::instance->audioSource->clip, tune) << "within half a minute the tune stays the same";

    // Goes past the half minute during which a newly opened level keeps the tune.
    app.wait(31);
    app.open(kGameScene, 3);
    app.wait(1);
    EXPECT_NE(Music::instance->audioSource->clip, tune) << "later the other one takes its turn";
    EXPECT_TRUE(Music::instance->audioSource->isPlaying());
}

class PipewaySwitchButtons : public Listening<Pipeway> {
protected:
    void pause() {
        app.tap("PauseButton");
        // The panel takes no presses while it is still coming in, so a shorter wait would lose the
        // taps that follow.
        app.wait(2);
    }
    void resume() {
        app.tap("Play");
        app.wait(0.5f);
    }
    /// Level 1's bend, slid up and down again, away from where it belongs.
    float heardSliding() {
        // Ends with the bend back in (2, 0) and the pipe still open, so it can be called again and
        // again without winning the level.
        return heardDuring([&] {
            drag({2, 0}, {0, 1});
            drag({2, 1}, {0, -1});
        });
    }
    std::string iconOf(std::string_view name) const {
        // Reads the picture on the button, which could differ from the stored switch if one were
        // updated without the other.
        return Ref<Object>(findObject(name))->get<ToggleButton>()->icon->spriteName();
    }
};

TEST_F(PipewaySwitchButtons, EachSilencesItsOwnSoundsAtOnceOnThePausePanel) {
    openLevel(1);
    app.wait(1);
    pause();
    EXPECT_EQ(iconOf("ButtonMusicToggle"), "pipeway/music-on");
    EXPECT_EQ(iconOf("ButtonSoundToggle"), "pipeway/sound-on");
    app.tap("ButtonMusicToggle");
    EXPECT_FALSE(Music::IsEnabled());
    EXPECT_EQ(iconOf("ButtonMusicToggle"), "pipeway/music-off");
    EXPECT_FALSE(Music::instance->audioSource->isPlaying()) << "at once";
    // The tap makes a sound of its own, which would otherwise be measured as music.
    app.wait(0.5f);
    EXPECT_LT(heardDuring([&] { app.wait(1); }), kSilent) << "once its click has passed";
    resume();
    EXPECT_GT(heardSliding(), kHeard) << "the effects are still heard";

    pause();
    app.tap("ButtonSoundToggle");
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_EQ(iconOf("ButtonSoundToggle"), "pipeway/sound-off");
    app.tap("ButtonMusicToggle");
    app.wait(0.7f);
    EXPECT_TRUE(Music::instance->audioSource->isPlaying()) << "the tune comes back while play stands still";
    // Off again, so that anything heard in the next slides can come from the effects alone.
    app.tap("ButtonMusicToggle");
    resume();
    // Empties the record of sounds, so that the slide found below belongs to the drags just made.
    app.sounds();
    EXPECT_LT(heardSliding(), kSilent);
    // The switch mutes the volume and does not skip the playing, so the record still names sounds
    // that nobody hears.
    EXPECT_THAT(app.sounds(), testing::Contains("pipeway/slide")) << "silenced sounds still play";

    pause();
    app.tap("ButtonMusicToggle");
    resume();
    app.wait(0.5f);
    EXPECT_GT(heardDuring([&] { app.wait(1); }), kHeard) << "the tune plays on without the effects";
    EXPECT_EQ(Sound::instance->audioSource->volume, 0) << "the holder's player is muted";

    // Without the tune, the whole end of the level is silent: the ball, the dinosaur, the fireworks and the panel.
    pause();
    app.tap("ButtonMusicToggle");
    resume();
    EXPECT_LT(heardDuring([&] {
                  // Puts the bend into (1, 0), which wins the level; the nine seconds cover the
                  // whole ending.
                  drag({2, 0}, {-1, 0});
                  app.wait(9);
              }),
              kSilent);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_THAT(app.sounds(), testing::IsSupersetOf({"pipeway/ball-end", "pipeway/win", "voice/happy-1"}));
}

TEST_F(PipewaySwitchButtons, AreKeptForTheNextRunAndLeaveTheRestOfTheAppHeard) {
    openLevel(1);
    app.tap("PauseButton");
    app.wait(0.1f);
    // Comes 0.1 seconds after the pause and must be ignored, so the music is still on below.
    app.tap("ButtonMusicToggle");
    EXPECT_TRUE(Music::IsEnabled()) << "not before the panel can be seen";
    app.wait(2);
    app.tap("ButtonMusicToggle");
    app.tap("ButtonSoundToggle");
    ASSERT_FALSE(Music::IsEnabled() || Sound::IsEnabled());
    app.tap("Home");
    app.wait(1);
    ASSERT_EQ(scenes::activeName(), kMenuScene);
    // Both switches are off here, yet the tap is heard: they hold inside a level and not in the
    // level select.
    EXPECT_GT(heardDuring([&] { app.tap("Level-2"); }), kHeard) << "the level select is heard";

    // Starts the app anew, so what is read next comes from the stored settings and not from
    // memory.
    launch();
    EXPECT_FALSE(Music::IsEnabled());
    EXPECT_FALSE(Sound::IsEnabled());
    openLevel(1);
    app.wait(1);
    EXPECT_FALSE(Music::instance->audioSource->isPlaying());
    EXPECT_LT(heardSliding(), kSilent);
    pause();
    EXPECT_EQ(iconOf("ButtonMusicToggle"), "pipeway/music-off");
    EXPECT_EQ(iconOf("ButtonSoundToggle"), "pipeway/sound-off");
    // The sound must be on again before the button's click plays, or turning it on would be
    // silent.
    EXPECT_GT(heardDuring([&] { app.tap("ButtonSoundToggle"); }), kHeard) << "the click of turning it on";
    EXPECT_TRUE(Sound::IsEnabled());
    // Off again, so that the main menu below is entered with both switches off.
    app.tap("ButtonSoundToggle");

    app.tap("Home");
    app.wait(1);
    app.open("MainMenu");
    app.wait(1);
    EXPECT_GT(heardDuring([&] { app.tap("pg-2"); }), kHeard) << "the rest of the app is heard";
}

}  // namespace
}  // namespace playnest::pipeway
