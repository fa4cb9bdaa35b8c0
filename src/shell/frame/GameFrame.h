#pragma once

#include <functional>
#include <optional>
#include <set>

#include "engine/Engine.h"
#include "kit/ui/Hearts.h"
#include "shell/catalog/Catalog.h"
#include "shell/panels/CountDown.h"
#include "shell/panels/EndPanels.h"
#include "shell/panels/GameTimer.h"
#include "shell/panels/HelpPanel.h"
#include "shell/panels/PausePanel.h"
#include "shell/panels/ProgressIndicator.h"

namespace playnest {

enum class Outcome { Won, Failed, Tie };

/// What the end panel on the screen says, if one is showing.
std::optional<Outcome> shownEndPanel();

/// The panel that a won round ends on: UIEndPanelNoTime, UIEndGamePanel with a time or with a count, or UIEndGameAI.
enum class WinPanel { Stars, Timed, Counted, Versus };

/// What the count on a WinPanel::Counted panel is, and so which way a record goes.
enum class Count {
    /// Fewer are better.
    Moves,
    /// More are better.
    Points
};

/// Where a record is kept, for the few games that keep theirs elsewhere than under their scene and level.
struct RecordKey {
    std::optional<std::string> game = {};
    std::optional<std::string> level = {};
};

/// The analytics events of the frame that a game may leave out.
enum class Note { Visit, PauseShown, PauseButton, PauseReplay, EndWord };

/// How a game's frame is fitted out, and where it departs from the usual.
struct FrameOptions {
    /// Where "Home" leads.
    std::string home = kMainMenuScene;
    /// Above 0 for a level game: "Next" then leads to the following level.
    int levelCount = 0;
    /// A number beyond the levels stays the `StageIndex`, and the game picks a stage for it. Otherwise it becomes 1.
    bool keepsUnknownLevel = false;
    WinPanel winPanel = WinPanel::Stars;
    bool failPanel = false;

    bool progressBar = false;
    /// With a level label, the words before the level's number.
    std::string levelLabel = {};
    bool countDown = false;
    bool helpPanel = false;
    /// Above 0, a row of so many hearts in the top bar: see showLives().
    int lives = 0;

    std::set<Note> leftOut = {};
    /// The end words send the events of a won round even after a lost one.
    bool endWordsIgnoreFailure = false;
    /// "Next" plays this game again.
    bool nextReplays = false;
    bool endPanelStopsTime = true;
    /// Asked at set-up, and by topBarReach() before it: whether the round hides the banner, on a screen too short to
    /// spare its room. The top bar then stays at the top. A game with such a rule shows the banner again when it leaves
    /// for "Home", on any shape.
    std::function<bool()> hidesBanner = {};
};

/// The frame around a round: set-up, the top bar, the back key, pause, the one outcome, the end panels and their words.
/// A game's controller derives from it, is added with addGame(), and calls setUp() when it is created or started.
class GameFrame : public Component {
public:
    /// Between the top of the screen, or the banner, and the middle of the top bar.
    static constexpr float kTopBarDrop = 100;

    Ref<Object> GameUICanvas;
    /// For the game's own buttons and pictures: it fills the screen and lies under the panels.
    Ref<Object> Hud;
    /// Stands in the middle of the row at the top that holds "PauseButton"; it moves below the banner.
    Ref<Object> TopBar;
    std::vector<Ref<Object>> movable;
    Ref<UIPauseGamePanel> PauseGame;
    /// An UIEndGamePanel in a timed game.
    Ref<UIEndPanelNoTime> EndGame;
    Ref<UIEndGameFaildedPanel> EndGameFailed;
    Ref<UIEndGameAI> EndPanel;
    Ref<UIProgressIndicator> ProgressBar;
    Ref<Text> LevelLabel;
    Ref<HeartRow> heartRow;
    Ref<UICountDown> CountDown;
    Ref<HelpPanel> Help;
    /// Confetti and fireworks over the whole screen; inactive until the game switches it on.
    Ref<Object> FXGameEnd;
    Ref<GameTimer> inGameTimer;
    Ref<AudioSource> audioSource;

    /// The level being played; known as soon as the controller is added.
    int StageIndex = 1;
    /// While false, pausing is refused.
    bool pauseActive = true;

