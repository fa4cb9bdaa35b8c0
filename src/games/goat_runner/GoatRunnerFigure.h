#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::goat_runner {

/// How a runner looks: it faces the child before and after the run, and in between is seen from above and behind.
/// Its origin is between its feet.
class RunnerFigure : public Component {
public:
    /// Knows "OnStart", "GoatRunWin" and "GoatRunFailedGround".
    Ref<Animator> animator;
    Ref<Dino> front;
    /// Moves the head that is seen from behind.
    Ref<Animator> head;
    Ref<Object> back;
    Ref<AudioSource> audioSource;

    void greet() { front->play(DinoClip::Wave); }
    void turnAway();
    void faceChild(DinoClip clip);
    void munch();
    /// `side` is -1 for left and 1 for right.
    void hop(float side, float seconds);
    void leap(float riseSeconds, float fallSeconds);
    void land();
    void bump();

private:
    int bites_ = 0;
};

/// For a violet Trike or an orange Crested, whose heads are drawn from behind.
RunnerFigure& addRunnerFigure(Object& parent, Species species, Color skin);

}  // namespace playnest::goat_runner
