/*
 * Runs coroutines as timed sequences that belong to a component. `launch` puts a state into the
 * shared list and runs it at once to its first wait; after that, phases::sequences resumes it
 * whenever its wait is over. A co_await reaches the state through the promise and either sets a
 * wait or pushes an inner sequence. Stopping sets a flag, and the frames go when the list is
 * swept.
 */
#include "engine/motion/Sequence.h"

#include <optional>

#include "engine/Phases.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace playnest {

/// A sequence under way. Stopping only marks it: its frames are freed by the sweep, when none of them is running.
struct SequenceState {
    // `launch` fills the first three members by position, so their order matters.
    Ref<Component> owner;
    std::string name;
    bool needsActiveOwner = true;
    /// The sequence that was started, then those that it is waiting for.
    std::vector<Sequence> calls;
    bool stopped = false;
    bool enteredCall = false;

    std::int64_t waitingSince = 0;
    double due = 0;
    bool unscaled = false;
    std::optional<Tween> awaitedTween;

    bool running() const { return !stopped && owner; }

    void enter(Sequence&& sequence) {
        // Must come before the first resume, since co_await uses this pointer. A sequence starts
        // suspended, which leaves time for it.
        sequence.frame_.promise().state = this;
        calls.push_back(std::move(sequence));
        enteredCall = true;
    }

    void waitFor(Wait wait) {
        waitingSince = frameCount();
        // Set before `due`, because `now` picks its clock by it.
        unscaled = wait.unscaled;
        due = now() + wait.seconds - phases::kClockTolerance;
        // A tween left from an earlier wait would otherwise decide when this one ends.
        awaitedTween.reset();
    }

    double now() const { return unscaled ? unscaledClock() : gameClock(); }

    bool waitIsOver() const {
        if (awaitedTween) return awaitedTween->completed();
        // Even a wait of zero lasts until a later frame, and one in game time also until time
        // moves: `seconds(0)` holds at time scale 0, where `nextFrame` goes on.
        return frameCount() > waitingSince && (unscaled || deltaTime() > 0) && now() >= due;
    }

    /// Runs on to the next wait, into and out of inner sequences.
    void proceed() {
        while (running()) {
            enteredCall = false;
            // Copied out, because an inner sequence may make `calls` grow while this frame runs.
            const Sequence::Frame frame = calls.back().frame_;
            frame.resume();
            if (enteredCall) continue;
            if (!frame.done()) return;
            // Frees the finished frame. The one below it is resumed in the next turn of the loop,
            // within the same frame of the game.
            calls.pop_back();
            if (calls.empty()) stopped = true;
        }
    }
};

namespace {

std::vector<std::shared_ptr<SequenceState>> allSequences;

SequenceHandle launch(Component& owner, std::string_view name, bool needsActiveOwner, Sequence sequence) {
    // The sequence is destroyed without having run, and the caller gets an empty handle.
    if (needsActiveOwner && !owner.active()) return {};
    // A copy of the pointer, not a reference into the list, which may grow while the sequence
    // runs.
    const auto state =
        allSequences.emplace_back(std::make_shared<SequenceState>(owner, std::string(name), needsActiveOwner));
    state->enter(std::move(sequence));
    state->proceed();
    return SequenceHandle(state);
}

template <class Test>
void stopWhere(Test test) {
    for (const auto& state : allSequences) {
        // `running` comes first, so the tests may use the owner without checking it.
        if (state->running() && test(*state)) state->stopped = true;
    }
}

Sequence callLater(float delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

}  // namespace

std::suspend_always Sequence::promise_type::await_transform(Wait wait) {
    state->waitFor(wait);
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(const Tween& tween) {
    state->awaitedTween = tween;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Sequence&& inner) {
    state->enter(std::move(inner));
    return {};
}

void SequenceHandle::stop() const {
    if (const auto state = state_.lock()) state->stopped = true;
}

bool SequenceHandle::running() const {
    const auto state = state_.lock();
    return state && state->running();
}

SequenceHandle Component::run(Sequence sequence) {
    return run({}, std::move(sequence));
}

SequenceHandle Component::run(std::string_view name, Sequence sequence) {
    return launch(*this, name, true, std::move(sequence));
}

SequenceHandle Component::restart(std::string_view name, Sequence sequence) {
    // The new sequence is not in the list yet, so this stops only its predecessors.
    stop(name);
    return run(name, std::move(sequence));
}

SequenceHandle Component::after(float seconds, std::function<void()> call, std::string_view name) {
    // A delayed call may start and go on while its owner is inactive, but ends if the owner is
    // destroyed.
    return launch(*this, name, false, callLater(seconds, std::move(call)));
}

void Component::stop(std::string_view name) {
    stopWhere([&](const SequenceState& state) { return state.owner == this && state.name == name; });
}

void Component::stopAll() {
    stopWhere([&](const SequenceState& state) { return state.owner == this; });
}

void phases::stopSequencesOfInactiveObjects() {
    stopWhere([](const SequenceState& state) { return state.needsActiveOwner && !state.owner->active(); });
}

void phases::sequences() {
    // The count is fixed beforehand: a sequence launched during the loop has already run to its
    // first wait.
    for (std::size_t i = 0, count = allSequences.size(); i < count; ++i) {
        SequenceState& state = *allSequences[i];
        if (state.running() && state.waitIsOver()) state.proceed();
    }
    sweepSequences();
}

// Must not be called from inside a sequence, as it destroys the frames of stopped ones.
void phases::sweepSequences() {
    std::erase_if(allSequences, [](const auto& state) { return !state->running(); });
}

}  // namespace playnest
