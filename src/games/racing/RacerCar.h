#pragma once

#include "engine/Engine.h"
#include "games/racing/RacerStep.h"

namespace playnest::racing {

class RacerCamera;

/// The car's body: lane changes, ramp jumps, roll-backs from the road's edge, and what it runs into.
class RaceCarGraphics : public Component {
public:
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kTiltDegrees = 20;

    Ref<Object> LSparks, RSparks, FrontSparks;
    Ref<Object> TrailGraphics;
    /// The picture of the car and its driver.
    Ref<Object> figure;
    /// "L" or "R": the side of the last lane change.
    std::string lastDit;
    /// A lane change, jump or roll-back is running; lane changes are refused.
    bool isLocked = false;
    /// The body's x where the last lane change began.
    float lastposition = 0;
    Ref<AudioSource> audioSource;
    std::int32_t HitCounter = 0;

    Event<> onWallCrash, onEnemyCrash, onTurboCollected, onFinished;

    void TurnLeft() { turn(-1); }
    void TurnRight() { turn(1); }
    void jump();
    void rollBack();
    void showTrail() { TrailGraphics->setActive(true); }
    void hideTrail() { TrailGraphics->setActive(false); }
    int getHitsNumber() const { return HitCounter; }
    /// The driver bounces for joy in its seat.
    void cheer();

    void dispatchEnemyCrash() { onEnemyCrash(); }

    void triggerBegan(Collider& other) override;

private:
    /// -1 to the left, 1 to the right.
    void turn(int side);
    void lean(float degrees);
    void hitEnemy();

    /// The running lane change, which a roll-back must end before it clears `isLocked` under it.
    Tween laneTween_;
};

/// The car: drives up the road by itself once started, at a speed that crashes, turbos and the finish change.
class RacerCarController : public Component {
public:
    static constexpr float MAXCarSpeed = 0.12f;
    static constexpr float MAXTurboCollectedSpeed = 0.15f;
    static constexpr float MAXTurboSpeed = 0.3f;
    static constexpr float kEnemyKnockSpeed = -0.04f;
    static constexpr float kTurboSeconds = 3;
    static constexpr float kFinishRollSeconds = 0.5f;

    Ref<RaceCarGraphics> CarGraphics;
    Ref<RacerCamera> camera;
    float MaxSpeed = MAXCarSpeed;
    float Speed = 0;
    bool hasFinished = false;
    bool isStarted = false;
    /// The car's own engine, looping.
    Ref<AudioSource> audioSource;
    Event<> onFinishReached;

    void created() override;
    void update() override;

    void StartRacer();
    void TurnLeft();
    void TurnRight();
    void StartEngineSound(float volume);
    void StopEngineSound() { audioSource->stopPlaying(); }
    float getSpeed() const { return Speed; }
    int GetHitsNumber() const { return CarGraphics->getHitsNumber(); }
    /// Whether the line has been crossed; the race finishes once, whatever rolls back over it.
    bool hasCrossedLine() const { return crossedLine_; }

private:
    void onCarCrash();
    void onEnemyCrash();
    void onTurboCollected();
    void onFinished();
    void turboReset();
    Sequence turboCollDown();
    Sequence delayedFinish();
    void step(float seconds);
    void tuneEngine();

    RacerSteps steps_;
    bool crossedLine_ = false;
};

}  // namespace playnest::racing
