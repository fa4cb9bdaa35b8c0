#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace playnest::fly_up {

/// Across a stage's columns, which are half a unit apart, and up its rows, one unit each.
inline constexpr float kColumnWidth = 0.5f;
inline constexpr float kRowHeight = 1;
/// The first row lies this far above the craft's start.
inline constexpr float kFirstRow = 4;
inline constexpr int kMiddleColumn = 4;

/// @name Drawing orders of the stage
inline constexpr int kCloudOrder = -50;
inline constexpr int kPipeOrder = -10;
inline constexpr int kRailOrder = -5;
inline constexpr int kPieceOrder = 10;
inline constexpr int kCraftOrder = 30;
inline constexpr int kBlastOrder = 40;

/// Fills a stage from a level's text: a grid of signs, the last line lowest. See the levels' files for the signs.
void buildStage(Object& stage, std::string_view text);

}  // namespace playnest::fly_up
