#include "engine/render/BackBuffer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace playnest {
namespace {

// From EGL's headers, which not every build has.
constexpr int kEglExtensions = 0x3055;
constexpr int kEglDraw = 0x3059;
constexpr int kEglBufferAge = 0x313D;

/// Whether SDL makes the window's OpenGL context through EGL. Only then may EGL's functions be asked for: elsewhere
/// the lookup can hand back something that is not the function at all, as GLX's does.
bool drawsThroughEgl(const char* driver) {
    constexpr std::array kEglDrivers{"wayland", "kmsdrm", "android"};
    if (std::strcmp(driver, "x11") == 0) return SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
    return std::ranges::any_of(kEglDrivers, [&](const char* name) { return std::strcmp(driver, name) == 0; });
}

}  // namespace

BackBuffer::BackBuffer() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return;
    single_ = std::strcmp(driver, "offscreen") == 0;
    if (single_ || !drawsThroughEgl(driver)) return;
    // Where the context is EGL's and it tells buffers' ages, they are asked for; elsewhere frames are drawn whole.
    using QueryString = const char* (*)(void* display, int name);
    const auto queryString = reinterpret_cast<QueryString>(SDL_GL_GetProcAddress("eglQueryString"));
    currentDisplay_ = reinterpret_cast<Current>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
    currentSurface_ = reinterpret_cast<CurrentSurface>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
    querySurface_ = reinterpret_cast<Query>(SDL_GL_GetProcAddress("eglQuerySurface"));
    void* display = currentDisplay_ ? currentDisplay_() : nullptr;
    const char* extensions = queryString && display ? queryString(display, kEglExtensions) : nullptr;
    if (!extensions || !std::strstr(extensions, "EGL_EXT_buffer_age") || !currentSurface_) querySurface_ = nullptr;
}

int BackBuffer::age() const {
    if (single_) return 1;
    if (!querySurface_) return 0;
    int age = 0;
    void* display = currentDisplay_();
    void* surface = currentSurface_(kEglDraw);
    if (!display || !surface || !querySurface_(display, surface, kEglBufferAge, &age)) return 0;
    return age;
}

}  // namespace playnest
