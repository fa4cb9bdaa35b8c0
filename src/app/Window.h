#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/Arguments.h"
#include "engine/render/Renderer.h"

union SDL_Event;

namespace playnest {

class App;

/// The app's window: it shows the scene and passes on touches, the mouse, the back key and the focus.
class Window {
public:
    struct Options {
        /// Without one, a portrait that fits the desktop.
        std::optional<WindowSize> size;
        bool fullscreen = false;
        /// Draws into memory, and needs no display.
        bool offscreen = false;
        /// Told the shape once the window is open, before its renderer opens, which takes a long part of a launch:
        /// what starts here on another thread is done meanwhile.
        std::function<void(float shape)> onShapeKnown = [](float) {};
    };

    /// Throws std::runtime_error, with one clear line, if there is no display or it cannot draw.
    explicit Window(const Options& options);

    /// The shape that the game's screen should have.
    float shape() const { return size_.shape(); }
    Renderer& renderer() { return renderer_; }

    /// Runs the app in real time until the window is closed, the process is asked to end, or the time is up.
    void run(App& app, std::optional<std::chrono::duration<double>> limit = {});
    /// Returns false if the app should quit.
    void finishStarting();
    bool handleEvents(App& app);

    /// For what the first picture need not wait for.
    std::function<void()> onFirstFrame = [] {};

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// Draws the frame if it differs from the last one drawn.
    void showChanges();
    void handleMouse(const SDL_Event& event);
    void handleTouch(const SDL_Event& event);

    Video video_;
    WindowSize size_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    Renderer renderer_;
    /// The system's names for the fingers that are down, by our own small numbers.
    std::vector<std::optional<std::int64_t>> fingers_;
    /// Whether an event has come since the screen was last looked at, and for how many frames it has not changed.
    bool sawInput_ = false;
    int unchangedFrames_ = 0;
};

}  // namespace playnest
