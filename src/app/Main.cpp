#include <random>
#include <stdexcept>

#include "app/App.h"
#include "app/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    using namespace playnest;
    const Arguments arguments = parseArguments(Program::App, argc, argv);
    if (arguments.exitCode) return *arguments.exitCode;
    logging::setVerbose(arguments.verbose);

    // Only the start is guarded: a later exception must reach the crash report.
    const std::filesystem::path dataDir =
        arguments.dataDir.empty() ? platform::defaultDataDir() : std::filesystem::path(arguments.dataDir);
    std::optional<Window> window;
    try {
        platform::claimDataFolder(dataDir);
        findAssets();
        window.emplace(Window::Options{.size = arguments.size, .fullscreen = arguments.fullscreen});
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "playnest: {}\n", error.what());
        return 1;
    }

    window->onFirstFrame = audio::openDevice;
    App app({.shape = window->shape(), .seed = std::random_device()(), .platform = {.dataDir = dataDir}});
    window->run(app);
}
