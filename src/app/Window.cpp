#include "app/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <thread>

#include "app/App.h"
#include "app/FramePacer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/scene/Scene.h"

namespace playnest {
namespace {

constexpr auto kTitle = "Playnest";
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr int kMouseFinger = 0;
constexpr int kFirstTouchFinger = 1;

WindowSize sizeForDesktop(bool fullscreen) {
    const WindowSize standard;
    SDL_Rect desktop;
    if ((fullscreen ? SDL_GetDisplayBounds(0, &desktop) : SDL_GetDisplayUsableBounds(0, &desktop)) != 0)
        return standard;
    if (fullscreen && desktop.h > desktop.w) return {desktop.w, desktop.h};
    const float height = kShareOfDesktop * std::min<float>(desktop.h, desktop.w * standard.shape());
    // Whole multiples of 9 by 16, so that the shape is the same on every desktop.
    const int unit = std::max(1, static_cast<int>(height) / 16);
    return {9 * unit, 16 * unit};
}

void setIcon(SDL_Window* window) {
    std::optional<png::Picture> icon = png::read(assets::root() + "/icon.png");
    if (!icon) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->bytes.data(), icon->width, icon->height, 32,
                                                              icon->pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SDL_Window* createWindow(WindowSize size, const Window::Options& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    // Not sooner: loading the graphics driver, as opening the window does, runs slower beside other work.
    options.onShapeKnown(size.shape());
    return window;
}

/// Left to itself, SDL falls back on drivers that show nothing. The user's SDL_VIDEODRIVER still comes first.
void allowOnlyRealDisplays() {
#ifdef __LINUX__
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
#endif
}

bool isBackKey(const SDL_KeyboardEvent& key) {
    return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

/// A new scene is not shown before its first frame has posed it and aimed its camera.
void runFrame(App& app) {
    const int scene = scenes::loadCount();
    app.frame();
    if (scenes::loadCount() != scene) app.frame();
}

}  // namespace

Window::Video::Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL turns SIGTERM and SIGINT into a quit event, which only run() would read.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        allowOnlyRealDisplays();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Options& options)
    : video_(options.offscreen),
      size_(options.size ? *options.size : sizeForDesktop(options.fullscreen)),
      window_(createWindow(size_, options), SDL_DestroyWindow),
      renderer_(window_.get(), !options.offscreen) {}

void Window::run(App& app, std::optional<std::chrono::duration<double>> limit) {
    const auto start = FramePacer::Clock::now();
    const auto timeIsUp = [&] { return limit && FramePacer::Clock::now() - start >= *limit; };
    FramePacer pacer(start);
    for (bool first = true; !timeIsUp() && handleEvents(app); first = false) {
        for (int due = pacer.takeDueFrames(FramePacer::Clock::now()); due > 0; --due) runFrame(app);
        if (!(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) showChanges();
        if (first) finishStarting();
        std::this_thread::sleep_until(pacer.nextFrame());
    }
}

void Window::showChanges() {
    // A screen that has been still for a while is looked at only now and then, unless the child touches it: laying a
    // frame out to compare it costs more than the logic of a still screen.
    constexpr int kStillFrames = 30;
    constexpr int kLookEvery = 8;
    const bool look =
        std::exchange(sawInput_, false) || unchangedFrames_ < kStillFrames || unchangedFrames_ % kLookEvery == 0;
    // A frame that would show what the last one showed is not drawn again.
    if (look && renderer_.drawIfChanged()) {
        renderer_.present();
        unchangedFrames_ = 0;
    } else {
        ++unchangedFrames_;
    }
}

void Window::finishStarting() {
    logging::debug("first frame drawn");
    setIcon(window_.get());
    onFirstFrame();
}

bool Window::handleEvents(App& app) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        sawInput_ = true;
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: handleMouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: handleTouch(event); break;
            case SDL_KEYDOWN:
                if (isBackKey(event.key)) input::pressBack();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.setFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.setFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) renderer_.forgetDrawnFrame();
                break;
        }
    }
    return true;
}

void Window::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        input::fingerMoved(kMouseFinger, renderer_.windowToScreen(Vec2(event.motion.x, event.motion.y)));
    } else if (event.button.button == SDL_BUTTON_LEFT && event.type == SDL_MOUSEBUTTONDOWN) {
        input::fingerDown(kMouseFinger, renderer_.windowToScreen(Vec2(event.button.x, event.button.y)));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        input::fingerUp(kMouseFinger);
    }
}

void Window::handleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A laptop's touchpad reports fingers too, but they are not on the picture.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    auto slot = std::find(fingers_.begin(), fingers_.end(), touch.fingerId);
    if (slot == fingers_.end()) slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    *slot = touch.fingerId;
    const int finger = kFirstTouchFinger + static_cast<int>(slot - fingers_.begin());

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Vec2 pixel = renderer_.windowToScreen(Vec2(touch.x, touch.y) * Vec2(width, height));
    if (event.type == SDL_FINGERDOWN) input::fingerDown(finger, pixel);
    if (event.type == SDL_FINGERMOTION) input::fingerMoved(finger, pixel);
    if (event.type == SDL_FINGERUP) {
        input::fingerUp(finger);
        slot->reset();
    }
}

}  // namespace playnest
