#pragma once

#include "games/falling_ninja/FallingNinjaPlayer.h"

namespace playnest::falling_ninja {

inline constexpr auto kPlatformTag = "FallingNinjaPlatform";

/// A board that the dinosaur lands on, rides and breaks.
class FallingNinjaPlatform : public Component {
public:
    enum class StartSide { Center, Left, Right };

    bool isMoving = false;
    bool movingOnLanding = false;
    /// Seconds for a leg, for each unit of `moveMax`.
    float speed = 1;
    StartSide startFrom = StartSide::Center;
    int xScale = 0;
    bool ignoreInHierarchy = false;
    /// The width of the range in which it travels.
    float MoveBounds = 0;
    Ref<Sprite> graphics;
    /// What it hangs on, and slides along.
    Ref<Sprite> rope;
    Ref<Object> explodeEffect, landingEffect;
    /// Empty on a platform without one.
    Ref<Object> Spike;

    /// How far it travels to either side of the middle.
    float moveMax = 2;
    bool isCurrent = false;
    Ref<FallingNinjaPlayer> guest;

    void start() override;
    void collisionBegan(const Collision& collision) override;
    void destroyPlatform();

private:
    Sequence movePlatform();

    float initX = 0;
};

/// Whatever ends the round when the dinosaur touches it. On its own it is a platform's spike.
class FallinNinjaEnemySpike : public Component {
public:
    Event<> onEnemyTouchTrigger;

    void triggerBegan(Collider& other) override {
        if (other.name() == "Player") onEnemyTouchTrigger();
    }
};

/// A spinning burr between two platforms.
class FallingNinjaEnemy : public FallinNinjaEnemySpike {
public:
    bool isMoving = false;
    float speed = 1;
    float MoveBounds = 0;
    Ref<Sprite> graphics;
    float moveMax = 2;

    void start() override;

private:
    Sequence movePlatform();
};

/// The ground.
class FallingNijaEndPlatform : public Component {
public:
    Event<> onEndTouchTrigger;

    void collisionBegan(const Collision&) override { onEndTouchTrigger(); }
};

/// Bursts when the dinosaur falls through it. It gives no score.
class FallingNinjaStar : public Component {
public:
    Ref<Object> explodeEffect, graphics;

    void triggerBegan(Collider& other) override;

private:
    bool isColected = false;
};

class FallingNinjaCloud : public Component {
public:
    void start() override { run(moveCloud()); }

private:
    Sequence moveCloud();
};

}  // namespace playnest::falling_ninja
