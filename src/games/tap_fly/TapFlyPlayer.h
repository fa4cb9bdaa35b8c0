#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::tap_fly {

/// The dinosaur, which watches the finger and whips its tail at whatever is tapped.
class TapFlyPlayer : public Component {
public:
    static constexpr int kTailRestOrder = -10;
    static constexpr float kTailRestScale = 1.125f;

    Ref<Dino> dino;
    /// The club at the end of the tail; it rides on TailTarget.
    Ref<Sprite> Tail;
    Ref<Object> TailTarget;
    /// The tail itself, as outline and as skin.
    std::vector<Ref<Line>> whip;
    std::vector<DinoFace> MouthSprites;

    void start() override;
    void lateUpdate() override;

    void LookAt(Vec2 screenPoint);
    void HitTail(Vec2 screenPoint);
    void ChangeMouth();

private:
    Sequence startAnimation();
    Sequence resetTail();

    Vec2 initTailPosition{0};
};

/// Rustles the leaves around the dinosaur when the scene's animation says so.
class TapDinoLeaves : public Component {
public:
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;

    void doLeavesShort();
    void doLeavesLong();
};

}  // namespace playnest::tap_fly
