#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::block_jump {

class BlockJumpGameEnd;

/// The dinosaur. It walks by itself, rises through blocks, and lands on them on the way down.
class BlockJumpPlayer : public Component {
public:
    static constexpr int kLives = 2;
    static constexpr float kSingleJumpPace = 1.75f;
    static constexpr float kDoubleJumpPace = 1.5f;

    Ref<Body> PlayerRB;
    Ref<BoxCollider> PlayerColider;
    Ref<Dino> Graphics;
    Template JumpFX;
    /// Streams behind it during a speed-up.
    Ref<Particles> SpeedFX;
    Ref<AudioSource> audioSource, loopSource;
    Event<> onGameCompleted, onGameFailed, onLifeLost;

    /// Its sign is the walking direction.
    float speed = 1.5f;
    float speedMultiplier = 1;
    float jumpForce = 150;
    int Lives = kLives;
    bool isJumping = false;
    bool isSingleJump = false;
    bool isInDoubleJump = false;
    /// False while it is thrown back by a hit.
    bool isVelocityLocked = true;
    bool isFinished = false;
    bool isBlinking = false;
    bool isPaused = false;

    void Jump();
    void ToLeft() { turn(-1); }
    void ToRight() { turn(1); }
    void PausePlayer();
    void ResumeWalkingLoop() { loopSource->resume(); }
    void PauseWalkingLoop() { loopSource->pause(); }

    void update() override;
    void collisionBegan(const Collision&) override;
    void collisionStays(const Collision& collision) override;
    void triggerBegan(Collider& other) override;
    void triggerStays(Collider& other) override { CheckForTriggerEvent(other); }

private:
    bool isOut() const { return isFinished || Lives <= 0; }
    bool isRising() const;
    float pace() const;
    void showJumpFX();
    void land();
    void turn(float direction);

    void CheckForTriggerEvent(Collider& other);
    void meetWall(Collider& wall);
    void meetHazard(Collider& other);
    void hit(float lift = 1);
    void CheckForDeath();
    void finish(BlockJumpGameEnd& end);
    void setSpeedMultiplier(float multiplier);

    Sequence Blink();
    Sequence SpeedCoolDown();
    Sequence unlockVelocity();
    Sequence PlayerJumpForJoy();
};

}  // namespace playnest::block_jump
