#pragma once

#include "games/climb/ClimbPole.h"

namespace playnest::climb {

/// An enemy's head zone, which feels for obstacles.
class ClimbEnemyTopCollider : public Component {
public:
    Event<> OnTopCollided;

    void triggerBegan(Collider& other) override {
        if (isObstacle(other)) OnTopCollided();
    }
};

/// What an enemy does at an obstacle.
enum class EnemyType { FallsOff, JumpsOver, SwitchesSide };

/// A creature that scurries up the pole after the dinosaur. It is built lying along its x axis and stood up by a
/// quarter turn, so its y scale mirrors it from one side of the pole to the other.
class ClimbEnemy : public Component {
public:
    static constexpr float sideDistance = 0.6f;

    /// Units a frame.
    float enemySpeed = 0.045f;
    EnemyType enemyType = EnemyType::FallsOff;
    Ref<ClimbEnemyTopCollider> topCollider;
    Ref<Object> hitEffect, hitEffectBottom;
    Ref<Sprite> face;
    Ref<AudioSource> audioSource;
    /// It has reached the dinosaur from below.
    Event<> onBottomCollided;

    bool isMoving = false;
    /// False once it is falling or flying off.
    bool isActive = true;
    Side currentSide = Side::Right;

    void created() override;
    void start() override;
    void update() override;
    void triggerBegan(Collider& other) override;

    void SetYPosition(float height);
    void PauseEnemy() { isMoving = false; }
    void ResumeEnemy() { isMoving = true; }
    /// Knocks it away.
    void EnemyFlyOnHit();

private:
    void ObstacleCollision();
    void EnemyHitObstacle();
    void JumpUp();
    void SwitchSide();
    void knockOut(Object& effect);
};

}  // namespace playnest::climb
