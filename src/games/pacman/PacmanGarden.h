#pragma once

#include "engine/Engine.h"
#include "games/pacman/Maze.h"

/// The place: a hedge maze in a garden, and the picture of it on the help panel. Its sprites are drawn at one unit to
/// the tile.
namespace playnest::pacman {

inline constexpr int kFloorOrder = -60;
inline constexpr int kTileOrder = -50;
inline constexpr int kHedgeOrder = -40;
inline constexpr int kThingOrder = 0;
inline constexpr int kEnemyOrder = 10;
inline constexpr int kPlayerOrder = 20;

/// Aims the camera so that the maze is as large as the screen below the top bar allows, and plants the garden round
/// it. `barPixels` is how far down the top bar reaches.
void addGarden(Object& root, const Maze& maze, int stage, float barPixels);

/// Shows how to swipe, what to take and what to avoid.
void drawHelp(Object& picture);

}  // namespace playnest::pacman
