#pragma once

#include "engine/Engine.h"

namespace playnest::falling_ninja {

/// From the dinosaur's object down to its feet.
inline constexpr float kFeetDrop = 0.65f;

/// Builds a stage from its text, which stages/1.txt explains, with the ground at height 0. It has the children
/// "PlayerPosition" and "GroundSensor".
void buildStage(Object& stage, std::string_view text);

}  // namespace playnest::falling_ninja
