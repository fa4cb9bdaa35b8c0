/*
 * Drives a minimal game through the shared frame and checks what the frame does around it:
 * outcomes, panels, pause, stopped time, stored bests, events and the banner. The fixture
 * registers the game as the scene "Test", opens it, and keeps a reference to the round that was
 * built last. Tests then end or pause the round directly, press buttons by their words, and
 * compare the events recorded since they last asked. Settings carry over from one round to the
 * next within a test, and some tests rely on that.
 */
#include "AppTest.h"
#include "kit/scenery/Layout.h"
#include "platform/Settings.h"
#include "shell/frame/GameFrame.h"
#include "shell/services/Ads.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

using testing::ElementsAre;

/// A game that ends when it is told to, as often as it is told to.
struct Round : GameFrame {
    using GameFrame::showCountPanel;
    using GameFrame::showHelpThen;

    // Lets a test tell a real return to play from a pause panel that merely closed.
    int resumed = 0;

    void start() override {
        setUp();
        startTimer();
    }
    void resume() override { ++resumed; }

    // The answer of decide is dropped on purpose: the report and the panel are asked for even when
    // the round is already over, so a test can see that they hold back by themselves.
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
        // Stars is replaced by Timed, while another kind, such as Counted, passes through
        // unchanged.
        if (options.winPanel == WinPanel::Stars) options.winPanel = WinPanel::Timed;
        options.failPanel = true;
        // The options are copied into the builder because Replay and Next build the scene again
        // after this call has returned. Each build also points round at the new game, so a test
        // must not hold on to the old one.
        scenes::add("Test", [=, this](Object& root) { round = addGame<Round>(root, options); });
        app.open("Test", level);
        // Drops the events of opening, so that a test sees just what it causes itself.
        newEvents();
    }

    void press(std::string_view word) {
        // Gives a panel that was opened just before time to come in. Tests that measure time have
        // to count these two seconds.
        app.wait(2);
        app.tap(word);
    }

    /// The kinds of the events since the last call.
    std::vector<std::string> newEvents() {
        // The cursor lives in the fixture and is not reset by play, so events of an earlier round
        // are not reported twice.
        const auto all = app.events();
        std::vector<std::string> kinds;
        for (; seen < all.size(); ++seen) kinds.push_back(all[seen].kind);
        return kinds;
    }

    Ref<Round> round;
    std::size_t seen = 0;
};

// Tries both orders, as a win must block a later failure and a failure a later win.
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
    // Two rounds and three calls of win leave a single coin: neither the repeated win nor the one
    // after a failure pays.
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
    // press let two seconds go by behind the pause, so a timer that kept running would be well
    // over this limit.
    EXPECT_LT(round->inGameTimer->measuredTime, 0.5f);

    app.back();
    EXPECT_EQ(timeScale(), 0);
    // The first back key paused the round; the second, with the pause open, leaves for the menu
    // and must set time going again.
    app.back();
    EXPECT_EQ(scenes::activeName(), "MainMenu");
    EXPECT_EQ(timeScale(), 1);
}

/// Whether, some seconds after a panel has come in, nothing on the screen moves and no frame is drawn again. The
/// window draws all along, so the pages that the screen names have all loaded by then.
bool settlesToAStillScreen(Harness& app) {
    constexpr float kSettled = 16;
    app.wait(kSettled);
    // This second of drawing is not counted. It uses up changes still waiting to be drawn, so that
    // the count below starts from a settled picture.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        app.frames(1);
        app.drawIfChanged();
    }
    int drawn = 0;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        app.frames(1);
        // Adds one for each frame that had to be drawn, so a single redraw in the whole second is
        // enough to fail.
        drawn += app.drawIfChanged();
    }
    return drawn == 0;
}

// Looks at canvas animators alone, as those in the world behind the panel say nothing about the
// panel's own motion. A frozen one does not count as playing.
bool idleMotionPlays() {
    return std::ranges::any_of(findAll<Animator>(), [](const Animator* animator) {
        return animator->live() && !animator->frozen && isOnCanvas(*animator);
    });
}

TEST_F(GameFrameTest, APauseSettlesToAStillScreenAndPlaysItsIdleMotionAgainWhenItOpensAgain) {
    play();
    round->onPause();
    app.wait(2);
    EXPECT_TRUE(idleMotionPlays());
    EXPECT_TRUE(settlesToAStillScreen(app));
    EXPECT_FALSE(idleMotionPlays());

    // The first opening left its animators at rest, so this checks that opening the panel again
    // wakes them.
    press("Play");
    round->onPause();
    app.wait(2);
    EXPECT_TRUE(idleMotionPlays()) << "a second opening comes to life again";
}

TEST_F(GameFrameTest, AnEndPanelSettlesToAStillScreenWithTimeStoppedBehindItAndItsButtonsStillWork) {
    for (const bool won : {true, false}) {
        play();
        won ? round->win() : round->lose();
        EXPECT_TRUE(settlesToAStillScreen(app)) << won;
        EXPECT_EQ(timeScale(), 0) << won;
        // Pressed while time stands at 0, which shows that the panel's buttons do not depend on
        // game time.
        press("Replay");
        app.frames(2);
        EXPECT_EQ(timeScale(), 1) << won;
        EXPECT_EQ(app.endPanel(), std::nullopt) << "a new round began";
    }
}

