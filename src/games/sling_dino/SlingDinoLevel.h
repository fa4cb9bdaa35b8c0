#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace playnest::sling_dino {

/// @name Drawing orders of a stage
inline constexpr int kRailOrder = -20;
inline constexpr int kRopeOrder = -5;
inline constexpr int kPlatformOrder = 10;
inline constexpr int kArmOrder = 11;
inline constexpr int kPawOrder = 12;
inline constexpr int kObstacleOrder = 20;
inline constexpr int kDinoOrder = 30;
inline constexpr int kFireOrder = 40;

/// Fills a stage from a level's text: one thing a line, at its place in the world. See the levels' files.
void buildStage(Object& stage, std::string_view text);

}  // namespace playnest::sling_dino
