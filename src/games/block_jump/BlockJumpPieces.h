#pragma once

#include "engine/Engine.h"

namespace playnest::block_jump {

/// The root of a level. The camera's limits come from the positions of its walls.
class BlockJumpStage : public Component {
public:
    Ref<Object> LeftWall, RightWall, BottomWall;
    /// May be empty.
    Ref<Object> PlayerStart;
};

class BlockJumpCanonBall : public Component {
public:
    Ref<Object> ExplosionFX;

    void DoHit();
};

/// Fires a ball the way it faces, again and again.
class BlockJumpCanon : public Component {
public:
    static constexpr float kFuseSeconds = 0.6f;
    static constexpr float kReloadSeconds = 5;
    static constexpr float kRange = 10;
    static constexpr float kFlightSeconds = 4;

    Template CanonBullet;
    Ref<Object> CanonGraphics;
    /// At the muzzle, where the balls appear.
    Ref<Object> CanonFireFX;
    Ref<AudioSource> audioSource;

    void start() override;

private:
    Sequence timedFire();
    void SpawnBullet();

    Ref<Animator> CanonAnimator;
};

/// Goes to and fro between two borders. Its picture is drawn facing left.
class Roamer : public Component {
public:
    explicit Roamer(float seconds) : animTime(seconds) {}

    Ref<Object> LeftBorder, RightBorder, Graphics;
    float animTime;

    void start() override { DoRoam(); }

protected:
    void showWhereItIs(Object& effect) const;

private:
    void DoRoam();
};

class BlockJumpBat : public Roamer {
public:
    BlockJumpBat() : Roamer(6) {}
    Ref<Object> ExplodeFx;

    void DoHit();
};

class BlockJumpGhost : public Roamer {
public:
    BlockJumpGhost() : Roamer(4) {}
    Ref<Object> SmokeFX, HitFX;

    void DoHit();
};

/// Harmless.
class BlockJumpSnail : public Roamer {
public:
    BlockJumpSnail() : Roamer(6) {}
};

/// A cactus or a snapping plant.
class BlockJumpPlant : public Component {
public:
    Ref<Object> Graphics, ExplodeFx;

    void DoHit();
};

class BlockJumpSpikes : public Component {
public:
    Ref<Object> Graphics, HitFx;

    void DoHit();
};

class BlockJumpSpeedUpIcon : public Component {
public:
    Ref<Object> CollectFX;

    void DoCollect();
};

/// The dinosaur that waits at the end of the level.
class BlockJumpGameEnd : public Component {
public:
    Ref<Animator> AnimGraphics;
    /// Where the two celebrate.
    Ref<Object> MeetingPlace;
    Ref<Object> Hearts;

    void PlayEndAnimation();
};

}  // namespace playnest::block_jump
