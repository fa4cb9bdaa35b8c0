#pragma once

#include "engine/Engine.h"
#include "kit/scenery/Scenery.h"

namespace playnest::goat_runner {

inline constexpr int kWaterOrder = kSkyOrder;
inline constexpr int kShoreOrder = kGroundOrder;
inline constexpr int kBankOrder = kMiddleOrder;
inline constexpr int kTurfOrder = -50;
inline constexpr int kTreeOrder = -30;
inline constexpr int kPieceOrder = -20;
inline constexpr int kRunnerOrder = 10;
inline constexpr int kFrontOrder = 50;

/// Builds a stage, from its start line to its finish, out of the text of its file.
Template stageTemplate(std::string name, std::string text);

}  // namespace playnest::goat_runner
