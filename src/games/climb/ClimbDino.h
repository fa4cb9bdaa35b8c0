#pragma once

#include "games/climb/ClimbPole.h"
#include "kit/cast/Dino.h"
#include "kit/play/CameraShake.h"

namespace playnest::climb {

/// The name by which enemies know the dinosaur's bottom zone.
inline constexpr const char* kBottomZone = "BottomCollider";

/// The head zone, which meets obstacles and the finish.
class DinoTopCollider : public Component {
public:
    bool hasCollided = false;
    Event<> onTopCollided, OnFinish;

    void triggerBegan(Collider& other) override;
};

/// The side zone, which knocks enemies away.
class DinoSideCollider : public Component {
public:
    bool hasCollided = false;
    Event<> OnSideCollided;

    void triggerBegan(Collider& other) override;
};

/// The bottom zone. The enemy that touches it raises its event.
class DinoBottomCollider : public Component {
public:
    Event<> OnBottomCollided;
};

/// The turbo button's count of the uses left.
class ClimbAccButton : public Component {
public:
    Ref<Object> num1, num2, num3;
    int currentIndex = 3;

    void start() override { showIndex(); }
    void DescreaseIndex();

private:
    void showIndex();
};

/// Follows the dinosaur up the pole.
class ClimbDinoCamera : public Component {
public:
    Ref<Object> target;
    Ref<CameraShake> shake;
    bool doFollow = false;

    void created() override { logging::debug("{}", screen::shape()); }
    void lateUpdate() override;
    void shakeShort();
};

/// The dinosaur, which climbs by itself and changes sides when told to. It has two lives.
class ClimbDino : public Component {
public:
    static constexpr int kLives = 2;

    static constexpr float sideX = 0.379f;
    /// How far a side switch overshoots.
    static constexpr float addX = 0.1f;
    /// The height at which its head meets the finish, and that at which it then stands on top of the pole.
    static constexpr float kFinishY = 111;
    static constexpr float kSummitY = kFinishY + 1.9f;

    /// Units a frame.
    float dinoSpeed = 0;
    Ref<Dino> figure;
    Ref<ClimbDinoCamera> dinoCamera;
    Ref<Object> smashEffect, smashEffectTop, whamEffect, comeBackEffect, TrailGraphics;
    Ref<ClimbAccButton> accButton;
    Ref<DinoTopCollider> topCollider;
    Ref<DinoSideCollider> sideCollider;
    Ref<DinoBottomCollider> bottomCollider;
    Ref<AudioSource> audioSource;

    /// A life was lost on an obstacle.
    Event<> OnLiveLost;
    /// The last fall has ended.
    Event<> OnLivesLost;
    /// Any fall, which has cost a life.
    Event<> onFall;
    /// It is back on the pole after a fall.
    Event<> OnPauseEnd;
    Event<> OnDinoFinished;
    /// The celebration is over.
    Event<> OnGameCompleted;

    bool isMoving = false;
    bool canSwitch = true;
    /// A hit is being handled.
    bool hasCollided = false;
    /// It has accepted a hit from below, and has not begun to fall yet.
    bool awaitsKick = false;
    bool isAccelerated = false;
    int lives = kLives;
    int timesAcc = 3;
    Side currentSide = Side::Right;

    void start() override;
    void update() override;

    Sequence WaitBeforeStartMoving(float delay);
    void StartMoving();
    void StopMoving() { isMoving = false; }
    void MoveLeft() { switchTo(Side::Left); }
    void MoveRight() { switchTo(Side::Right); }
    void AccelerateDino();
    void MoveDown(bool isKicked);

private:
    void EnableAllColliders() { setZonesEnabled(true); }
    void DisableAllColliders() { setZonesEnabled(false); }
    void setZonesEnabled(bool enabled);
    bool acceptsHit() const { return isMoving && !hasCollided; }
    void switchTo(Side side);
    Sequence endTurbo();

    void TopCollisionStart();
    void SideCollisionStart();
    void BottomCollisionStart();
    Sequence recoverFromSideHit();
    void endFall();
    Sequence WaitBeforeRestartGame();
    void FinishGame();
    Sequence celebrate();

    float returnX = 0;
    float returnY = 0;
    float dinoOriginalSpeed = 0;
};

}  // namespace playnest::climb
