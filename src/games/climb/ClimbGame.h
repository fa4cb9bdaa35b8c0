#pragma once

#include "games/climb/ClimbDino.h"
#include "games/climb/ClimbEnemy.h"
#include "shell/frame/GameFrame.h"

namespace playnest::climb {

/// A dinosaur climbs a giant palm, and the child sends it from side to side: round the branches above, and out of the
/// way of the creatures below. The nest at the top wins; a second fall loses.
class ClimbGame : public GameFrame {
public:
    Ref<ClimbDino> dino;
    Ref<Object> EnemyPlaceholder;
    std::array<Template, 3> enemyPrefabs;
    /// In the order of their coming. Those that are gone stay as empty entries.
    std::vector<Ref<ClimbEnemy>> allEnemies;
    /// Decides the stars. Unlike the dinosaur's own lives, it falls only at an obstacle.
    int lives = 2;
    /// From 1 to 3, by the dinosaur's height.
    int levelNum = 1;

    void start() override;
    void update() override;

    void MoveDinoLeft() { dino->MoveLeft(); }
    void MoveDinoRight() { dino->MoveRight(); }
    /// Sends one of `enemyPrefabs` up the pole from below the dinosaur.
    ClimbEnemy& spawnEnemy(int index);

private:
    void ShowHelpPanel();
    void CloseHelpPanel();
    Sequence starGame();
    void ActivateGame();

    Sequence WaitBeforeStartEnemies();
    void PauseEnemies();
    void ResumeEnemies();
    void halt() override;
    void resume() override;

    void DinoDown();
    void LiveLost();
    void DinoFinished();
    void GameCompleted();
    void GameLost();
    Sequence ShowEndPanel();

    /// For each height band, which of its two templates comes next.
    std::array<int, 3> enemyRangeIndex{};
    bool enemiesHalted_ = false;
    /// What a pause has stopped, and so what "Play" sets going again.
    bool pauseStoppedDino_ = false;
    bool pauseStoppedEnemies_ = false;
};

}  // namespace playnest::climb
