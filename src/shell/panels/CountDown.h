#pragma once

#include "engine/Engine.h"

namespace playnest {

/// Three, two, one, go. It runs on game time, so a pause halts it.
class UICountDown : public Component {
public:
    Ref<Object> the3, the2, the1, theStart;
    Ref<AudioSource> audioSource;
    Event<> onCountdownComplete;

    /// The count begins after `delay` seconds and is complete 3.4 seconds later.
    void startCountdown(float delay);

private:
    Sequence count(float delay);
};

/// Adds "CountDown" in the middle of the canvas. It is active, but shows nothing until it is started.
UICountDown& addCountDown(Object& canvas);

}  // namespace playnest
