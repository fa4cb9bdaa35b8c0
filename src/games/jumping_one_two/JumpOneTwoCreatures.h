#pragma once

#include "engine/Engine.h"

namespace playnest::jumping_one_two {

/// Swims to and fro under the course, and now and then leaps out of a gap ahead of the dinosaur.
class JumpOneTwoShark : public Component {
public:
    Ref<Object> Player;
    Ref<AudioSource> audioSource;
    /// A leap stops short of it.
    Ref<Object> topBar;

    void created() override;
    void triggerBegan(Collider& other) override;
    void swimUp(float gapX);

private:
    Sequence doSwim();
    Tween swimTo(float targetX);
    Sequence leap();
    /// How high it may rise and still be seen whole below the top bar.
    float highestLeap() const;

    float initY = 0;
    bool isGoingUp = false;
};

/// Crosses the sky, one way and then the other.
class JumpOneTwoBird : public Component {
public:
    void start() override { run(doMove()); }

private:
    Sequence doMove();
    Tween flyTo(float screenShare);
};

}  // namespace playnest::jumping_one_two
