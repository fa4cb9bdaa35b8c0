#pragma once

#include "engine/Engine.h"
#include "kit/play/Side.h"

/// What stands and flies in the shaft.
namespace playnest::jump_up {

inline Side sideOf(float x) {
    return x < 0 ? Side::Left : Side::Right;
}
/// The direction along x from that wall to the middle of the shaft. Everything is drawn as on the left wall, so this
/// is also the scale that turns it to face the middle.
inline float inward(Side side) {
    return -signOf(side);
}

/// How long a crumbling ledge holds.
inline constexpr float kCrumbleSeconds = 3;

/// A ledge of any kind. Its object's name says which.
class JumpUpPllatform : public Component {
public:
    Ref<Sprite> graphic;
    Ref<Animator> animator;
    Ref<Object> groundEffect;
    /// Only on a trampoline.
    Ref<Object> boing1Effect;
    /// Only on a crumbling ledge.
    Ref<Object> rocksEffect, timer;
    Template endDinoPrefab;
    bool isLast = false;
    bool hasGhost = false;

    /// Half the width of its picture.
    float GetWidth() const { return graphic->size().x / 2; }
    void doGround();
    void doRocks();
    void doBoing();
    void RemoveRocks() { rocksEffect->setActive(false); }
    void SetTimerPosition(float x);
    void ResetTimer();
    void ActivateEndDino(Side side);
    void AnimateEndDino();

private:
    Ref<Object> endDino;
};

/// A decoy, which breaks under the dinosaur.
class JumpUpFakePlatform : public Component {
public:
    Ref<Object> rocks;

    void doRocks();
    void FallDown();
};

/// Flies from wall to wall above a ledge.
class JumpUpBat : public Component {
public:
    Ref<Object> StunEffect;
    /// The wall that it is flying away from.
    Side currentSide = Side::Left;

    void created() override;
    void StartMoving();
    void HitBat();

private:
    void leave(Side side);

    float targetX = 0;
};

/// Haunts a ledge, and now and then slips into the wall for a while.
class JumpUpGhost : public Component {
public:
    Ref<Object> Graphics, HitFX, SmokeFX;

    void SetSide(Side side);
    void start() override { run(haunt()); }
    void DoHit();

private:
    Sequence haunt();

    float initX = 0;
    float moveX = 0;
};

}  // namespace playnest::jump_up
