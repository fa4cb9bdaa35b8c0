#include "app/App.h"

#include <SDL_filesystem.h>

#include <mutex>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Loop.h"
#include "shell/Shell.h"

namespace playnest {
namespace {

constexpr auto kShippedConfig = "/data/shell/services.json";

void registerScenes() {
    registerShell();
    registerGames();
}

}  // namespace

void findAssets() {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path folder = base ? base.get() : "";
    const std::string beside = folder / "assets";
    const std::string installed = (folder / PLAYNEST_INSTALLED_ASSETS).lexically_normal();
    if (assets::setRoot(beside) || assets::setRoot(installed)) return;
    throw std::runtime_error(fmt::format("the pictures and sounds are neither in {} nor in {}", beside, installed));
}

App::App(Options options) {
    if (options.platform.configFile.empty()) options.platform.configFile = assets::root() + kShippedConfig;
    platform::start(options.platform);
    screen::setShape(options.shape);
    rng::seed(options.seed);
    setTimeScale(1);

    static std::once_flag registered;
    std::call_once(registered, registerScenes);
    scenes::load(kLandingScene);
    loop::openPendingScene();
}

App::~App() {
    loop::shutDown();
    platform::stop();
}

void App::frame() {
    platform::poll();
    loop::step();
}

void App::setFocus(bool hasFocus) {
    input::setFocus(hasFocus);
    if (hasFocus) return;
    frame();
    platform::settings().save();
}

}  // namespace playnest
