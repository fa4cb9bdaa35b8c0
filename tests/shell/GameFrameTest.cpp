#include "AppTest.h"
#include "platform/Settings.h"
#include "shell/frame/GameFrame.h"

namespace playnest {
namespace {

using testing::ElementsAre;

/// A game that ends when it is told to, as often as it is told to.
struct Round : GameFrame {
    int resumed = 0;

    void start() override {
        setUp();
        startTimer();
    }
    void resume() override { ++resumed; }

    void win() {
        (void)decide(Outcome::Won);
        reportWin();
        showWinPanel(3);
    }

    void lose() {
        (void)decide(Outcome::Failed);
        noteOutcome();
        showFailPanel();
    }
};

struct GameFrameTest : AppTest {
    void play(FrameOptions options = {}, std::optional<int> level = {}) {
        options.winPanel = WinPanel::Timed;
        options.failPanel = true;
        scenes::add("Test", [=, this](Object& root) { round = addGame<Round>(root, options); });
        app.open("Test", level);
        newEvents();
    }

    void press(std::string_view word) {
        app.wait(2);
        app.tap(word);
    }

    /// The kinds of the events since the last call.
    std::vector<std::string> newEvents() {
        const auto all = app.events();
        std::vector<std::string> kinds;
        for (; seen < all.size(); ++seen) kinds.push_back(all[seen].kind);
        return kinds;
    }

    Ref<Round> round;
    std::size_t seen = 0;
};

TEST_F(GameFrameTest, TheFirstOutcomeStands) {
    play();
    round->win();
    round->win();
    round->lose();
    EXPECT_THAT(newEvents(), ElementsAre("GameFinished"));
    EXPECT_EQ(app.endPanel(), Outcome::Won);
    EXPECT_FALSE(round->EndGameFailed->active());

    play();
    round->lose();
    round->win();
    EXPECT_FALSE(round->EndGame->active());
    press("Home");
    EXPECT_THAT(newEvents(), ElementsAre("GameFailed", "GameFailedHome"));
    EXPECT_EQ(platform::settings().getInt("_GameCoinsScore_Test"), 1);
    EXPECT_EQ(platform::settings().getInt("_GlobalCoinsScore"), 1);
}

TEST_F(GameFrameTest, PausingTwiceCountsOnceAndASecondBackKeyLeaves) {
    play();
    round->onPause();
    round->onPause();
    press("Play");
    EXPECT_THAT(newEvents(), ElementsAre("Paused", "GamePausedEvent"));
    EXPECT_EQ(round->resumed, 1);
    EXPECT_LT(round->inGameTimer->measuredTime, 0.5f);

    app.back();
    EXPECT_EQ(timeScale(), 0);
    app.back();
    EXPECT_EQ(scenes::activeName(), "MainMenu");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(GameFrameTest, PlayStartsNeitherAFinishedRoundNorOneThatWaitsForItsTutorial) {
    play({.helpPanel = true});
    setTimeScale(0);
    round->Help->show();
    ASSERT_TRUE(round->decide(Outcome::Won));
    app.back();
    press("Play");
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(round->resumed, 0);
}

TEST_F(GameFrameTest, OnlyTheFirstWordThatAsksForASceneCounts) {
    play({.levelCount = 5}, 2);
    round->win();
    newEvents();
    for (const char* word : {"Next", "Next", "Home"}) round->EndGame->onButtonSelected(word);
    round->PauseGame->onButtonSelected("Home");
    app.frames(1);
    EXPECT_THAT(newEvents(), ElementsAre("GameFinishedEvent", "GameOpened"));
    EXPECT_EQ(round->StageIndex, 3);
}

TEST_F(GameFrameTest, ALevelKeepsItsBestTimeAndNextGoesRound) {
    play({.levelCount = 5, .levelLabel = "Level "}, 5);
    app.wait(3);
    round->win();
    EXPECT_NEAR(platform::settings().getFloat("Test_BestScore5"), 3, 0.05);
    press("Next");
    EXPECT_EQ(round->LevelLabel->text, "Level 1");

    play({.levelCount = 5}, 6);
    EXPECT_EQ(round->StageIndex, 1);
    play({.levelCount = 5, .keepsUnknownLevel = true}, 6);
    EXPECT_EQ(round->StageIndex, 6);
}

TEST_F(GameFrameTest, AGameMayLeaveEventsOut) {
    play({.leftOut = {Note::Visit, Note::PauseShown, Note::PauseButton}, .endWordsIgnoreFailure = true});
    app.back();
    press("Play");
    round->lose();
    press("Replay");
    EXPECT_THAT(newEvents(), ElementsAre("GameFailed", "ReplayFromFinished"));
}

}  // namespace
}  // namespace playnest
