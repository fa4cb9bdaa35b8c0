/*
 * Plays the repeat-the-melody game by pressing its buttons in the world, from the showing of a
 * melody to the judging of each press and the final win. Most tests wait for listening(), since
 * presses before that are ignored, and then follow playerInputIndex, numMisses and currentLevel.
 * The sounds since the last reading tell what was heard, so a test reads them once to clear them
 * before the step it is about. Coins and finish events are checked as well, to show that a win
 * counts once.
 */
#include "AppTest.h"
#include "games/music/MusicGame.h"
#include "platform/Settings.h"

namespace playnest::music {
namespace {

struct Music : AppTest {
    void openGame() {
        app.open("Music");
        game = findFirst<MusicGame>();
    }

    /// Waits until the melody has been shown and the buttons take presses.
    void waitToListen() {
        ASSERT_TRUE(app.waitUntil([&] { return game->listening(); }, 12));
    }

    void press(int value) { app.tapWorld(game->buttons[value]->position()); }

    void repeatMelody() {
        // Works on a copy of the notes, so the loop does not depend on what a press does to the
        // game's melody.
        for (const int value : std::vector(game->melody().begin(), game->melody().end())) {
            press(value);
            app.wait(0.2f);
        }
    }

    /// A button that the next press does not want.
    int wrongButton() const { return (game->song[game->playerInputIndex] + 1) % kButtons; }

    bool heard(const std::vector<std::string>& sounds, std::string_view sound) const {
        return std::ranges::find(sounds, sound) != sounds.end();
    }

