/*
 * Runs one round of the slingshot climb, from the help panel to the end panel. StartGame builds
 * the stage and connects its completion and the player's death to the two handlers here. Each
 * handler goes on only if decide accepts its outcome, and then runs ShowEndPanel.
 */
#include "games/sling_dino/SlingDinoGame.h"

#include "kit/effects/Effects.h"

namespace playnest::sling_dino {
namespace {

/// How far beyond the view's edge the middle of a side wall stands.
constexpr float kWallOutside = 0.5f;
/// Stars burst over the top the moment the hands close on it; the confetti follows after the cheer.
constexpr Vec2 kBurstAbove{0, 0.8f};
constexpr float kBurstScale = 1.3f;

}  // namespace

void SlingDinoGame::start() {
    setUp();
    Player->setActive(false);
    if (claimTutorial("SlingTutorial")) {
        ShowHelpPanel();
    } else {
        StartGame();
    }
}

void SlingDinoGame::ShowHelpPanel() {
    showHelpThen([this] { CloseHelpPanel(); });
}

void SlingDinoGame::CloseHelpPanel() {
    StartGame();
}

void SlingDinoGame::buildStage() {
    // A StageIndex without a template of that name falls back to the first level, so Levels must
    // not be empty.
    const auto level = std::ranges::find(Levels, fmt::format("Stage {}", StageIndex), &Template::name);
    Stage = instantiate(level == Levels.end() ? Levels.front() : *level, this, Vec2(0));
    StageRef = Stage->get<SlingDinoStage>();
}

void SlingDinoGame::placeWalls() {
    const float edge = mainCamera().halfExtent().x + kWallOutside;
    LeftWall->setX(-edge);
    RightWall->setX(edge);
}

void SlingDinoGame::StartGame() {
    buildStage();
    placeWalls();
    StageRef->onCompleted.subscribe(this, &SlingDinoGame::onGameCompleted);
    Ref<SlingDinoPlayer> player = Player;
    StageRef->playerAlive = [player] { return player && player->isAlive(); };
    Player->setActive(true);
    // The dino has to hang in its place before the camera jumps, since the jump aims by its
    // target's current height.
    Player->HangFrom(*StageRef->FirstPlatform);
    Player->onDie.subscribe(this, &SlingDinoGame::onGameFailed);
    camera->jumpToAim();
    startTimer();
    hasStarted = true;
}

void SlingDinoGame::update() {
    // A dino at 5 below a last platform at 20 shows 0.25. The lower bound of 1 keeps the division
    // away from zero.
    if (hasStarted && !hasFinished) ProgressBar->setProgress(Player->y() / std::max(StageRef->LastPlatform->y(), 1.0f));
}

void SlingDinoGame::onBackKey() {
    if (hasStarted && !hasFinished) GameFrame::onBackKey();
}

void SlingDinoGame::onGameCompleted() {
    if (!decide(Outcome::Won)) return;
    // Stops update from writing the dino's height over the full bar set below.
    hasFinished = true;
    Player->FinishStage();
    ProgressBar->setProgress(1);
    Player->DisbalePlayer();
    Player->figure->play(DinoClip::Dance);
    spawnEffect(Effect::StarBurst, StageRef->LastPlatform->position() + kBurstAbove, kBurstScale);
    run(ShowEndPanel(true));
}

void SlingDinoGame::onGameFailed() {
    if (decide(Outcome::Failed)) run(ShowEndPanel(false));
}

// The timer is never stopped, so the time shown and kept includes the waits.
Sequence SlingDinoGame::ShowEndPanel(bool won) {
    if (!won) co_return co_await closeLost(kFailSeconds);
    audioSource->playOneShot("sling_dino/won");
    // The celebration waits 2 seconds, and the panel another 3 + 1 = 4.
    co_await closeWon({.beforeCelebration = kCheerSeconds, .beforePanel = kCelebrationSeconds + kQuietSeconds});
}

}  // namespace playnest::sling_dino
