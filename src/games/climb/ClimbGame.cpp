/*
 * Runs a round of the climb from the tutorial or the countdown to the closing panel. The
 * countdown's end calls ActivateGame, which hooks up the dinosaur's events, launches the enemy
 * sequence and sets the dinosaur going. From then on those events drive the round, while update()
 * turns the dinosaur's height into the level number that the enemy sequence reads at each turn.
 * The flag enemiesHalted_ links lost lives and the pause screen to that sequence.
 */
#include "games/climb/ClimbGame.h"

namespace playnest::climb {
namespace {

/// A stretch of the pole: the two templates that take turns on it, and the seconds between them.
struct Band {
    // Indices into ClimbGame::enemyPrefabs.
    std::array<int, 2> templates;
    float minEnemyTime, maxEnemyTime;
};
constexpr Band kBands[] = {{{0, 1}, 6, 9}, {{0, 1}, 6, 9}, {{0, 2}, 4, 8}};
constexpr float kSecondBandY = 30;
constexpr float kThirdBandY = 70.75f;
constexpr Range kFirstWait{4, 6};
constexpr float kSpawnDepth = 4.5f;

constexpr float kWinPanelDelay = 4;
constexpr float kFailPanelDelay = 1;

}  // namespace

void ClimbGame::start() {
    setUp();
    if (claimTutorial("ClimbTutorial")) {
        ShowHelpPanel();
    } else {
        run(starGame());
    }
}

void ClimbGame::update() {
    ProgressBar->setProgress(dino->y() / ClimbDino::kFinishY);
    // A limit belongs to the band above it: y = 30 gives 2 and y = 70.75 gives 3. The result must
    // stay within 1 to 3, since it indexes kBands and enemyRangeIndex.
    levelNum = dino->y() < kSecondBandY ? 1 : dino->y() < kThirdBandY ? 2 : 3;
}

void ClimbGame::ShowHelpPanel() {
    showHelpThen([this] { CloseHelpPanel(); });
}

void ClimbGame::CloseHelpPanel() {
    run(starGame());
}

Sequence ClimbGame::starGame() {
    co_await seconds(0.1f);
    CountDown->onCountdownComplete.subscribe(this, &ClimbGame::ActivateGame);
    CountDown->startCountdown(1.5f);
}

void ClimbGame::ActivateGame() {
    dino->OnLivesLost.subscribe(this, &ClimbGame::GameLost);
    dino->OnLiveLost.subscribe(this, &ClimbGame::LiveLost);
    dino->OnPauseEnd.subscribe(this, &ClimbGame::ResumeEnemies);
    dino->OnGameCompleted.subscribe(this, &ClimbGame::GameCompleted);
    dino->OnDinoFinished.subscribe(this, &ClimbGame::DinoFinished);
    run(WaitBeforeStartEnemies());
    dino->run(dino->WaitBeforeStartMoving(0.5f));
    audioSource->play();
}

Sequence ClimbGame::WaitBeforeStartEnemies() {
    float enemyTimeInterval = rng::real(kFirstWait.low, kFirstWait.high);
    do {
        co_await seconds(enemyTimeInterval);
        const Band& band = kBands[levelNum - 1];
        int& turn = enemyRangeIndex[levelNum - 1];
        // The exchange hands back the old turn and stores the other one, so the third band starts
        // with template 0, then takes 2, then 0 again.
        const int index = band.templates[std::exchange(turn, 1 - turn)];
        // A halt skips the spawn and keeps the last wait, so the loop looks again after the same
        // number of seconds.
        if (!enemiesHalted_) {
            spawnEnemy(index);
            enemyTimeInterval = rng::real(band.minEnemyTime, band.maxEnemyTime);
        }
        logging::debug("-------------- {}finisged {}", enemyTimeInterval, isOver());
    } while (!isOver());
}

ClimbEnemy& ClimbGame::spawnEnemy(int index) {
    auto& enemy = instantiate<ClimbEnemy>(enemyPrefabs[index], EnemyPlaceholder);
    enemy.SetYPosition(dino->y() - kSpawnDepth);
    enemy.onBottomCollided.subscribe(this, &ClimbGame::DinoDown);
    allEnemies.push_back(enemy);
    return enemy;
}

void ClimbGame::PauseEnemies() {
    enemiesHalted_ = true;
    for (const auto& enemy : allEnemies) {
        if (enemy) enemy->PauseEnemy();
    }
}

void ClimbGame::ResumeEnemies() {
    enemiesHalted_ = false;
    for (const auto& enemy : allEnemies) {
        if (enemy) enemy->ResumeEnemy();
    }
}

void ClimbGame::halt() {
    // Both states are read before PauseEnemies sets enemiesHalted_; read afterwards, the flag
    // would be false every time and resume() would leave the enemies standing. Enemies already
    // halted by a lost life stay halted when the pause ends.
    pauseStoppedEnemies_ = !enemiesHalted_;
    pauseStoppedDino_ = dino->isMoving;
    PauseEnemies();
    dino->StopMoving();
    audioSource->pause();
}

void ClimbGame::resume() {
    if (pauseStoppedDino_) dino->StartMoving();
    if (pauseStoppedEnemies_) ResumeEnemies();
    audioSource->resume();
}

void ClimbGame::DinoDown() {
    if (dino->awaitsKick) dino->MoveDown(true);
}

void ClimbGame::LiveLost() {
    --lives;
    PauseEnemies();
}

void ClimbGame::DinoFinished() {
    if (decide(Outcome::Won)) audioSource->stopPlaying();
}

void ClimbGame::GameCompleted() {
    pauseActive = false;
    PauseEnemies();
    FXGameEnd->setActive(true);
    run(ShowEndPanel());
}

void ClimbGame::GameLost() {
    if (!decide(Outcome::Failed)) return;
    audioSource->stopPlaying();
    run(ShowEndPanel());
}

Sequence ClimbGame::ShowEndPanel() {
    if (hasFailed()) co_return co_await closeLost(kFailPanelDelay);
    // The count starts at 2, so a single bump leaves 1 and earns two stars.
    co_await closeWon({.stars = lives == 1 ? 2 : 3, .beforePanel = kWinPanelDelay});
}

}  // namespace playnest::climb
