#pragma once

#include "engine/Engine.h"

namespace playnest::space_man {

/// Where the dinosaur waits on its launch rock, below the planets.
inline constexpr Vec2 kStartPoint{0, 2.5f};

/// Builds a stage from its text, which stages/1.txt explains: planets, lasers and saucers, from the launch rock up.
/// Returns the height of the highest planet.
float buildStage(Object& stage, std::string_view text);

}  // namespace playnest::space_man
