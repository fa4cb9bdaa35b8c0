/*
 * Runs everything around a round, from set-up to the load of the next scene. fitOut() stores the
 * options and builds the bar and the panels; setUp() later places the bar by the banner. The game
 * settles the round through decide(), and the notes, the counters and the end panels then read
 * that outcome. The panels' buttons send words, of which "Home", "Replay" and "Next" end in
 * leaveFor(). The time scale is shared by all: pause, help and end panels set it to 0, and the
 * word handlers and FrameKeeper set it back to 1.
 */
#include "shell/frame/GameFrame.h"

#include <limits>

#include "kit/effects/Effects.h"
#include "kit/scenery/Layout.h"
#include "kit/ui/Widgets.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

constexpr float kPauseButtonX = 430;
/// At either end, the pulsing knob stays clear of the screen's edge and of the pause button.
constexpr float kProgressBarX = -80;
constexpr float kLevelLabelSize = 64;
constexpr Vec2 kLevelLabelAlone{-490, 0};
constexpr Vec2 kLevelLabelUnderBar{-470, -105};
constexpr Vec2 kHeartsAlone{305, 0};
constexpr Vec2 kHeartsUnderBar{320, -105};
constexpr float kHeartsScaleUnderBar = 0.7f;

// Set by fitOut(), so the frame fitted out last is the one that shownEndPanel() asks.
Ref<GameFrame> currentFrame;

/// Does what every frame must, so that a controller's own callbacks need not call their base.
class FrameKeeper : public Component {
public:
    explicit FrameKeeper(GameFrame& frame) : frame_(frame) {}

    // Polls the key on the frame's behalf and calls the virtual handler, so a game's override of
    // onBackKey() is honoured.
    void update() override {
        if (input::backPressed()) frame_->onBackKey();
    }

    /// However the game is left, the next scene finds time running.
    void destroyed() override { setTimeScale(1); }

private:
    Ref<GameFrame> frame_;
};

}  // namespace

// The outcome is set by decide(), often seconds before the panel appears, so `panelShown_` has to
// be true as well.
std::optional<Outcome> shownEndPanel() {
    return currentFrame && currentFrame->panelShown_ ? currentFrame->outcome_ : std::nullopt;
}

// The order matters: the level label built by addTopBar() needs the options and `StageIndex`, and
// both the bar and the panels need the canvas. Without levels, and without `keepsUnknownLevel`,
// the highest level is 0, so `StageIndex` is 1 whatever number was left behind.
void GameFrame::fitOut(FrameOptions options) {
    options_ = std::move(options);
    currentFrame = this;
    const int highestLevel = options_.keepsUnknownLevel ? std::numeric_limits<int>::max() : options_.levelCount;
    StageIndex = SceneData::level(highestLevel);
    add<FrameKeeper>(*this);
    audioSource = add<AudioSource>();
    FXGameEnd = addCelebration(scenes::root());
    GameUICanvas = addCanvas(scenes::root(), "GameUICanvas");
    Hud = GameUICanvas->addChild("Hud").add<Box>(screen::size()).object();
    addTopBar();
    addPanels();
}

// Everything here is a child of TopBar, so putting that one object in `movable` is enough to shift
// the whole row below the banner. With a progress bar, the hearts and the label go to a second row
// under it.
void GameFrame::addTopBar() {
    TopBar = anchor(GameUICanvas->addChild("TopBar"), anchors::Top, {0, -kTopBarDrop});
    movable.push_back(TopBar);
    if (options_.lives > 0) {
        heartRow = options_.progressBar ? addHeartRow(TopBar, options_.lives, kHeartsUnderBar, kHeartsScaleUnderBar)
                                        : addHeartRow(TopBar, options_.lives, kHeartsAlone);
    }
    if (options_.progressBar) {
        ProgressBar = addProgressBar(*TopBar);
        ProgressBar->setLocalPosition({kProgressBarX, 0});
    }
    if (!options_.levelLabel.empty()) {
        const Vec2 place = options_.progressBar ? kLevelLabelUnderBar : kLevelLabelAlone;
        LevelLabel = addLabel(TopBar, "LevelLabel", levelText(), place, kLevelLabelSize);
        LevelLabel->style.align = Align::Left;
    }
    addIconButton(TopBar, "PauseButton", Icon::Pause, {.at = {kPauseButtonX, 0}})
        .onClick.subscribe(this, &GameFrame::onPause);
}

