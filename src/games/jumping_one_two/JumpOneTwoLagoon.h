#pragma once

#include "engine/Engine.h"

namespace playnest::jumping_one_two {

/// The near water hides the feet of the floats, and a dinosaur that has fallen in.
inline constexpr int kWaterOrder = 10;
/// In front of all that lies under water.
inline constexpr int kSharkOrder = 30;

/// The sky, the far coast, and the water cut open down to its bed. The floats' tops are at height 0.
void addLagoon(Object& root);
/// A sandbank with palms, behind the floats.
Object& addSandbank(Object& parent, Vec2 at);

}  // namespace playnest::jumping_one_two
