#pragma once

#include "engine/Engine.h"

namespace playnest::squeze {

/// How the ball's face looks.
enum class Mood { Calm, Blink, Wow, Joy, Sad };

/// The soft ball: a heavy middle and a ring of bones around it, held by springs. It is drawn over the ring, so that it
/// squashes as the ring does and still reads as one round body.
class SquezePlayer : public Component {
public:
    /// Gravity's share while the ball floats in a bubble: it rises, slowly.
    static constexpr float kFloatGravity = -0.15f;
    static constexpr float kFloatSeconds = 3;
    static constexpr float kBubbleScale = 1.2f;
    static constexpr float kLargestTorque = 3;
    /// The radius of the ring's outside, as built.
    static constexpr float kRadius = 0.55f;

    Ref<Body> MainWeight;
    std::vector<Ref<Body>> AllBones;
    Ref<Object> BubbleGraphics;
    /// The skin, drawn over the ring as the world sees it so that its light stays above; and the face, which turns as
    /// the ball rolls.
    Ref<Fan> skin, face;
    /// The bones' own radius: the outside lies this far beyond their middles.
    float boneRadius = 0;

    void created() override;
    void start() override;
    void lateUpdate() override;

    void ActivateBubble();
    /// Every body loses its speed, and then gets the same push.
    void ApplyImpulse(Vec2 impulse);
    /// Carries the whole ball to a point at once, as it is, with its speed.
    void moveTo(Vec2 point);
    /// The middle of the ball and its speed.
    Vec2 middle() const { return MainWeight->position(); }
    Vec2 speed() const { return MainWeight->velocity; }
    bool floating() const { return BubbleGraphics->activeSelf(); }
    /// Holds a mood, or with Calm lets the ball's own moods come back.
    void setMood(Mood mood);
    /// Shows a mood for a moment, unless one is held.
    void flashMood(Mood mood, float seconds);

private:
    Sequence DisbaleBubble();
    Sequence blink();
    void forEachBody(const std::function<void(Body&)>& change);
    /// Finds how far out and at what angle the outside of each bone lies, seen from the middle.
    void measureRim();
    /// Where the outside of the ball lies, seen from the middle at an angle in the world (radians), by the last
    /// measureRim().
    float reachAt(float radians) const;
    /// How far the ring has turned since it was built, in degrees.
    float turn() const;
    void showMood(Mood mood);

    std::vector<float> restAngles_;
    std::vector<float> rimReach_, rimAngle_;
    std::optional<Mood> heldMood_;
    std::optional<Mood> flashedMood_;
    bool blinking_ = false;
};

}  // namespace playnest::squeze
