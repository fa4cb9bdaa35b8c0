#pragma once

#include "shell/services/GameSettings.h"

namespace playnest {

/// The care games step through their dinosaurs on one stored counter. Counts a visit, and returns how many came before
/// it: unsigned, so that no stored number can lead outside a list.
inline unsigned takeCareTurn() {
    constexpr const char* kKey = "WashingDinoIndex";
    const auto visits = static_cast<unsigned>(gameSettings().getInt(kKey));
    gameSettings().setInt(kKey, static_cast<int>(visits + 1));
    return visits;
}

}  // namespace playnest
