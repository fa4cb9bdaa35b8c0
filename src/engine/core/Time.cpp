#include "engine/core/Time.h"

#include "engine/Phases.h"

namespace playnest {
namespace {

int scale = 1;
float delta = 0;
std::int64_t frames = 0;
std::int64_t gameFrames = 0;

}  // namespace

int timeScale() {
    return scale;
}

void setTimeScale(int value) {
    scale = value != 0;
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
    gameFrames += scale;
    delta = scale * kFrameSeconds;
}

}  // namespace playnest