void GameFrame::addPanels() {
    Object& canvas = *GameUICanvas;
    if (options_.countDown) CountDown = addCountDown(canvas);
    if (options_.helpPanel) Help = addHelpPanel(canvas);
    // Versus fills `EndPanel` and leaves `EndGame` empty; the other kinds do the reverse. A game
    // must therefore call the show method that fits its option.
    switch (options_.winPanel) {
        case WinPanel::Stars: EndGame = addEndPanelNoTime(canvas); break;
        case WinPanel::Timed:
        case WinPanel::Counted: EndGame = addEndGamePanel(canvas); break;
        case WinPanel::Versus: EndPanel = addVersusPanel(canvas); break;
    }
    if (options_.failPanel) EndGameFailed = addFailedPanel(canvas);
    PauseGame = addPausePanel(canvas);
    // A second tap while a scene is already on its way is dropped; otherwise it could send its
    // events twice or change the destination.
    PauseGame->onButtonSelected.subscribe(this, [this](const std::string& word) {
        if (!scenes::loadPending()) onPauseEvent(word);
    });
}

void GameFrame::setUp() {
    if (sends(Note::Visit)) GenericStats::NoteSceneVisit(scenes::activeName());
    GenericStats::RequestIntersitial();
    bannerHidden_ = asksToHideBanner();
    if (bannerHidden_) {
        GenericStats::HideBanner();
    } else {
        GenericStats::adjustUIElements(movable, 0);
    }
    placedByBanner_ = true;
    // The game may have chosen its stage since the label was made.
    if (LevelLabel) LevelLabel->text = levelText();
}

bool GameFrame::asksToHideBanner() const {
    return options_.hidesBanner && options_.hidesBanner();
}

// Before setUp() the option is asked afresh. Afterwards the stored answer counts, so the result
// matches what was done with the banner even if the option would now answer differently.
float GameFrame::bannerRoom() const {
    const bool hidden = placedByBanner_ ? bannerHidden_ : asksToHideBanner();
    return hidden ? 0 : GenericStats::bannerHeight();
}

// Until setUp() has moved the bar, its measured reach lacks the banner: 160 measured and a banner
// of 90 give 250. Later the measurement contains the shift, and adding the height again would
// count it twice.
float GameFrame::topBarReach() const {
    return layout::reachFromTop(*TopBar) + (placedByBanner_ ? 0 : bannerRoom());
}

// Columns with no part of the bar above them still lie under the banner, hence the maximum.
float GameFrame::topBarReach(float left, float right) const {
    const float banner = bannerRoom();
    return std::max(banner, layout::reachFromTop(*TopBar, left, right) + (placedByBanner_ ? 0 : banner));
}

std::string GameFrame::levelText() const {
    return options_.levelLabel + std::to_string(StageIndex);
}

void GameFrame::startTimer() {
    inGameTimer = add<GameTimer>();
    inGameTimer->startTimer();
}

// A press during a pause goes home without passing through onPauseEvent(), so it is FrameKeeper
// that sets time running again.
void GameFrame::onBackKey() {
    if (scenes::loadPending()) return;
    if (isPaused()) {
        goHome();
    } else {
        onPause();
    }
}

// The time scale must be read before it is set to 0: closePause() needs to know whether time
// already stood still, as it does under a help panel.
void GameFrame::onPause() {
    if (!pauseActive || isPaused() || scenes::loadPending()) return;
    halt();
    if (sends(Note::PauseShown)) GenericStats::NoteShowPauseEvent();
    pausedWhileStopped_ = timeScale() == 0;
    PauseGame->setActive(true);
    setTimeScale(0);
    PauseGame->showPanel();
}

