#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace playnest {

/// In pixels.
struct WindowSize {
    int width = 540;
    int height = 960;

    float shape() const { return static_cast<float>(height) / static_cast<float>(width); }
};

/// The command line of the app or of the driver.
struct Arguments {
    std::optional<WindowSize> size;
    std::string dataDir;
    bool fullscreen = false;
    bool verbose = false;
    std::uint64_t seed = 1;
    /// Set if the program has nothing left to do: it has printed its help, its version or what is wrong.
    std::optional<int> exitCode;
};

enum class Program { App, Driver };

Arguments parseArguments(Program program, int argc, const char* const* argv);

}  // namespace playnest
