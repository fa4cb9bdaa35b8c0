#include "engine/core/Time.h"

#include "engine/Phases.h"

namespace playnest {
namespace {

int scale = 1;
Ref<const Referable> heldBy;
float delta = 0;
std::int64_t frames = 0;
std::int64_t gameFrames = 0;

/// Time stopped during a frame stops for the rest of it too: what a pause button stops does not run once more.
void stopFrameIfTimeStopped() {
    if (!heldBy && scale != 0) return;
    delta = 0;
}

}  // namespace

int timeScale() {
    return heldBy ? 0 : scale;
}

void setTimeScale(int value) {
    scale = value != 0;
    stopFrameIfTimeStopped();
}

void holdTime(Ref<const Referable> holder) {
    heldBy = std::move(holder);
    stopFrameIfTimeStopped();
}

float deltaTime() {
    return delta;
}

double gameClock() {
    return static_cast<double>(gameFrames) / kFramesPerSecond;
}

double unscaledClock() {
    return static_cast<double>(frames) / kFramesPerSecond;
}

std::int64_t frameCount() {
    return frames;
}

void phases::beginFrame() {
    ++frames;
}

void phases::advanceGameClock() {
    gameFrames += timeScale();
    delta = timeScale() * kFrameSeconds;
}

}  // namespace playnest
