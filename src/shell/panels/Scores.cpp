/*
 * Turns times and counts into text, builds the settings keys for bests and stars, and reads a
 * stored best defensively.
 */
#include "shell/panels/Scores.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/Settings.h"

namespace playnest {
namespace {

constexpr int kMostSeconds = 99;

}  // namespace

std::string toTimeFormat(float duration) {
    // A damaged setting can hold any float, and not every float fits an int.
    duration = duration > 0 ? std::min(duration, kMostSeconds + 1.0f) : 0;
    const int whole = std::min(static_cast<int>(duration), kMostSeconds);
    // Digits are cut off, not rounded: 7.256 gives 7 and 25. A capped input of 100 gives 99 and
    // 100 hundredths, which the next check turns into "99:99".
    const int hundredths = static_cast<int>((duration - static_cast<float>(whole)) * 100);
    if (whole == kMostSeconds && hundredths >= 10) return "99:99";
    return fmt::format("{}:{:02}", whole, hundredths);
}

std::string toCountFormat(float count) {
    return fmt::format("{}", count);
}

// The result names stored data, so another format would lose sight of bests already saved.
std::string bestScoreKey(std::string_view game, std::string_view level) {
    return fmt::format("{}_BestScore{}", game, level);
}

float readBest(const std::string& key) {
    const float best = platform::settings().getFloat(key);
    return std::isfinite(best) && best > 0 ? best : 0;
}

std::string starsKey(std::string_view game, int level) {
    return fmt::format("{}_{}_Stars", game, level);
}

}  // namespace playnest
