/*
 * Checks the widgets laid over a game: end panels, pause, help, count down, timer, progress bar,
 * rays, veil and fireworks. build() puts a widget on a canvas above a touch area that counts the
 * presses getting through, and open() adds what a game does before showing a panel, which includes
 * stopping the time. Tests then call the panel's show method, wait for a chosen moment of its
 * animation, and check its texts, the sounds, the reported words and the stored bests. Two tests
 * draw whole frames instead and compare both the pictures and their cost.
 */
#include "AppTest.h"
#include "engine/render/Png.h"
#include "platform/Settings.h"
#include "shell/panels/ColorballsNextlevel.h"
#include "shell/panels/CountDown.h"
#include "shell/panels/EndPanels.h"
#include "shell/panels/GameTimer.h"
#include "shell/panels/HelpPanel.h"
#include "shell/panels/PausePanel.h"
#include "shell/panels/ProgressIndicator.h"
#include "shell/panels/Rays.h"

namespace playnest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Panels : public AppTest {
protected:
    /// Opens a scene with the widget over a "game" that counts the presses that reach it.
    template <class Widget>
    Widget& build(Widget& (*builder)(Object&)) {
        Widget* widget = nullptr;
        openScene([&](Object& root) {
            Object& canvas = addCanvas(root);
            // Added before the widget, so it lies beneath it: a press is counted here only if the
            // widget lets it through.
            canvas.add<TouchArea>().onDown.subscribe(&root, [this](Vec2) { ++gamePresses; });
            widget = &builder(canvas);
        });
        // Each call hands over the sounds played since the last one. This throws away those of the
        // opening, so that a test sees only its own.
        app.sounds();
        return *widget;
    }

    /// The same, then what a game does before it calls the panel's show method.
    template <class Panel>
    Panel& open(Panel& (*builder)(Object&)) {
        Panel& panel = build(builder);
        panel.setActive(true);
        // The words gather over all the panels that a test opens, in the order of the presses.
        panel.onButtonSelected.subscribe(&panel, [this](const std::string& word) { words.push_back(word); });
        // Games stop the time while a panel is up, so the panel's animations have to run without
        // it.
        setTimeScale(0);
        return panel;
    }

    static int fullStars(const UIEndPanelNoTime& panel) {
        return std::ranges::count(panel.Stars, "ui/star", [](const auto& star) { return star->spriteName(); });
    }

    /// Draws the frame whole, and returns what it cost and the picture.
    std::pair<FrameCost, png::Picture> drawn() {
        app.draw();
        // Tests run side by side, each in a process of its own.
        const auto file = std::filesystem::path(testing::TempDir()) /
                          fmt::format("panels-{}.png", testing::UnitTest::GetInstance()->current_test_info()->name());
        app.shot(file);
        return {app.drawnCost(), png::read(file).value()};
    }

    /// The most that any channel of any pixel differs by.
    static int largestDifference(const png::Picture& one, const png::Picture& other) {
        // Compares byte by byte along the first picture, so both must have the same size.
        int largest = 0;
        for (std::size_t i = 0; i < one.bytes.size(); ++i)
            largest = std::max(largest, std::abs(one.bytes[i] - other.bytes[i]));
        return largest;
    }

    std::vector<std::string> words;
    int gamePresses = 0;
};