// Time is set running first because closePause() may have to stop it again. "Play" returns before
// the interstitial; "Replay" and "Home" show it and then load a scene.
void GameFrame::onPauseEvent(const std::string& value) {
    setTimeScale(1);
    if (value == "Replay") {
        if (sends(Note::PauseReplay)) GenericStats::NotePauseReplayEvent(scenes::activeName());
    } else if (value == "Home" || value == "Play") {
        if (sends(Note::PauseButton)) GenericStats::NotePauseButtonEvent(value);
    } else {
        return;
    }
    if (value == "Play") return closePause();
    GenericStats::ShowInterstitial();
    if (value == "Home") return goHome();
    leaveFor(scenes::activeName());
}

void GameFrame::closePause() {
    PauseGame->setActive(false);
    // A round that waits for its tutorial to be closed must not run on behind it.
    if (pausedWhileStopped_ && Help && Help->active()) setTimeScale(0);
    if (!isOver()) resume();
}

bool GameFrame::decide(Outcome outcome) {
    if (isOver()) return false;
    outcome_ = outcome;
    return true;
}

// The flag is exchanged only once the round is over, so a call that comes too early does not use
// up the one note.
void GameFrame::noteOutcome() {
    if (!isOver() || std::exchange(outcomeNoted_, true)) return;
    if (hasFailed()) {
        GenericStats::NoteGameFailed(scenes::activeName());
    } else {
        GenericStats::NoteGameFinish(scenes::activeName());
    }
}

// As in noteOutcome(), a call that does not count leaves the flag alone. Against the computer, a
// loss or a tie counts too; elsewhere only Won does.
void GameFrame::addCoins() {
    // A match against the computer counts however it ends.
    const bool counts = outcome_ == Outcome::Won || (isOver() && options_.winPanel == WinPanel::Versus);
    if (!counts || std::exchange(coinsAdded_, true)) return;
    GenericStats::addRoundWon(scenes::activeName());
}

void GameFrame::reportWin() {
    if (hasFailed()) return;
    noteOutcome();
    addCoins();
}

// Lets one end panel through in a round; on false the caller must show nothing. The flag comes
// last in the condition, so asking for the panel of the wrong outcome does not block the right
// one. A tie passes as a round that was not lost.
bool GameFrame::present(UIPanel& panel, bool forLostRound) {
    if (!isOver()) logging::error("an end panel was asked for before the round was decided");
    if (!isOver() || forLostRound != hasFailed() || std::exchange(panelShown_, true)) return false;
    panel.setActive(true);
    panel.onButtonSelected.subscribe(this, [this](const std::string& word) {
        if (!scenes::loadPending()) onEndPanelAction(word);
    });
    // Once the panel is at rest, nothing behind it need move either, and a still screen is not drawn again.
    panel.onSettled.subscribe(this, [this] {
        setTimeScale(0);
        windDown(*FXGameEnd);
    });
    if (options_.endPanelStopsTime) setTimeScale(0);
    return true;
}

// A game without levels gives the panel "-1" as its title but keeps its time under an empty level.
// On a UIEndGamePanel the time is read from `inGameTimer`, so startTimer() must have been called
// before.
void GameFrame::showWinPanel(int stars) {
    if (!present(*EndGame, false)) return;
    const std::string level = options_.levelCount > 0 ? std::to_string(StageIndex) : "";
    EndGame->showPanel(level.empty() ? "-1" : level);
    EndGame->setStars(stars);
    if (auto* timed = EndGame->get<UIEndGamePanel>()) {
        timed->setScoreTime(inGameTimer->measuredTime, scenes::activeName(), level);
    }
}

