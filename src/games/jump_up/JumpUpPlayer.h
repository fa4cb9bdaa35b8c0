#pragma once

#include "games/jump_up/JumpUpStage.h"
#include "kit/cast/Dino.h"

namespace playnest::jump_up {

/// Glides after the dinosaur, and keeps the ledges above it in view.
class JumpUpCamera : public Component {
public:
    static constexpr float kLookAhead = 1.5f;

    Ref<Object> Player;
    /// How far above the dinosaur it aims: more than kLookAhead where the top bar would hide the ledges to come.
    float lookAhead = kLookAhead;
    bool doFollow = true;

    void lateUpdate() override;
    void shakeShort();
};

/// The dinosaur. A jump always rises one step; what it touches on the way decides how it lands.
class JumpUpPlayer : public Component {
public:
    /// From its feet to its object.
    static constexpr float kStandingHeight = 0.65f;

    Ref<JumpUpStage> stage;
    Ref<JumpUpCamera> mainCamera;
    Ref<Dino> dino;
    Ref<AudioSource> audioSource;
    Ref<Object> batHitEffect, happyEffect;
    float stepSize = 0;
    int lives = 2;

    Side playerSide = Side::Left;
    int currentPlatform = 0;
    /// What the progress bar counts: a trampoline is worth two.
    int currentBlock = 0;
    bool canJump = false;

    Event<int> OnProgress;
    Event<> OnLiveLost, onGameCompleted, onGameLost;

    /// Takes its spots on the two walls, makes the present place the safe point, and lets it jump.
    void InitPositions(float left, float right);
    void JumpLeft() { jumpTo(Side::Left); }
    void JumpRight() { jumpTo(Side::Right); }

    void triggerBegan(Collider& other) override;

private:
    void jumpTo(Side side);
    float spotOn(Side side) const;
    void PlayerJump(float toX, Side side, bool trampoline);
    void endJump(Side side);
    Sequence WaitToCheckCollided();
    void markSafePoint();
    void celebrate();

    void touchPlatform(JumpUpPllatform& platform);
    Sequence WaitBeforeTrampolineJump(Ref<JumpUpPllatform> trampoline, float toX, Side nextSide);
    Sequence StartDangerTimer(Ref<JumpUpPllatform> platform);
    void touchFake(JumpUpFakePlatform& fake);
    void touchBat(JumpUpBat& bat);
    void takeHit();

    void PlayerFallDown(float delay);
    void loseLife();
    Sequence WaitBeforeReset(float delay);
    void ResetPlayer();

    void face(Side side) { setScale({inward(side), 1}); }
    void trigger(std::string_view name) { dino->animator().setTrigger(name); }

    float moveXLeft = 0;
    float moveXRight = 0;
    /// Where the last jump ends. The next one starts from here, even if it is thrown before it has landed.
    Vec2 landing_{0};

    Vec2 previousPosition{0};
    Side previousSide = Side::Left;
    int previousIndex = 0;

    bool hasCollided = false;
    /// The ledge last touched; empty after a decoy.
    Ref<JumpUpPllatform> collidedObject;
    /// The ledges touched since the safe point.
    std::vector<Ref<JumpUpPllatform>> previousCollided;
};

}  // namespace playnest::jump_up
