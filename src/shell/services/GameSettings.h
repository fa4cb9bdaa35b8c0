#pragma once

#include "platform/Settings.h"

namespace playnest {

/// Where a game keeps what lasts between runs (levels reached, stars, its switches): the app's settings, which games
/// reach through the shell.
inline platform::Settings& gameSettings() {
    return platform::settings();
}

}  // namespace playnest
