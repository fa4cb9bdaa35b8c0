#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace playnest::pacman {

/// From one tile to the next, in world units.
inline constexpr float kBlockSize = 0.375f;
inline constexpr int kStageCount = 15;

/// What a tile holds when its stage begins.
enum class Content { None, Enemy, Bomb, BombObstacle, Shild, Rock, Meat, Player };

struct TileMarks {
    Content content = Content::None;
    /// Which of the stage's wanderers, from 1.
    int enemyType = 1;
    int meatOrder = 0;
    float timeToShow = 5;
    /// How long the content lasts once it is live; 0 for ever.
    float timeToHide = 0;
};

/// A stage as its file draws it; assets/games/pacman/levels/01.txt explains the signs.
struct Maze {
    /// From the top. A cell without marks is hedge.
    std::vector<std::vector<std::optional<TileMarks>>> cells;

    int rows() const { return static_cast<int>(cells.size()); }
    int columns() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
    /// False outside the maze.
    bool isHedge(int column, int row) const;
    /// In tiles from the middle of the maze, y up.
    Vec2 offsetOf(float column, float row) const {
        return {column - (columns() - 1) / 2.0f, (rows() - 1) / 2.0f - row};
    }
};

/// Logs an error for whatever it cannot understand.
Maze parseMaze(std::string_view text);
Maze loadMaze(int stage);

}  // namespace playnest::pacman
