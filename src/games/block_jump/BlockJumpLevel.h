#pragma once

#include "engine/Engine.h"

namespace playnest::block_jump {

inline constexpr float kBlockSize = 0.62f;
/// The top of the floor is at height 0, and the view never goes lower than this.
inline constexpr float kStageBottom = -2.5f;
inline constexpr int kPlayerOrder = 50;
/// Floors lie six blocks apart, steps between them: the camera frames a storey at a time.
inline constexpr int kStoreyRows = 6;
inline constexpr float kStoreyHeight = kStoreyRows * kBlockSize;

/// Builds a BlockJumpStage from a grid, one character to a block, whose last row is the floor. Lines that begin with
/// ';' are comments.
///
///     # block      < > arrow blocks     = pause block     S start     E end      * speed-up
///     ^ spikes     c cactus             p plant           L R cannon that fires to the left or the right
///     b bat        g ghost              s snail           - the way that one of these three roams, to its right
///     f fence      w flower             . nothing
void buildStage(Object& stage, std::string_view grid);

/// How many floors a grid has, the lowest counted.
int floorCount(std::string_view grid);

}  // namespace playnest::block_jump
