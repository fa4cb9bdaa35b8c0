#pragma once

#include <algorithm>
#include <chrono>

#include "engine/core/Time.h"

namespace playnest {

/// Tells how many frames of logic real time has made due.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
    /// After a longer stall the rest is dropped: the game must not race ahead of the child.
    static constexpr Clock::rep kMaxCatchUp = 4;

    explicit FramePacer(Clock::time_point start) : next_(start) {}

    Clock::time_point nextFrame() const { return next_; }

    int takeDueFrames(Clock::time_point now) {
        if (now < next_) return 0;
        const Clock::rep due = (now - next_) / kFrame + 1;
        next_ += due * kFrame;
        return static_cast<int>(std::min(due, kMaxCatchUp));
    }

private:
    Clock::time_point next_;
};

}  // namespace playnest
