#pragma once

namespace playnest {

/// The scene that the app starts on.
inline constexpr auto kLandingScene = "Landing";

/// Adds the shell's scenes, with the main menu as the fallback for a name that no scene has.
void registerShell();

}  // namespace playnest
