#include "games/squeze/SquezeGame.h"

#include "shell/panels/Scores.h"
#include "shell/services/GameSettings.h"
#include "shell/services/GenericStats.h"

namespace playnest::squeze {
namespace {

constexpr float kButtonFadeSeconds = 0.2f;
constexpr float kBeforeCheerSeconds = 1.5f;
constexpr float kBeforeFireworksSeconds = 2;
constexpr float kBeforePanelSeconds = 2;
constexpr float kBeforeFailedPanelSeconds = 1;
constexpr int kStars = 3;
/// The hand shows after so long with the ball at rest on glass; sooner on the first level.
constexpr float kHintSeconds = 5;
constexpr float kFirstHintSeconds = 2;
/// Slower than this, the ball counts as at rest.
constexpr float kRestingSpeed = 0.3f;
/// The ball laughs for so long at each balloon that it pops.
constexpr float kGiggleSeconds = 0.7f;

}  // namespace

void SquezeGame::start() {
    // The frame has read the level's number already, and falls back on the first for a text that names none.
    LevelSelected = StageIndex;
    buildLevel();
    if (Level->TrackCamera) camera->canTrack = true;
    // Moves the top bar below the banner, and labels it with the level.
    setUp();
    patience_ = Patience(LevelSelected == 1 ? kFirstHintSeconds : kHintSeconds);
}

void SquezeGame::buildLevel() {
    Level = instantiate<SquezeStage>(AllLevels[LevelSelected - 1], object());
    Player->moveTo(Level->GetStartPosition());
    Level->Init();
    Level->StageEnd->watched = Player->MainWeight->object();
    for (const Ref<SquezeBalloon>& balloon : Level->Baloons) {
        balloon->OnPoped.subscribe(this, [this] { Player->flashMood(Mood::Joy, kGiggleSeconds); });
    }
    Level->OnStageComplete.subscribe(this, &SquezeGame::OnStageComplete);
    Level->OnStageFailed.subscribe(this, &SquezeGame::OnStageFailed);
}

void SquezeGame::update() {
    SquezeBreakablePlatform* glass = isOver() ? nullptr : glassUnderBall();
    const bool waiting = glass && glm::length(Player->speed()) < kRestingSpeed && !input::firstTouch();
    const bool due = patience_.runsOut(waiting);
    if (due && !hand->active()) hand->setPosition(glass->position());
    if (hand->active() != due) hand->setActive(due);
}

SquezeBreakablePlatform* SquezeGame::glassUnderBall() const {
    for (SquezeBreakablePlatform* glass : Level->getAll<SquezeBreakablePlatform>()) {
        if (glass->isBroken() || !glass->box) continue;
        for (Collider* other : glass->box->touching()) {
            if (isBallPart(*other)) return glass;
        }
    }
    return nullptr;
}

void SquezeGame::forgetStage() {
    Level->OnStageComplete.unsubscribe(this);
    Level->OnStageFailed.unsubscribe(this);
}

void SquezeGame::OnStageComplete() {
    forgetStage();
    if (decide(Outcome::Won)) run("ShowEndPanel", ShowEndPanel());
}

void SquezeGame::OnStageFailed() {
    forgetStage();
    if (decide(Outcome::Failed)) run("ShowFailedPanel", ShowFailedPanel());
}

Sequence SquezeGame::ShowEndPanel() {
    hand->setActive(false);
    Player->setMood(Mood::Joy);
    for (Sprite* picture : ButtonBack->getAll<Sprite>()) tween(picture).color({1, 1, 1, 0}, kButtonFadeSeconds);
    tween(ButtonBack).wait(kButtonFadeSeconds).then([this] { ButtonBack->setActive(false); });
    reportWin();
    co_await seconds(kBeforeCheerSeconds);
    audioSource->playOneShot(sndEndCheer);
    co_await seconds(kBeforeFireworksSeconds);
    FXGameEnd->setActive(true);
    co_await seconds(kBeforePanelSeconds);
    gameSettings().setInt(starsKey(scenes::activeName(), LevelSelected), kStars);
    gameSettings().save();
    showWinPanel(kStars);
}

Sequence SquezeGame::ShowFailedPanel() {
    hand->setActive(false);
    Player->setMood(Mood::Sad);
    co_await seconds(kBeforeFailedPanelSeconds);
    showFailPanel();
}

void SquezeGame::BackHome() {
    if (!scenes::loadPending()) scenes::load(kHome);
}

void SquezeGame::onEndPanelAction(const std::string& word) {
    if (word != "Next") return GameFrame::onEndPanelAction(word);
    // "Next" goes on without a note, and keeps the level it leads to.
    GenericStats::ShowInterstitial();
    const int next = LevelSelected >= kLevelCount ? 1 : LevelSelected + 1;
    SceneData::NextLevel = std::to_string(next);
    gameSettings().setInt(kLevelKey, next);
    gameSettings().save();
    scenes::load(scenes::activeName());
}

}  // namespace playnest::squeze