    Ref<MusicGame> game;
};

TEST_F(Music, SixLevelsOfTwoToFiveDifferentNotesAreWonWithThreeStarsOnEveryShape) {
    for (const int height : {720, 960, 1170}) {
        SCOPED_TRACE(height);
        restart({.height = height, .seed = static_cast<std::uint64_t>(height)});
        openGame();
        std::vector<int> lengths;
        app.afterFrame = [&] {
            // Runs after every frame but records a level once: with one length stored, level 0 is
            // passed over and the next entry waits for level 1.
            if (game->listening() && (lengths.empty() || game->currentLevel != std::ssize(lengths) - 1)) {
                const std::set<int> distinct(game->melody().begin(), game->melody().end());
                EXPECT_EQ(distinct.size(), game->melody().size());
                lengths.push_back(static_cast<int>(game->melody().size()));
            }
        };
        ASSERT_EQ(app.autoplay(), Outcome::Won);
        // The callback holds references to lengths, which ends with this pass of the loop, so it
        // has to be taken off first.
        app.afterFrame = nullptr;
        EXPECT_EQ(lengths, (std::vector{2, 3, 3, 4, 4, 5}));
        EXPECT_EQ(game->numMisses, 0);
        EXPECT_EQ(game->currentLevel, MusicGame::kLevels);
        EXPECT_EQ(app.eventCount("GameFinished"), 1);
        EXPECT_EQ(platform::settings().getInt("_GameCoinsScore_Music"), 1);
    }
}

TEST_F(Music, StarsFallWithTheMissesOfTheWholeGame) {
    // Up to one miss keeps three stars, two or three misses give two, and from four on one star is
    // left.
    for (const auto& [misses, stars] : {std::pair(0, 3), {1, 3}, {2, 2}, {3, 2}, {4, 1}, {9, 1}}) {
        EXPECT_EQ(MusicGame::starsFor(misses), stars) << misses;
    }
}

TEST_F(Music, AButtonSoundsWhenPressedAndIsJudgedOnlyWhenReleased) {
    openGame();
    waitToListen();
    const int wanted = game->melody().front();
    app.sounds();
    app.down(mainCamera().worldToScreen(game->buttons[wanted]->position()));
    // Buttons count from 0 but note sounds from 1, hence the + 1.
    EXPECT_TRUE(heard(app.sounds(), noteSound(game->noteIndex, wanted + 1)));
    EXPECT_TRUE(game->buttons[wanted]->glowing());
    // The button is still held down, so nothing has been judged yet. The index moves on at the
    // release below.
    EXPECT_EQ(game->playerInputIndex, 0);
    app.wait(1);
    app.up();
    EXPECT_EQ(game->playerInputIndex, 1);
    app.wait(0.6f);
    EXPECT_FALSE(game->buttons[wanted]->glowing());
}

TEST_F(Music, APressDuringTheShowingNeitherSoundsNorCounts) {
    openGame();
    app.wait(1.6f);
    ASSERT_FALSE(game->listening());
    // Differs from the first note, whose own sound in the showing could be taken for the press.
    // The last level needs five different notes, so there are at least five buttons and adding 4
    // cannot come back to the same one.
    const int value = (game->melody().front() + 4) % kButtons;
    app.sounds();
    press(value);
    EXPECT_FALSE(heard(app.sounds(), noteSound(game->noteIndex, value + 1)));
    waitToListen();
    EXPECT_EQ(game->numMisses, 0);
    EXPECT_EQ(game->playerInputIndex, 0);
}

TEST_F(Music, AMissOnTheLastNoteCountsOnceAndShowsANewMelodyOfTheSameLength) {
    openGame();
    waitToListen();
    press(game->melody().front());
    // Worked out before the press, because the miss sets the index back to 0.
    const int wrong = wrongButton();
    app.sounds();
    press(wrong);
    EXPECT_EQ(game->numMisses, 1);
    EXPECT_EQ(game->playerInputIndex, 0);
    EXPECT_FALSE(game->listening());
    // The game is no longer listening, so the same wrong button must not add a second miss.
    press(wrong);
    EXPECT_EQ(game->numMisses, 1);
    app.wait(1);
    EXPECT_TRUE(heard(app.sounds(), "music/sad"));
    EXPECT_TRUE(game->player->dino->playing(DinoClip::Sad));
    waitToListen();
    EXPECT_EQ(game->currentLevel, 0);
    EXPECT_EQ(game->melody().size(), 2u);
    // The new melody has to be playable to the end and lead on to level 1, so the miss has neither
    // skipped the level nor blocked it.
    repeatMelody();
    app.wait(4.5f);
    EXPECT_EQ(game->currentLevel, 1);
}

// Pressed at once after the last right note, a wrong button used to count as a miss and show the song again while the
// level stood completed: the level was skipped and the win could count twice.
TEST_F(Music, PressesAfterTheLastRightNoteAreIgnoredUntilTheNextMelody) {
    openGame();
    for (int level = 0; level < MusicGame::kLevels; ++level) {
        SCOPED_TRACE(level);
        waitToListen();
        repeatMelody();
        EXPECT_FALSE(game->listening());
        // Goes through all the buttons, so right and wrong ones alike are shown to be ignored.
        for (int value = 0; value < kButtons; ++value) press(value);
        EXPECT_EQ(game->numMisses, 0);
        EXPECT_EQ(game->currentLevel, level);
        app.wait(1.5f);
        // The level goes up by one some time after the last note, and the presses in between must
        // not change that.
        EXPECT_EQ(game->currentLevel, level + 1);
    }
    app.wait(7);
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_EQ(app.eventCount("GameFinished"), 1);
    EXPECT_EQ(platform::settings().getInt("_GlobalCoinsScore"), 1);
}

TEST_F(Music, AChildWhoDoesNotStartIsNudgedOnceAndShownWhereToPress) {
    for (const bool presses : {false, true}) {
        SCOPED_TRACE(presses);
        openGame();
        waitToListen();
        app.sounds();
        if (presses) press(game->melody().front());
        app.wait(2.6f);
        // The nudge is expected within 2.6 s of listening, unless a first note has been pressed.
        EXPECT_EQ(heard(app.sounds(), "music/nudge"), !presses);
        EXPECT_EQ(game->hand->activeSelf(), false);
    }
    openGame();
    // Counted from the opening, with no wait for listening, to catch the hand while it points at
    // the first note's button.
    app.wait(5.1f);
    ASSERT_TRUE(game->hand->activeSelf());
    EXPECT_LT(distance(game->hand->position(), game->buttons[game->song[0]]->position()), 0.5f);
}

TEST_F(Music, ASquarerScreenHasThePlatformAndFigureLower) {
    std::map<int, float> platformAbove;
    for (const int height : {720, 960, 1170}) {
        SCOPED_TRACE(height);
        restart({.height = height});
        openGame();
        app.wait(0.1f);
        // Measured from a button, so the heights can be compared across screens: the platform is
        // 0.4 lower at 720 than at 960, and the same at 1170 as at 960.
        platformAbove[height] = game->mainPlatform->position().y - game->buttons[0]->position().y;
        EXPECT_NEAR(game->player->position().y, game->mainPlatform->position().y, 1e-4f);
    }
    EXPECT_NEAR(platformAbove[720], platformAbove[960] - 0.4f, 1e-4f);
    EXPECT_NEAR(platformAbove[1170], platformAbove[960], 1e-4f);
}

TEST_F(Music, AfterTheLastLevelNeitherPauseNorTheBackKeyPauses) {
    openGame();
    // Goes straight to the last level, before any melody is waited for, so that one right melody
    // finishes the game.
    game->currentLevel = MusicGame::kLevels - 1;
    waitToListen();
    repeatMelody();
    app.wait(2.5f);
    ASSERT_FALSE(game->pauseActive);
    app.tap("PauseButton");
    app.back();
    app.wait(1);
    EXPECT_FALSE(game->isPaused());
    // The back key must not leave the game either, so its scene is still the active one.
    EXPECT_EQ(scenes::activeName(), "Music");
}

}  // namespace
}  // namespace playnest::music
