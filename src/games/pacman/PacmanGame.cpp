/*
 * Runs one round, from the help panel or straight from the start to the win or fail panel.
 * Building the stage comes first, then the player is activated on its tile; from there swipes
 * steer it, and its events drive the meat count and the lives.
 */
#include "games/pacman/PacmanGame.h"

namespace playnest::pacman {
namespace {

constexpr float kTallestShapeWithoutBanner = 1.6f;

constexpr float kSecondsBeforeDino = 1;
constexpr float kSecondsBeforeNewMeat = 1;
constexpr float kSecondsBeforeEnd = 1;
constexpr float kCelebrationSeconds = 5;

}  // namespace

bool hidesBanner() {
    return screen::shape() <= kTallestShapeWithoutBanner;
}

void PacmanGame::created() {
    setUp();
}

void PacmanGame::start() {
    if (claimTutorial("PacmanTutorial")) {
        showHelpThen([this] { CloseHelpPanel(); });
    } else {
        run(buildStage());
    }
}

void PacmanGame::CloseHelpPanel() {
    run(buildStage());
}

Sequence PacmanGame::buildStage() {
    // Stages count from 1, the list from 0.
    stage = instantiate<PacmanStage>(stages[StageIndex - 1], this);
    stage->setName("Stage");
    logging::debug("StageIndex {}", StageIndex);
    maxMeats = stage->maxMeat;
    startTimer();

    co_await seconds(kSecondsBeforeDino);
    audioSource->playOneShot("pacman/dino-show");
    // Subscribed before the player is activated, so that no hit or meat goes uncounted.
    player->OnEnemyHit.subscribe(this, &PacmanGame::LoseLife);
    player->OnMeatEat.subscribe(this, &PacmanGame::MeatEat);
    player->ActivatePlayer(*stage->playerTile);
}

void PacmanGame::update() {
    for (const Vec2 stroke : strokes_.read()) checkSwipe(stroke);
}

void PacmanGame::checkSwipe(Vec2 stroke) {
    if (const auto direction = swipeDirection(stroke, SWIPE_THRESHOLD)) {
        player->SetDirection(*direction);
    } else {
        logging::debug("No Swipe!");
    }
}

void PacmanGame::MeatEat() {
    ++meatCompleted;
    // The float factor keeps the division from being whole: 3 of 10 gives 0.3, not 0.
    ProgressBar->setProgress(1.0f * meatCompleted / maxMeats);
    if (meatCompleted < maxMeats) {
        after(kSecondsBeforeNewMeat, [this] { stage->NewMeat(); });
    } else if (decide(Outcome::Won)) {
        run(win());
    }
}

void PacmanGame::LoseLife() {
    showLives(--lives);
    // With two lives, the first hit shows 1 and the second shows 0 and asks for the failure.
    if (lives == 0 && decide(Outcome::Failed)) run(fail());
}

Sequence PacmanGame::win() {
    // Retired before the pause, not after it; the win panel follows six seconds later.
    player->retire();
    co_await seconds(kSecondsBeforeEnd);
    FXGameEnd->setActive(true);
    audioSource->playOneShot("sfx/win");
    player->run(player->PlayerCelebrate());
    reportWin();
    co_await seconds(kCelebrationSeconds);
    showWinPanel(3);
}

Sequence PacmanGame::fail() {
    noteOutcome();
    co_await seconds(kSecondsBeforeEnd);
    audioSource->playOneShot("sfx/lose");
    showFailPanel();
}

}  // namespace playnest::pacman
