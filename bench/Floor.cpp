// The floor that the app is measured against: a bare SDL window with a renderer, which draws a frame and waits. With
// "--frames N" it clears and shows N frames at 60 a second instead, and prints what one cost of the processor's time.

#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double busySeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// As the app's window draws: a frame a sixtieth of a second, waited for before the next.
void redraw(SDL_Renderer* renderer, int frames) {
    constexpr Uint32 kFrameMs = 1000 / 60;
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    const double before = busySeconds();
    for (int i = 0; i < frames; ++i) {
        const Uint32 start = SDL_GetTicks();
        SDL_SetRenderDrawColor(renderer, 59, 42, static_cast<Uint8>(i), 255);
        SDL_RenderClear(renderer);
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        SDL_RenderPresent(renderer);
        const Uint32 spent = SDL_GetTicks() - start;
        if (spent < kFrameMs) SDL_Delay(kFrameMs - spent);
    }
    std::printf("{\"cpu\": %f}\n", 1000 * (busySeconds() - before) / frames);
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) {
        redraw(renderer, std::atoi(argv[2]));
        SDL_Quit();
        return 0;
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Log("first frame drawn");
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
