/*
 * Runs one level from the building of the scene to the end panel. On creation it sets up the sound
 * and the screen, and on start it writes the level, world and mode into Prefs, listens to the
 * board and has it load the level. The board then reports twice: OnComplete() settles the result
 * and the progress while the ball has yet to arrive, and OnBallToGoal() starts the cheering, the
 * fireworks and the panel. The move count passes between the two in totalMoves.
 */
#include "games/pipeway/MainController.h"

#include "games/pipeway/PipewayPrefs.h"
#include "games/pipeway/PipewaySound.h"
#include "shell/services/GameSettings.h"
#include "shell/services/GenericStats.h"

namespace playnest::pipeway {
namespace {

/// Taller screens keep the banner, and move the interface below it.
constexpr float kShortestShapeWithBanner = 1.8f;

constexpr std::string_view kMode = "Classic";
constexpr int kWorld = 0;
/// The puzzle's own screens would open every level.
constexpr int kAllUnlocked = 59;

constexpr float kBeforeWinSeconds = 0.5f;
constexpr float kBeforeFireworksSeconds = 2;
constexpr float kBeforePanelSeconds = 4;

constexpr float kDinoRiseSeconds = 1;
constexpr float kDinoStaysSeconds = 4.5f;
constexpr float kDinoVoiceSeconds = 3;

bool keepsBanner() {
    return screen::shape() >= kShortestShapeWithBanner;
}

}  // namespace

void PipewayDino::start() {
    // created() has stored the placed height in finalY. On a shape under 1.6, a dinosaur placed at
    // 0 gets a finalY of -1, and with the default moveY of 3 it waits at -4.
    if (screen::shape() < kShortShape) finalY -= 1;
    setY(finalY - moveY);
}

void PipewayDino::MoveDino() {
    dino->play(DinoClip::Cheer, DinoClip::Dance);
    get<AudioSource>()->playOneShot("voice/happy-1");
    after(kDinoVoiceSeconds, [this] { get<AudioSource>()->stopPlaying(); });
    tween().moveY(finalY, kDinoRiseSeconds).ease(Ease::OutBack);
    // Both tweens are made at once, so the delay has to outlast the one-second rise, or the two
    // would pull at the same height.
    tween().moveY(finalY - moveY, kDinoRiseSeconds).delay(kDinoStaysSeconds).ease(Ease::InBack);
}

void PipewaySpectator::start() {
    board->onBallToGoal.subscribe(this, [this] { dino->play(DinoClip::Cheer, DinoClip::Dance); });
}

void PipewaySpectator::update() {
    if (board->ball) dino->lookAt(board->ball->position());
}

void MainController::created() {
    ensureGameMaster();
    instance = this;
    // Has to be read before FollowSoundSwitch() changes it, because destroyed() puts this value
    // back.
    foundEffectsVolume_ = audio::groupVolume(SoundGroup::Effects);
    FollowSoundSwitch();
    if (!keepsBanner()) movable.clear();
    setUp();
    if (!keepsBanner()) GenericStats::HideBanner();
}

void MainController::start() {
    gameSettings().save();
    // The frame has read the level as every level game does: one number for the title, the records and "Next".
    Prefs::setCurrentLevel(StageIndex);
    // noteProgress() and Celebrate() read these back from Prefs, so they are set before the board
    // can raise an event.
    Prefs::setCurrentWorld(kWorld);
    Prefs::setCurrentMode(kMode);
    Prefs::setUnlockedLevel(kAllUnlocked);
    logging::debug("level {}", levelPath(StageIndex));
    logging::debug("world {}", kWorld);
    logging::debug("mode {}", kMode);
    logging::debug("Prefs.unlockedLevel {}", Prefs::unlockedLevel());

    board->levelNumber = StageIndex;
    board->onComplete.subscribe(this, &MainController::OnComplete);
    board->onBallToGoal.subscribe(this, &MainController::OnBallToGoal);
    board->LoadLevel(level);
    board->ShowCounters();
    Prefs::setContinuePlayMode(kMode);
    Prefs::setContinuePlayWorld(kWorld);
    Prefs::setContinuePlayLevel(StageIndex);
    SetMusic();
}

void MainController::OnComplete(int moves) {
    if (!decide(Outcome::Won)) return;
    isComplete = true;
    totalMoves = moves;
    noteProgress();
}

void MainController::noteProgress() {
    const int level = Prefs::currentLevel();
    const int world = Prefs::currentWorld();
    // A win below the highest unlocked level unlocks nothing, but the continue point set further
    // down moves in either case: after level 5 to level 6, or to level 0 of the next world when
    // level + 1 equals NUMLEVEL.
    if (level == Prefs::unlockedLevel()) {
        Prefs::setUnlockedLevel(level + 1);
        if (level + 1 == Const::NUMLEVEL) Prefs::UnlockWorld(Prefs::currentMode(), world + 1);
    }
    Prefs::setContinuePlayMode(Prefs::currentMode());
    const bool lastOfWorld = level + 1 == Const::NUMLEVEL;
    Prefs::setContinuePlayWorld(lastOfWorld ? world + 1 : world);
    Prefs::setContinuePlayLevel(lastOfWorld ? 0 : level + 1);
}

void MainController::OnBallToGoal() {
    audioSource->playOneShot(ballEnd, 1);
    after(kBeforeWinSeconds, [this] {
        hasFinished = true;
        playEffect(Sound::Others::Win, 1);
        if (dino) dino->MoveDino();
        run(Celebrate());
    });
}

Sequence MainController::Celebrate() {
    co_await seconds(kBeforeFireworksSeconds);
    FXGameEnd->setActive(true);
    const int stars = Prefs::GetNumStar(Prefs::currentWorld(), Prefs::currentLevel());
    reportWin();
    co_await seconds(kBeforePanelSeconds);
    // The panel comes 6.5 seconds after the ball is home: 0.5 before Celebrate() starts, then 2
    // and 4 in here.
    showCountPanel(stars, totalMoves, Count::Moves);
}

void MainController::focusChanged(bool /*hasFocus*/) {
    gameSettings().save();
}

void MainController::destroyed() {
    audio::setGroupVolume(SoundGroup::Effects, foundEffectsVolume_);
}

void MainController::FollowSoundSwitch() {
    audio::setGroupVolume(SoundGroup::Effects, Sound::IsEnabled() ? 1.0f : 0.0f);
}

void MainController::onEndPanelAction(const std::string& value) {
    if (value == "Next") Prefs::setCurrentLevel(StageIndex + 1);
    GameFrame::onEndPanelAction(value);
}

}  // namespace playnest::pipeway