    std::optional<Outcome> outcome() const { return outcome_; }
    bool isOver() const { return outcome_.has_value(); }
    bool hasFailed() const { return outcome_ == Outcome::Failed; }
    bool isPaused() const { return PauseGame->active(); }
    /// A round has one outcome: returns false, and changes nothing, if it has one already.
    [[nodiscard]] bool decide(Outcome outcome);
    /// With the option `lives`: shows how many are left.
    void showLives(int lives) { heartRow->show(lives); }
    /// How far down from the top of the screen, in pixels, the top bar and the banner above it reach: what a game's
    /// view must leave clear. The level label counts with its final text. While the scene is built, before setUp(),
    /// the bar counts as placed where setUp() will put it: below the banner, unless the option `hidesBanner` hides it.
    float topBarReach() const;
    /// The same over the columns from `left` to `right` alone, in pixels from the left edge of the screen: the banner's
    /// frieze, which spans the whole width, and what of the bar lies above them.
    float topBarReach(float left, float right) const;

    /// @name Handlers. Override one only to depart from it.
    /// The back key: pauses, or leaves when the game is paused already.
    virtual void onBackKey();
    virtual void onPause();
    virtual void onPauseEvent(const std::string& value);
    virtual void onEndPanelAction(const std::string& value);

    /// For addGame().
    void fitOut(FrameOptions options);

protected:
    /// Notes the visit, preloads an interstitial, moves `movable` below the banner or hides the banner, and writes the
    /// level label.
    void setUp();
    /// Adds `inGameTimer` and starts it.
    void startTimer();
    /// A tutorial before the round: stops time and shows the help panel, and once the child closes it, lets time go on
    /// (unless the game is paused meanwhile) and calls `then`, once.
    void showHelpThen(std::function<void()> then);

    /// The game's own part of a pause.
    virtual void halt() {}
    /// The game's own part of "Play". Once the round is over, nothing is set going again.
    virtual void resume() {}

    /// @name After decide(). Each acts once in a round, however often it is called.
    /// "GameFinished", or for a lost round "GameFailed".
    void noteOutcome();
    /// Adds one to this game's and to the global won-round counter.
    void addCoins();
    /// Both of the above.
    void reportWin();
    /// With the level as its title in a level game, and in a timed one with the time of `inGameTimer`.
    void showWinPanel(int stars);
    /// With the option WinPanel::Counted: like showWinPanel, but counts up `count` in place of the time.
    void showCountPanel(int stars, int count, Count kind, RecordKey record = {});
    void showFailPanel();
    /// "win", "lose" or "tie", by the outcome.
    void showVersusPanel();

    /// A won round closed as most games close it: the win reported, the celebration switched on after
    /// `beforeCelebration` seconds, and the win panel with `stars` after `beforePanel` more. Without a celebration,
    /// the panel follows the report after `beforePanel` seconds.
    struct Closing {
        int stars = 3;
        std::optional<float> beforeCelebration;
        float beforePanel = 0;
    };
    Sequence closeWon(Closing closing);
    /// A lost round closed as most games close it: the loss noted, and the fail panel after so many seconds.
    Sequence closeLost(float beforePanel);

private:
    void addTopBar();
    void addPanels();
    std::string levelText() const;
    bool asksToHideBanner() const;
    /// The banner's height where it shows, or will once set up; 0 where this round hides it.
    float bannerRoom() const;
    bool sends(Note note) const { return !options_.leftOut.contains(note); }
    bool present(UIPanel& panel, bool forLostRound);
    void noteEndWord(const std::string& word) const;
    void closePause();
    void goNext();
    void goHome();
    void leaveFor(const std::string& scene);

    friend std::optional<Outcome> shownEndPanel();

    FrameOptions options_;
    std::optional<Outcome> outcome_;
    bool outcomeNoted_ = false;
    bool coinsAdded_ = false;
    bool panelShown_ = false;
    /// Whether setUp() has moved the top bar below the banner, or hidden the banner.
    bool placedByBanner_ = false;
    /// What the option `hidesBanner` answered at set-up.
    bool bannerHidden_ = false;
    bool pausedWhileStopped_ = false;
};

/// Adds a game's controller on an object "Game", with its canvas, top bar and panels.
template <std::derived_from<GameFrame> Controller>
Controller& addGame(Object& root, FrameOptions options = {}) {
    Controller& controller = root.addChild("Game").add<Controller>();
    controller.fitOut(std::move(options));
    return controller;
}

}  // namespace playnest
