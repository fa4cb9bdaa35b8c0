#pragma once

#include "engine/Engine.h"

namespace playnest::squeze {

class SquezePlayer;

/// Every body of the soft ball carries this tag.
inline constexpr std::string_view kPlayerTag = "Squeze/Player";
inline constexpr std::string_view kCrateTag = "Squeze/Crate";
/// The stone ball that smashes crates.
inline constexpr std::string_view kBallTag = "Squeze/Ball";

inline bool isBallPart(const Node& node) {
    return node.tag() == kPlayerTag;
}

/// Pops the first time the soft ball touches it.
class SquezeBalloon : public Component {
public:
    Ref<Object> PopEffect, BalloonGraphics;
    Ref<Collider> collider;
    Event<> OnPoped;
    bool IsPoped = false;
    Ref<AudioSource> aSource;
    std::string SndBurst;

    void triggerBegan(Collider& other) override;
};

/// A platform that breaks when a finger that pressed it lifts. A sticky one holds the ball that touches it, hanging
/// from a pin where they met, until it breaks.
class SquezeBreakablePlatform : public Component {
public:
    Ref<Object> BreakEffect, Graphics;
    bool IsSticky = false;
    Ref<AudioSource> aSource;
    std::string SndBurst;
    Ref<Collider> box, capsule, circle;
    /// Where a finger takes it: larger than the platform, for small fingers.
    Ref<Collider> grip;
    Ref<HingeJoint> hinge;

    bool isBroken() const { return broken_; }
    void pressed() override;
    void released() override;
    void collisionBegan(const Collision& hit) override;

private:
    void breakUp();

    bool pressedOn_ = false;
    bool broken_ = false;
};

/// Solid ground, which knocks when the ball lands on it.
class SquezePlatform : public Component {
public:
    static constexpr float kLeastHitSpeed = 1;
    static constexpr float kLoudHitSpeed = 5;
    static constexpr float kQuietSeconds = 0.2f;

    Ref<AudioSource> aSource;
    std::vector<std::string> SndHit;
    bool CanPlayHit = true;

    void collisionBegan(const Collision& hit) override;
};

/// A plank that turns on a pin, and creaks the first time it tips anticlockwise.
class SquezeHingedPlatform : public Component {
public:
    /// Degrees a second.
    static constexpr float kTurning = 0.1f;

    Ref<AudioSource> aSource;
    std::string SndRotate;
    Ref<Body> rb;
    bool CanPlaySound = true;

    void update() override;
};

/// Throws the ball upwards, tilted as the spring is.
class SquezeSpringPlatform : public Component {
public:
    /// The ball's other parts arrive within this time of the first, and are the same landing.
    static constexpr float kOneLandingSeconds = 0.3f;

    Ref<Animator> animation;
    float XVal = 0, YVal = 1;
    float force = 3.5f;
    Ref<AudioSource> aSource;
    std::string SndBurst;

    void start() override;
    void triggerBegan(Collider& other) override;

private:
    double firedAt_ = -1;
};

/// The launch of a spring turned by `degrees`: always upwards, leaning as the spring does.
Vec2 springLaunch(float degrees);

/// Wraps the ball that touches it in a bubble that floats up for a while.
class SquezeBubble : public Component {
public:
    Ref<Collider> collider;
    Ref<Object> picture;
    Ref<AudioSource> aSource;

    void triggerBegan(Collider& other) override;
};

/// Swallows the ball at its entry and lets it out at its exit.
class SquezeVortex : public Component {
public:
    static constexpr float kPulseSeconds = 0.35f;
    /// The ball's other parts come through with the first.
    static constexpr float kOneTripSeconds = 0.3f;

    Ref<Object> Entry, EntryEffect, Exit, ExitEffect;
    Ref<AudioSource> aSource;

    void triggerBegan(Collider& other) override;

private:
    void pulse(Object& end, float scale);

    double usedAt_ = -1;
};

/// A box that the stone ball smashes; the soft ball only pushes it.
class SquezeCrate : public Component {
public:
    Ref<Object> Graphics, BreakEffect;
    Ref<Collider> collider;
    Ref<AudioSource> aSource;
    std::string SndBurst;

    void collisionBegan(const Collision& hit) override;
};

/// A wheel on a pin, turned by its motor or by what rolls onto it.
class SquezeWheel : public Component {
public:
    Ref<Body> rb;

    void start() override { rb = get<Body>(); }
};

}  // namespace playnest::squeze
