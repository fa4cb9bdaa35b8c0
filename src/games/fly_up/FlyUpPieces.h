#pragma once

#include "engine/Engine.h"
#include "kit/scenery/Scenery.h"

namespace playnest::fly_up {

/// Where a sliding enemy begins its travel.
enum class StartSide { Center = 0, Left = 1, Right = 2 };

/// A critter that slides from side to side across its rail. Its child "EnemyCollider" is what hurts.
class FlyUpEnemy : public Component {
public:
    bool isMoving = true;
    /// Seconds for a stroke across the whole travel, once start() has multiplied it by the travel.
    float speed = 1;
    Ref<Object> graphics;
    /// Its sprite's width is the travel, plus the critter's own width.
    Ref<Sprite> MoveBounds;
    Ref<Object> FXBreak;
    StartSide startFrom = StartSide::Center;
    float initX = 0;
    float moveMax = 0;

    void start() override;
    /// A hit: the critter bursts, and hurts nobody any more.
    void doDestroy();

private:
    void slide(float to, float seconds);
};

/// A spiky ball that spins for ever, and swings from side to side when it moves.
class FlyUpSpikeEnemy : public Component {
public:
    bool isMoving = true;
    float speed = 1;
    Ref<Object> graphics;
    Ref<Object> FXBreak;
    float moveMax = 2;
    Ref<Sprite> MoveBounds;
    float initX = 0;

    void start() override;
    void doDestroy();

private:
    void swing(int side);
    void spin();
};

/// A bomb that lights up when the craft comes near, and bursts a moment later: its blast "BombExposion" hurts.
class FlyUpEnemyBomb : public Component {
public:
    Ref<AudioSource> audioSource;
    std::string bombExplodeSnd;

    void triggerBegan(Collider& other) override;
    /// Called by the explosion's clip.
    void playBombExplodeSND();
};

/// A star that pushes the craft up. A collected star bursts, and is gone.
class FlyUpSingleStar : public Component {
public:
    Ref<Object> explodeEffect;
    Ref<Object> graphics;

    void DoCollect();
    /// Taken by the craft already, or on its way to it.
    bool claimed = false;
};

/// A line of stars: one star at each point of the Line on its object, made when it starts; then the line hides.
class FlyUpStars : public Component {
public:
    Template Star;

    void start() override;
};

/// A cloud that drifts about where it was put.
class FlyUpCloud : public Component {
public:
    Vec2 initPosition{0};

    void start() override;

private:
    void drift();
};

/// The sky, which deepens as the camera climbs towards the stage's top, and lets stars out near it. It is painted in
/// thin bands of flat colour that hang in the view: the day's gradient, where the meadow lays its sky out, blended
/// with a deep blue by the height. One opaque layer, where a veil of deep blue over the day's sky would blend a second
/// one over the whole window.
class FlyUpHeights : public CameraFollower {
public:
    /// The meadow's own sky: it still lays the day's gradient out, but is no longer drawn.
    Ref<Sprite> daySky;
    /// From the top of the view down, on an object that follows the camera.
    std::vector<Ref<Fill>> bands;
    Ref<Object> stars;
    /// The height at which the sky is deepest: the finish's, once the stage is built.
    float top = 30;

private:
    void follow() override;
};

/// Marks a magnet to pick up.
class FlyUpMagnet : public Component {};

/// Marks the built stage.
class FlyUpStage : public Component {};

}  // namespace playnest::fly_up