// Each absent part of `record` falls back on its own: the game to the active scene, the level to
// the current one, or to an empty text in a game without levels.
void GameFrame::showCountPanel(int stars, int count, Count kind, RecordKey record) {
    auto* panel = EndGame ? EndGame->get<UIEndGamePanel>() : nullptr;
    if (!panel) {
        logging::error("a count was shown on a win panel that has none; the game wants WinPanel::Counted");
        return;
    }
    if (!present(*panel, false)) return;
    const std::string level = options_.levelCount > 0 ? std::to_string(StageIndex) : "";
    panel->showPanel2(level.empty() ? "-1" : level, kind == Count::Points ? "ui/star" : "panels/moves");
    panel->setStars(stars);
    const std::string game = record.game.value_or(scenes::activeName());
    const std::string recordLevel = record.level.value_or(level);
    if (kind == Count::Points) {
        panel->setTotalMovesMax(count, game, recordLevel);
    } else {
        panel->setTotalMoves(count, game, recordLevel);
    }
}

void GameFrame::showFailPanel() {
    if (present(*EndGameFailed, true)) EndGameFailed->showPanel();
}

// If the game is paused when the panel closes, time stays at 0 and closePause() starts it later,
// but `then` is still called at once.
void GameFrame::showHelpThen(std::function<void()> then) {
    setTimeScale(0);
    Help->onClosed.subscribe(this, [this, then = std::move(then)] {
        Help->onClosed.unsubscribe(this);
        if (!isPaused()) setTimeScale(1);
        then();
    });
    Help->show();
}

// The win is reported before any wait, so leaving during the celebration does not lose it. An
// absent `beforeCelebration` means no celebration, while 0 means one without delay.
Sequence GameFrame::closeWon(Closing closing) {
    reportWin();
    if (closing.beforeCelebration) {
        if (*closing.beforeCelebration > 0) co_await seconds(*closing.beforeCelebration);
        FXGameEnd->setActive(true);
    }
    if (closing.beforePanel > 0) co_await seconds(closing.beforePanel);
    showWinPanel(closing.stars);
}

Sequence GameFrame::closeLost(float beforePanel) {
    noteOutcome();
    if (beforePanel > 0) co_await seconds(beforePanel);
    showFailPanel();
}

// Passing hasFailed() itself makes the outcome check in present() hold for a win, a loss and a tie
// alike, since this one panel serves all three.
void GameFrame::showVersusPanel() {
    if (!present(*EndPanel, hasFailed())) return;
    EndPanel->showPanel(outcome_ == Outcome::Tie ? "tie" : hasFailed() ? "lose" : "win");
}

void GameFrame::onEndPanelAction(const std::string& value) {
    GenericStats::ShowInterstitial();
    setTimeScale(1);
    if (value != "Home" && value != "Replay" && value != "Next") return;
    if (sends(Note::EndWord)) noteEndWord(value);
    if (value == "Next") return goNext();
    if (value == "Home") return goHome();
    leaveFor(scenes::activeName());
}

void GameFrame::noteEndWord(const std::string& word) const {
    const bool failed = hasFailed() && !options_.endWordsIgnoreFailure;
    if (word == "Replay") {
        (failed ? GenericStats::NoteGameFailedReplayEvent
                : GenericStats::NoteGameFinishedReplayEvent)(scenes::activeName());
    } else {
        (failed ? GenericStats::NoteGameFailedButtonEvent : GenericStats::NoteGameFinishedButtonEvent)(word);
    }
}

// The level is left in SceneData before the same scene is loaded again, where fitOut() reads it.
// With 10 levels, stage 4 leaves "5", and stage 10, or any number beyond it, leaves "1".
void GameFrame::goNext() {
    if (options_.levelCount > 0) {
        SceneData::NextLevel = std::to_string(StageIndex < options_.levelCount ? StageIndex + 1 : 1);
    }
    const bool again = options_.levelCount > 0 || options_.nextReplays;
    leaveFor(again ? scenes::activeName() : GlobalMenuData().GetNextScene(scenes::activeName()));
}

void GameFrame::goHome() {
    leaveFor(options_.home);
}

void GameFrame::leaveFor(const std::string& scene) {
    // The catalog also lists the games that are still to come.
    scenes::load(scenes::exists(scene) ? scene : kMainMenuScene);
    // The menus and most games keep room for the banner on every shape; one that hides it hides it again.
    if (GenericStats::bannerHidden()) GenericStats::ShowBanner();
}

}  // namespace playnest
