#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace playnest {

/// Calls each game's registerGame(). The build writes it from src/games/games.txt.
void registerGames();

/// Finds the baked assets beside the program, or where they are installed. Throws std::runtime_error if there are none.
void findAssets();

/// The running app, without a window: what the program and the harness share. There is one at a time.
class App {
public:
    struct Options {
        /// The screen's height divided by its width.
        float shape = 16.0f / 9;
        std::uint64_t seed = 0;
        /// An empty `configFile` means the shipped one.
        platform::Options platform;
    };

    /// Opens the landing screen. Call findAssets() first.
    explicit App(Options options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Closes the scene and saves the settings.
    ~App();

    /// One frame of logic.
    void frame();
    /// Losing focus runs one last frame and saves, since an app in the background may never run again.
    void setFocus(bool hasFocus);
};

}  // namespace playnest
