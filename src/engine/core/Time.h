#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace playnest {

/// Logic runs at this fixed rate, whatever the display does.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// 1 while the game runs, 0 while it stands still.
int timeScale();
void setTimeScale(int scale);
/// Keeps the time scale at 0 for as long as `holder` exists. After that, the scale last set counts again.
void holdTime(Ref<const Referable> holder);
/// The game time of this frame: kFrameSeconds, or 0 if the frame began at time scale 0.
float deltaTime();
/// Seconds of game time since start-up. It stands still at time scale 0.
double gameClock();
/// Seconds since start-up, whatever the time scale.
double unscaledClock();
std::int64_t frameCount();

/// One frame's step of a value that eases towards `target` at `rate` per second.
template <class T>
T approach(const T& value, const T& target, float rate) {
    return blend(value, target, clamp01(rate * deltaTime()));
}

}  // namespace playnest
