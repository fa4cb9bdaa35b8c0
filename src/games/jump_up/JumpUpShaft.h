#pragma once

#include "engine/Engine.h"

namespace playnest::jump_up {

/// @name Drawing orders, from the back
inline constexpr int kLedgeOrder = 0;
inline constexpr int kGhostOrder = 5;
inline constexpr int kWallOrder = 8;
inline constexpr int kDinoOrder = 10;
inline constexpr int kBatOrder = 20;
inline constexpr int kPoolOrder = 30;

/// Adds the cave: a pool below the first ledge, two walls, and a sunny meadow at the height `top`.
void addShaft(Object& root, float top);

}  // namespace playnest::jump_up
