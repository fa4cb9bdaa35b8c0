#pragma once

#include "platform/Config.h"
#include "platform/Settings.h"

namespace playnest {

/// Where a game keeps what lasts between runs (levels reached, stars, its switches): the app's settings, which games
/// reach through the shell.
inline platform::Settings& gameSettings() {
    return platform::settings();
}

/// The salt and password with which a game scrambles the switches that it stores, as this build's configuration gives
/// them.
inline const platform::SwitchScramble& switchScramble() {
    return platform::config().switchScramble;
}

}  // namespace playnest
