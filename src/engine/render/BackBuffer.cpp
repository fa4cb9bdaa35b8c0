#include "engine/render/BackBuffer.h"

#include <SDL.h>

#include <cstring>

namespace playnest {
namespace {

// From EGL's headers, which not every build has.
constexpr int kEglExtensions = 0x3055;
constexpr int kEglDraw = 0x3059;
constexpr int kEglBufferAge = 0x313D;

}  // namespace

BackBuffer::BackBuffer() {
    const char* driver = SDL_GetCurrentVideoDriver();
    single_ = driver && std::strcmp(driver, "offscreen") == 0;
    if (single_) return;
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