TEST(TimeText, ReadsSecondsAndHundredthsUpToItsCap) {
    // The part before the colon is whole seconds, not minutes: 7.5 reads "7:50". The cap is
    // reached before a hundred seconds: 99.05 still reads "99:05", but 99.5 already reads "99:99".
    // A time that is not a number reads as zero.
    const std::pair<float, const char*> cases[] = {{0, "0:00"},       {7.5f, "7:50"},   {12.05f, "12:05"},
                                                   {99.05f, "99:05"}, {99.5f, "99:99"}, {100.01f, "99:99"},
                                                   {1e30f, "99:99"},  {NAN, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(toTimeFormat(seconds), text) << seconds;
}

TEST_F(Panels, ButtonsReportTheirWordsOnceTheyCanBeSeen) {
    auto& panel = open(addEndPanelNoTime);
    panel.showPanel("-1");
    app.wait(0.6f);
    // The buttons cannot be seen yet at 0.6 seconds. The presses must neither report a word nor
    // fall through to the game, and the second one, in the corner, checks the area beside the
    // board as well.
    app.tap("Next");
    app.tap(Vec2{30, 30});
    EXPECT_THAT(words, IsEmpty());
    EXPECT_EQ(gamePresses, 0);

    app.wait(0.7f);
    for (const char* button : {"Home", "Replay", "Next"}) app.tap(button);
    EXPECT_THAT(words, ElementsAre("Home", "Replay", "Next"));
    EXPECT_EQ(panel.BanerTitle->text, "Completed");
}

TEST_F(Panels, StarsPopInTurnWhileTimeStandsStill) {
    // Counts outside the range are cut to it: -1 earns no star and 7 earns three.
    for (const auto& [asked, earned] : {std::pair{-1, 0}, {2, 2}, {7, 3}}) {
        auto& panel = open(addEndPanelNoTime);
        panel.setStars(asked);
        panel.showPanel("4");
        app.wait(1.9f);
        // The first look, after 1.9 seconds, is just before the first star, and each later one
        // comes 0.4 seconds on, when one star more is due. With two earned the counts are 0, 1, 2,
        // 2, 2.
        for (int due = 0; due <= 4; ++due, app.wait(0.4f)) EXPECT_EQ(fullStars(panel), std::min(due, earned));
        EXPECT_EQ(std::ranges::count(app.sounds(), "sfx/star"), earned);
        EXPECT_EQ(panel.Stars[0]->scale(), Vec2(1));
        EXPECT_EQ(panel.BanerTitle->text, "Level 4");
    }
}

TEST_F(Panels, ARecordIsStoredAtOnceAndShownAfterTheCountUp) {
    auto& panel = open(addEndGamePanel);
    panel.showPanel("3");
    panel.setScoreTime(12.5f, "Iso", "3");
    // Read from the file before any time has passed, so a record survives even if the game is
    // closed during the animation.
    EXPECT_EQ(platform::Settings(app.dataDir() / "settings.json").getFloat("Iso_BestScore3"), 12.5f);
    app.wait(2);
    EXPECT_THAT(app.sounds(), ElementsAre("sfx/record", "sfx/count-up"));
    // At this moment the time is still counting up to 12:50, and the best stays hidden until that
    // is done.
    EXPECT_THAT(panel.TimeValue1->text, testing::MatchesRegex("(8|9|10):[0-9][0-9]"));
    EXPECT_FALSE(panel.TimeValue2->active());

    app.wait(1);
    EXPECT_EQ(panel.TimeValue1->text, "12:50");
    EXPECT_EQ(panel.TimeValue2->text, "12:50");
    EXPECT_TRUE(panel.TimeValue2->active());
    EXPECT_THAT(app.sounds(), Contains(StartsWith("sfx/firework")).Times(1));
}

TEST_F(Panels, ADamagedBestTimeReadsAsNoneAndGivesWayToTheRecord) {
    // Negative zero is among them because a stored zero, of either sign, means that there is no
    // best yet.
    for (const float stored : {-3.0f, -0.0f, std::nanf(""), INFINITY, -INFINITY}) {
        SCOPED_TRACE(stored);
        platform::settings().setFloat("Iso_BestScore3", stored);
        auto& panel = open(addEndGamePanel);
        panel.showPanel("3");
        panel.setScoreTime(12.5f, "Iso", "3");
        EXPECT_TRUE(panel.isHightScore);
        EXPECT_EQ(platform::settings().getFloat("Iso_BestScore3"), 12.5f);
        app.wait(3);
        EXPECT_EQ(panel.TimeValue2->text, "12:50");
    }
}

TEST_F(Panels, AnEqualTimeIsNoRecord) {
    platform::settings().setFloat("Climb_BestScore", 7.5f);
    auto& panel = open(addEndGamePanel);
    panel.showPanel("-1");
    panel.setScoreTime(7.5f, "Climb", "");
    // Without a record the old best is shown at once; with one it would stay hidden until the
    // count is over.
    EXPECT_TRUE(panel.TimeValue2->active());
    EXPECT_EQ(panel.TimeValue2->text, "7:50");
    app.wait(3);
    EXPECT_FALSE(panel.FXHightScore->active());
    EXPECT_THAT(app.sounds(), Not(Contains("sfx/record")));
}

TEST_F(Panels, CountsKeepTheFewestOrTheMost) {
    // Both methods have the same signature, so one table can hold either and the loop calls it
    // through the pointer.
    constexpr auto kFewest = &UIEndGamePanel::setTotalMoves;
    constexpr auto kMost = &UIEndGamePanel::setTotalMovesMax;
    const struct {
        // A stored 0 is no best when the fewest moves win, so 40 moves are a record. When the most
        // win, 0 is an ordinary value and a round of 0 does not beat it. An equal count is never a
        // record: 12 against 12 leaves the best alone.
        decltype(kFewest) keep;
        float stored;
        int moves, best;
        bool record;
    } cases[] = {{kFewest, 0, 40, 40, true}, {kFewest, 12, 13, 12, false}, {kFewest, 12, 11, 11, true},
                 {kMost, 0, 0, 0, false},    {kMost, 12, 12, 12, false},   {kMost, 12, 1500, 1500, true}};
    for (const auto& round : cases) {
        SCOPED_TRACE(round.moves);
        platform::settings().setFloat("Rings_BestScore1", round.stored);
        auto& panel = open(addEndGamePanel);
        panel.showPanel2("-1");
        (panel.*round.keep)(round.moves, "Rings", "1");
        app.wait(2.4f);
        EXPECT_EQ(panel.TimeValue1->text, std::to_string(round.moves));
        EXPECT_EQ(panel.TimeValue2->text, std::to_string(round.best));
        EXPECT_EQ(panel.FXHightScore->active(), round.record);
        EXPECT_EQ(platform::settings().getFloat("Rings_BestScore1"), round.best);
    }
}

TEST_F(Panels, LostRoundsAndMatchesHaveTheirOwnTitlesAndWords) {
    auto& failed = open(addFailedPanel);
    failed.showPanel("3");
    app.wait(1.3f);
    app.tap("Replay");
    EXPECT_EQ(failed.BanerTitle->text, "Failed");
    // A lost round offers no way on to the next level, so the button is not even in the scene.
    EXPECT_EQ(findObject("Next"), nullptr);

    for (const auto& [state, title] : {std::pair{"win", "YOU WIN!"}, {"lose", "YOU LOSE!"}, {"tie", "IT'S A TIE!"}}) {
        auto& versus = open(addVersusPanel);
        versus.showPanel(state);
        app.wait(1.3f);
        // The button is called "Play" but reports "Next", whatever the result of the match was.
        app.tap("Play");
        EXPECT_EQ(versus.BanerTitle->text, title);
    }
    EXPECT_THAT(words, ElementsAre("Replay", "Next", "Next", "Next"));
}

TEST_F(Panels, ThePausePanelStartsAfreshWhenItWasClosedHalfWay) {
    auto& panel = open(addPausePanel);
    panel.showPanel();
    app.wait(0.95f);
    // Closes the panel in the middle of its animation. Showing it again must begin from the start
    // and not go on from the 0.95 seconds already played.
    panel.setActive(false);
    panel.setActive(true);
    panel.showPanel();
    app.wait(0.5f);
    // Half a second into the second showing the board is still invisible, so this press must not
    // be reported; only "Play" is, further down.
    app.tap("Home");
    EXPECT_EQ(panel.PanelHolder->opacity(), 0);

    app.wait(1.5f);
    app.tap("Play");
    EXPECT_THAT(words, ElementsAre("Play"));
    EXPECT_EQ(panel.PanelHolder->localPosition(), Vec2(0));
    EXPECT_EQ(panel.get<Fill>()->color, kBlack.withAlpha(0.5f));
}

TEST_F(Panels, TheCountDownAndTheTimerStandStillInAPause) {
    auto& countDown = build(addCountDown);
    auto& timer = countDown.add<GameTimer>();
    timer.startTimer();
    // The timer runs from before the count down until its end, so the time it reads covers exactly
    // the count, pauses left out.
    countDown.onCountdownComplete.subscribe(&timer, &GameTimer::endTimer);
    countDown.startCountdown(1.5f);
    app.wait(2);
    setTimeScale(0);
    // Ten seconds of pause bring no further tick, and they are missing from the timer too: it ends
    // near 4.9, not near 14.9.
    app.wait(10);
    EXPECT_THAT(app.sounds(), ElementsAre("sfx/tick"));
    setTimeScale(1);
    app.wait(5);
    EXPECT_THAT(app.sounds(), ElementsAre("sfx/tick", "sfx/tick", "sfx/start"));
    EXPECT_NEAR(timer.getTimeInSeconds(), 4.9f, 0.05f);
}

TEST_F(Panels, TheKnobPulsesUntilThereIsProgressAndStaysOnTheBar) {
    auto& bar = build(addProgressBar);
    // Progress below zero counts as none, so the knob goes on pulsing.
    bar.setProgress(-0.2f);
    bar.AnimateKnob();
    app.wait(5);
    // Cut to 1. The three pings all belong to the first five seconds; the six that follow must add
    // none.
    bar.setProgress(1.7f);
    app.wait(6);
    EXPECT_THAT(app.sounds(), ElementsAre("sfx/ping", "sfx/ping", "sfx/ping"));
    EXPECT_EQ(bar.progress, 1);
    EXPECT_NEAR(bar.SliderKnob->x(), bar.SliderValue->bounds().max.x, 0.5f);
    EXPECT_NEAR(bar.SliderKnob->bounds().max.x, bar.SliderBg->bounds().max.x, 20);
}

TEST_F(Panels, TheHelpPanelClosesOnlyOnceItsButtonShows) {
    auto& help = build(addHelpPanel);
    help.onClosed.subscribe(&help, [this] { words.emplace_back("closed"); });
    setTimeScale(0);
    help.show();
    app.wait(0.6f);
    // Too early: the button does not show yet, so the panel stays open and the press does not
    // reach the game either.
    app.tap("HelpPanelClose");
    EXPECT_TRUE(help.active());
    app.wait(1);
    app.tap("HelpPanelClose");
    EXPECT_FALSE(help.active());
    EXPECT_THAT(words, ElementsAre("closed"));
    EXPECT_EQ(gamePresses, 0);
}

TEST_F(Panels, ATutorialShowsOnceInARunAndUpToItsLimit) {
    platform::settings().setInt("Second", 1);
    platform::settings().setInt("Spent", 2);
    // The first claim uses up this run, so the second is refused although only one showing is
    // stored.
    EXPECT_TRUE(claimTutorial("First"));
    EXPECT_FALSE(claimTutorial("First"));
    EXPECT_TRUE(claimTutorial("Second"));
    EXPECT_FALSE(claimTutorial("Spent"));
    // The default limit refuses a tutorial already shown twice, but a limit of 3 allows it once
    // more. The refusal just before does not use up the run, and only a granted claim raises the
    // stored count.
    EXPECT_TRUE(claimTutorial("Spent", 3));
    const platform::Settings stored(app.dataDir() / "settings.json");
    EXPECT_EQ(stored.getInt("First"), 1);
    EXPECT_EQ(stored.getInt("Spent"), 3);
}

TEST_F(Panels, TurnedRaysShowTheirPictureForFarFewerPixels) {
    Ref<Object> sprite, rays;
    openScene([&](Object& root) {
        Object& canvas = addCanvas(root);
        canvas.add<Fill>(screen::size(), Color::hex(0x6a4c9c));
        sprite = canvas.addChild("Sprite", {0, 200}).setLocalAngle(-17);
        sprite->add<Sprite>("ui/rays");
        // Same place and same angle as the sprite, but switched off. Only one of the two is drawn
        // at a time, so the two frames differ in nothing else.
        rays = canvas.addChild("Rays", {0, 200}).setLocalAngle(-17).setActive(false);
        rays->add<Rays>();
    });
    const auto [spriteCost, spritePicture] = drawn();
    sprite->setActive(false);
    rays->setActive(true);
    const auto [raysCost, raysPicture] = drawn();
    EXPECT_LE(largestDifference(spritePicture, raysPicture), 2);
    // Wholly within the window, so that both are counted in full: the turned square holds much air between its rays.
    EXPECT_LT(raysCost.blendedScreens, 0.7f * spriteCost.blendedScreens);
}

TEST_F(Panels, TheVeilLeavesOutWhatTheBoardHidesWithoutChangingThePicture) {
    const auto check = [&](UIPanel& panel, const auto& show) {
        SCOPED_TRACE(panel.name());
        show();
        Veil& veil = *panel.get<Veil>();
        app.wait(0.5f);
        // The cover tells the veil which board hides it. It is kept here, because the test clears
        // the cover to have the whole veil drawn and then puts it back.
        const Ref<Sprite> board = veil.cover;
        veil.cover = {};
        const float fading = drawn().first.screens;
        veil.cover = board;
        EXPECT_NEAR(drawn().first.screens, fading, 0.001f) << "nothing is left out while the board lets light through";

        app.wait(2);
        // By now the board is opaque. The same moment is drawn with the cover and without it: the
        // pictures must be equal, while the cover saves at least a twentieth of a screen.
        const auto [cut, cutPicture] = drawn();
        veil.cover = {};
        const auto [whole, wholePicture] = drawn();
        EXPECT_EQ(largestDifference(cutPicture, wholePicture), 0);
        EXPECT_LT(cut.screens, whole.screens - 0.05f);
    };
    UIEndGamePanel& won = open(addEndGamePanel);
    check(won, [&] { won.showPanel("-1"); });
    UIPauseGamePanel& pause = open(addPausePanel);
    check(pause, [&] { pause.showPanel(); });
}

TEST_F(Panels, TheFinaleBurstsOneFireworkASecond) {
    openScene([](Object& root) { addFireworksFinale(root, 4); });
    auto& finale = *findFirst<ColorballsNextlevel>();
    app.sounds();
    finale.NextLevelEffects();
    // Half a second of offset puts each look between two bursts, so every look finds one new sound
    // and the next effect active. Two bursts in the same second would fail the check.
    app.wait(0.5f);
    for (const auto& effect : finale.effects) {
        EXPECT_TRUE(effect->active());
        EXPECT_THAT(app.sounds(), ElementsAre(StartsWith("sfx/firework")));
        app.wait(1);
    }
}

}  // namespace
}  // namespace playnest
