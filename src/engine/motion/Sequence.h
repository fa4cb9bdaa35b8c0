#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace playnest {

class Tween;
struct SequenceState;

/// What a sequence can wait for. It goes on in a later frame at the earliest.
struct Wait {
    double seconds = 0;
    bool unscaled = false;
};

/// Seconds of game time.
inline Wait seconds(double count) {
    return {count, false};
}

/// Seconds that also pass at time scale 0.
inline Wait unscaledSeconds(double count) {
    return {count, true};
}

/// The next frame, also at time scale 0.
inline Wait nextFrame() {
    return {0, true};
}

/// A timed sequence, written as a coroutine and started with Component::run. It may `co_await` a Wait, a Tween (to its
/// completion; for ever if it is killed) or another Sequence.
///
/// Write it as a function or a method that takes its arguments by value: a lambda's captures and a reference
/// argument do not outlive the first wait. Hold objects as Refs across a wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        SequenceState* state = nullptr;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(const Tween& tween);
        std::suspend_always await_transform(Sequence&& inner);
    };

    Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (frame_) frame_.destroy();
    }

private:
    friend struct SequenceState;
    explicit Sequence(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// Refers to a running sequence or a delayed call.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}

    /// A sequence that stops itself runs on to its next wait.
    void stop() const;
    bool running() const;

private:
    std::weak_ptr<SequenceState> state_;
};

}  // namespace playnest
