#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::sling_dino {

inline constexpr std::string_view kPlatformTag = "SlingDinoPlatform";
inline constexpr std::string_view kRopeTag = "SlingDinoRope";

/// Something to hang from. A ticker, one with a `Tick`, counts down once it is grabbed, vanishes for a while and
/// drops whoever hangs from it.
class SlingDinoPlatform : public Component {
public:
    static constexpr float kActivateDelay = 0.25f;
    static constexpr float kGoneSeconds = 2;

    Event<> onActivate;
    Event<Object&> onExpire;
    /// The countdown's picture.
    Ref<Object> Tick;
    Ref<Animator> animator;
    std::string platformSound;
    Ref<AudioSource> audioSource;
    Ref<Collider> trigger;
    Ref<Sprite> sprite;

    void start() override;
    void Activate();
    void Deactivate();
    void DelayedActivate();
    bool isTicker() const { return static_cast<bool>(Tick); }
    void StopTick();
    /// @name Called by the tick's clip
    void TickSound();
    void DoExpire();
};

/// The root of a built stage: grabbing its last platform completes it.
class SlingDinoStage : public Component {
public:
    Ref<SlingDinoPlatform> FirstPlatform, LastPlatform;
    Event<> onCompleted;
    bool isCompleted = false;
    /// A dino that is losing a life completes nothing.
    std::function<bool()> playerAlive = [] { return true; };

    void start() override;
    void onStageCompleted();
};

/// Tells the dino of the platforms and side walls that its hands meet.
class SlingDinoPlayerHitSensor : public Component {
public:
    Event<Collider&> onCollision;

    void triggerBegan(Collider& other) override;
};

/// Where the dino is pressed. It follows the dino without being carried by its body, so that its wide reach counts
/// for presses only.
class SlingDinoTouchSensor : public Component {
public:
    Event<> onTouchDown, onTouchUp;
    Ref<Object> target;

    void pressed() override { onTouchDown(); }
    void released() override { onTouchUp(); }
    void lateUpdate() override;
};

/// The dino on two springy arms: pressed, pulled and let go, it is flung the other way, and grabs the next platform
/// that its hands touch.
class SlingDinoPlayer : public Component {
public:
    static constexpr int kLives = 2;
    /// @name The arms' springs: soft while pulled, so the dino leans into the pull; firm while it hangs.
    static constexpr float kPullFrequency = 3;
    static constexpr float kPullDistance = 1.35f;
    /// A pulled dino settles at once where the pull holds it, so that the fling goes where it was aimed.
    static constexpr float kPullDamping = 1;
    static constexpr float kHangFrequency = 5;
    static constexpr float kHangDistance = 1.05f;
    /// A caught dino bounces a little on its arms.
    static constexpr float kHangDamping = 0.6f;
    /// The air's drag on a hanging dino, which calms its swinging; a flying one has none.
    static constexpr float kHangDrag = 3;
    static constexpr float kDragForceScale = 2;
    static constexpr float kFlingScale = -30;
    static constexpr float kForceLimit = 50;
    static constexpr Vec2 kDragFactor{-0.15f, -0.3f};
    /// Each arm holds the platform this far from its middle.
    static constexpr float kGripHalf = 0.3f;
    /// Below the platform that the dino comes back to.
    static constexpr float kRestoreDrop = 1;
    static constexpr float kFallRestoreSeconds = 1;
    static constexpr float kHitRestoreSeconds = 2;

    Ref<Body> rigidBody;
    bool dragging = false;
    bool isFlying = false;
    bool hasDied = false;
    bool hasFinished = false;
    float initGravityScale = 1;
    /// The arms, each an outline and a line over it, and the shoulders where they end.
    Ref<Object> LArm, RArm;
    Ref<Object> LArmProxy, RArmProxy;
    /// The paws that hold the platform.
    Ref<Object> LPaw, RPaw;
    Ref<SlingDinoPlayerHitSensor> HitSensor;
    Ref<SlingDinoTouchSensor> TouchSensor;
    Ref<SlingDinoPlatform> ConectedBody;
    /// The restore point: the last platform left that is no ticker.
    Ref<SlingDinoPlatform> LastConectedBody;
    std::vector<Ref<SpringJoint>> Joints;
    Ref<AudioSource> audioSource;
    Ref<Dino> figure;
    int Lives = kLives;
    Event<> onDie;
    /// With the lives left.
    Event<int> onLifeLost;
    /// Where the press began, in screen pixels.
    Vec2 StartPosition{0};

    void start() override;
    void destroyed() override;
    void lateUpdate() override;
    void triggerBegan(Collider& other) override;
    void collisionBegan(const Collision& hit) override;
    void pressed() override { OnTouchDown(); }
    void released() override { OnTouchUp(); }

    void OnTouchDown();
    void OnTouchUp();
    /// Hangs from the platform, from the first frame, as if it had been grabbed.
    void HangFrom(SlingDinoPlatform& platform);
    void AttachPlatform(SlingDinoPlatform& platform);
    void DetachCurrentPlatform(Object& expiredPlatform);
    void RestoreLastPosition();
    void OnDinoHit();
    void OnCollision(Collider& other);
    /// In screen pixels: the pull from the platform sideways, and from where the press began downwards.
    Vec2 GetDragForce() const;
    bool isAlive() const { return !hasDied; }
    void FinishStage() { hasFinished = true; }
    void DisbalePlayer();
    /// Taken by a barrel or a pipe: it lets go of everything, and is carried.
    void TakenAway();
    bool hanging() const { return ConectedBody && !isFlying && !hasDied; }

private:
    /// As they are while the dino hangs.
    void setHangingJoints(bool enabled);
    void showArms(bool shown);
    void letGo();
    void loseLife(float restoreAfter);
    void drawArms();

    Ref<Collider> bodyCollider_;
};

}  // namespace playnest::sling_dino
