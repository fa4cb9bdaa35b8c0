#include <future>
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
    // The app needs only the screen's shape, and the window nothing of the app, so the landing screen is built while
    // the window's renderer opens. Neither touches what the other does.
    std::future<std::unique_ptr<App>> starting;
    const auto startApp = [&](float shape) {
        const App::Options options{.shape = shape, .seed = std::random_device()(), .platform = {.dataDir = dataDir}};
        starting = std::async(std::launch::async, [options] { return std::make_unique<App>(options); });
    };
    std::optional<Window> window;
    try {
        platform::claimDataFolder(dataDir);
        findAssets();
        window.emplace(
            Window::Options{.size = arguments.size, .fullscreen = arguments.fullscreen, .onShapeKnown = startApp});
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "playnest: {}\n", error.what());
        return 1;
    }

    window->onFirstFrame = audio::openDevice;
    const std::unique_ptr<App> app = starting.get();
    window->run(*app);
}
