#pragma once

#include "games/pacman/PacmanContents.h"

namespace playnest::pacman {

/// Links the tiles below it, creates what they are marked with, and serves the meats in their order.
class PacmanStage : public Component {
public:
    std::vector<Template> enemyPrefabs;
    Template bombPlayerPrefab, bombObstaclePrefab, shieldObstacle, rockObstacle, meatPrefab;
    int maxMeat = 10;
    /// The meats shown at the start; afterwards the index of the next one.
    int startMeats = 2;
    /// Where the dinosaur begins; known once the stage has started.
    Ref<PacmanTile> playerTile;

    /// Shows the next meat, if one is left.
    void NewMeat();

    void created() override { meatPositions.resize(maxMeat); }
    void start() override;

private:
    void createContent(PacmanTile& tile);
    TimedContent& place(const Template& prefab, std::string name, const PacmanTile& tile);
    void showMeat(Vec2 position);
    Sequence block(Ref<PacmanTile> tile, Ref<PacmanRock> rock);

    std::vector<Vec2> meatPositions;
};

}  // namespace playnest::pacman