TEST_F(GameFrameTest, PlayStartsNeitherAFinishedRoundNorOneThatWaitsForItsTutorial) {
    play({.helpPanel = true});
    // Stops time by hand, with the tutorial open and the round decided. Closing the pause must
    // then neither start time nor call resume.
    setTimeScale(0);
    round->Help->show();
    ASSERT_TRUE(round->decide(Outcome::Won));
    app.back();
    press("Play");
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(round->resumed, 0);
}

TEST_F(GameFrameTest, ATutorialGoesOnOnceWhenItClosesAndLeavesAPauseAlone) {
    play({.helpPanel = true});
    int started = 0;
    round->showHelpThen([&] { ++started; });
    EXPECT_EQ(timeScale(), 0);
    press("HelpPanelClose");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(timeScale(), 1);

    // Shown again and closed behind a pause: time stays stopped, and only the second goes on.
    round->showHelpThen([&] { started += 10; });
    round->onPause();
    round->Help->close();
    EXPECT_EQ(started, 11);
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(GameFrameTest, OnlyTheFirstWordThatAsksForASceneCounts) {
    play({.levelCount = 5}, 2);
    round->win();
    newEvents();
    // The words go straight to the panels with no frame between them, so all four requests arrive
    // before the scene can change. From level 2 a single Next gives 3; a second one that counted
    // would give 4.
    for (const char* word : {"Next", "Next", "Home"}) round->EndGame->onButtonSelected(word);
    round->PauseGame->onButtonSelected("Home");
    app.frames(1);
    EXPECT_THAT(newEvents(), ElementsAre("GameFinishedEvent", "GameOpened"));
    EXPECT_EQ(round->StageIndex, 3);
}

TEST_F(GameFrameTest, ALevelKeepsItsBestTimeAndNextGoesRound) {
    // Starts on the last of five levels, so that Next has to wrap round to the first.
    play({.levelCount = 5, .levelLabel = "Level "}, 5);
    app.wait(3);
    round->win();
    EXPECT_NEAR(platform::settings().getFloat("Test_BestScore5"), 3, 0.05);
    press("Next");
    EXPECT_EQ(round->LevelLabel->text, "Level 1");

    // Level 6 does not exist in a game of five. It falls back to 1 unless the game asks to keep
    // unknown levels.
    play({.levelCount = 5}, 6);
    EXPECT_EQ(round->StageIndex, 1);
    play({.levelCount = 5, .keepsUnknownLevel = true}, 6);
    EXPECT_EQ(round->StageIndex, 6);
}

TEST_F(GameFrameTest, TheTopBarReachesToItsLevelLabelAndCountsTheBannerOnlyWhereItShows) {
    for (const bool hidesBanner : {false, true}) {
        float whileBuilt = 0;
        float besideButtonWhileBuilt = 0;
        // The builder writes to this turn's locals by reference, so it must run before the turn
        // ends. The hidesBanner option copies its flag instead, because the round can outlive the
        // turn.
        scenes::add("Test", [&](Object& root) {
            round =
                addGame<Round>(root, {.levelCount = 5, .progressBar = true, .levelLabel = "Level ", .hidesBanner = [=] {
                                          return hidesBanner;
                                      }});
            // Asked while the scene is still being built, when a game lays out its own parts; the
            // answer must already match the one given after opening.
            whileBuilt = round->topBarReach();
            besideButtonWhileBuilt = round->topBarReach(0, 1);
        });
        app.open("Test", 3);
        const float banner = GenericStats::bannerHeight();
        ASSERT_GT(banner, 0);
        // Bounds count up from the bottom, and the reach counts down from the top. On a screen
        // 1000 high, a label whose lower edge is at 850 reaches 150.
        const float labelFoot = screen::height() - round->LevelLabel->bounds().min.y;
        EXPECT_GT(labelFoot, layout::reachFromTop(*round->ProgressBar)) << "the label is the lowest";
        EXPECT_NEAR(round->topBarReach(), labelFoot, 0.5f) << hidesBanner;
        EXPECT_NEAR(whileBuilt, labelFoot, 0.5f) << "as it will be placed; hides the banner: " << hidesBanner;
        const float strip = hidesBanner ? 0 : banner;
        EXPECT_NEAR(round->topBarReach(0, 1), strip, 0.5f) << "at the left edge only the banner's strip lies above";
        EXPECT_NEAR(besideButtonWhileBuilt, strip, 0.5f) << hidesBanner;
    }
}

TEST_F(GameFrameTest, OverSomeColumnsTheTopBarReachesOnlyAsFarAsWhatLiesAboveThem) {
    play();
    const auto button = findObject("PauseButton")->getAll<Graphic>();
    ASSERT_FALSE(button.empty());
    Rect pause = button.front()->bounds();
    // The button may be made of several graphics, so its columns are taken from the union of their
    // bounds.
    for (const Graphic* graphic : button) pause = pause.merged(graphic->bounds());
    EXPECT_NEAR(round->topBarReach(pause.min.x, pause.max.x), round->topBarReach(), 0.5f);
    // A narrow strip that ends 10 to the left of the button, where the button itself must no
    // longer count.
    EXPECT_NEAR(round->topBarReach(pause.min.x - 20, pause.min.x - 10), GenericStats::bannerHeight(), 0.5f)
        << "beside the button only the banner's strip lies above";
}

TEST_F(GameFrameTest, ACountedWinKeepsTheFewestMovesOrTheMostPoints) {
    struct Case {
        Count kind;
        float stored;
        int count;
        float best;
    };
    // Each kind is tried with a better and a worse count: 9 moves beat 12 but 15 do not, and 55
    // points beat 40 but 30 do not.
    for (const auto [kind, stored, count, best] : {Case{Count::Moves, 12, 9, 9}, Case{Count::Moves, 12, 15, 12},
                                                   Case{Count::Points, 40, 55, 55}, Case{Count::Points, 40, 30, 40}}) {
        SCOPED_TRACE(count);
        platform::settings().setFloat("Test_BestScore2", stored);
        play({.levelCount = 3, .winPanel = WinPanel::Counted}, 2);
        (void)round->decide(Outcome::Won);
        round->showCountPanel(3, count, kind);
        // A second call must change nothing. For points it would otherwise show, as 30 + 100 = 130
        // would replace the stored 40.
        round->showCountPanel(3, count + 100, kind);
        EXPECT_EQ(app.endPanel(), Outcome::Won);
        EXPECT_EQ(platform::settings().getFloat("Test_BestScore2"), best);
    }

    play({.winPanel = WinPanel::Counted});
    (void)round->decide(Outcome::Won);
    // The label overrides the key of the record: a level of "1" adds 1 to the end though the round
    // was opened without a level, and below, another game's name takes the place of "Test".
    round->showCountPanel(1, 7, Count::Points, {.level = "1"});
    EXPECT_EQ(platform::settings().getFloat("Test_BestScore1"), 7);
    play({.winPanel = WinPanel::Counted});
    (void)round->decide(Outcome::Won);
    round->showCountPanel(1, 8, Count::Points, {.game = "Other"});
    EXPECT_EQ(platform::settings().getFloat("Other_BestScore"), 8);
}

TEST_F(GameFrameTest, AGameMayLeaveEventsOut) {
    // The pause is opened and closed but leaves no event. The end words ignore the failure, so
    // Replay after a loss is noted as ReplayFromFinished.
    play({.leftOut = {Note::Visit, Note::PauseShown, Note::PauseButton}, .endWordsIgnoreFailure = true});
    app.back();
    press("Play");
    round->lose();
    press("Replay");
    EXPECT_THAT(newEvents(), ElementsAre("GameFailed", "ReplayFromFinished"));
}

TEST_F(GameFrameTest, ARoundMayHideTheBannerAndShowsItAgainOnEveryWayOut) {
    const auto bannerShows = [] { return GenericStats::GetAds()->placeholder->enabled(); };
    // A round that keeps the banner comes first, to give the height at which the top bar lies
    // beneath it.
    play({.hidesBanner = [] { return false; }});
    EXPECT_TRUE(bannerShows());
    const float belowBanner = round->TopBar->localPosition().y;

    // A home of its own, which does not show the banner as the main menu does.
    scenes::add("Home", [](Object&) {});
    for (const std::string way : {"the pause panel", "the end panel", "the back key"}) {
        play({.home = "Home", .hidesBanner = [] { return true; }});
        EXPECT_FALSE(bannerShows()) << way;
        EXPECT_GT(round->TopBar->localPosition().y, belowBanner) << "the top bar stays at the top";
        if (way == "the end panel") {
            round->win();
        } else {
            app.back();
        }
        if (way == "the back key") {
            // The first back key only opened the pause; this second one leaves.
            app.wait(1);
            app.back();
        } else {
            press("Home");
        }
        app.frames(1);
        EXPECT_EQ(scenes::activeName(), "Home") << way;
        EXPECT_TRUE(bannerShows()) << way;
    }

    // The next game may keep the banner's room, and finds the banner shown.
    bool hides = true;
    // The flag is captured by reference, so the round that Next builds asks again and gets the new
    // answer.
    play({.nextReplays = true, .hidesBanner = [&] { return hides; }});
    EXPECT_FALSE(bannerShows());
    round->win();
    // Changed after the win and before Next, so that the old round hid the banner and the new one
    // keeps it.
    hides = false;
    press("Next");
    app.frames(1);
    EXPECT_TRUE(bannerShows());
    EXPECT_NEAR(round->TopBar->localPosition().y, belowBanner, 0.5f) << "the top bar lies under the banner";
    // So does one after a round that hid the banner itself.
    play({.nextReplays = true});
    // Here the banner is hidden by a direct call and not through the option, and leaving the round
    // must still bring it back.
    GenericStats::HideBanner();
    round->win();
    press("Next");
    app.frames(1);
    EXPECT_TRUE(bannerShows()) << "hidden by the game";
}

}  // namespace
}  // namespace playnest
