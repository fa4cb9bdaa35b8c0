#pragma once

#include "engine/Engine.h"
#include "kit/effects/Effects.h"

namespace playnest::tap_fly {

/// A random point of the view, between two shares of its width and its height.
Vec2 randomPointInView(Vec2 low, Vec2 high);

/// A creature that flits about the place where it first hovered.
class Wanderer : public Component {
public:
    void doMove();

private:
    std::optional<Vec2> home_;
};

/// Stays until it is tapped, and then bursts.
class TapDinoFly : public Wanderer {
public:
    std::vector<Effect> effects;

    void created() override;
    void doDestroy();
};

/// Flies in from the right, hovers for a while, and leaves to the left.
class TapFlyBat : public Wanderer {
public:
    Template StunEffect;
    Ref<Animator> animator;
    Ref<Sprite> face;
    Event<> onStageLeft;

    void start() override;
    void doDestroy();

private:
    /// Leaves after `inTime` seconds, or after a random while if that is 0.
    void leaveTheBuilding(float inTime);
    void leaveTheStage();

    Ref<Object> effect;
};

/// Lets itself down on a thread, and is pulled up again unless it is tapped in time.
class TapFlySpider : public Component {
public:
    Ref<Object> Anchor;
    Ref<Body> Spider;
    Template StunEffect;
    Ref<Line> web;
    Ref<DistanceJoint> joint;
    Ref<Sprite> face;
    Ref<AudioSource> audioSource;
    Event<> onStageLeft;

    void start() override;
    void lateUpdate() override;
    void doDestroy();

private:
    Sequence delayedRun();
    Sequence delayedDrop();

    bool isHanging = true;
    bool isKilled = false;
    Ref<Object> effect;
};

}  // namespace playnest::tap_fly
