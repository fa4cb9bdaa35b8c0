#pragma once

#include "engine/Engine.h"

namespace playnest::swipe_throw {

/// A short shake at every hit.
class ThrowCamera : public Component {
public:
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr float kShakeAmount = 0.1f;
    static constexpr float kDecreaseFactor = 10;

    void shakeShort();
};

/// A thrown ball. It flies by tween to the point that the pull chose, and may hit something only just as it lands.
class ThrowBall : public Component {
public:
    Ref<Object> trail;
    Ref<Body> rb;
    Ref<Collider> collider;
    Ref<Graphic> picture;
    bool hasCollided = false;

    void triggerBegan(Collider& other) override;
};

/// The round target on its arm, which dunks the dino when a ball lands on it.
class ThrowTarget : public Component {
public:
    static constexpr int kSwingDegrees = 50;

    Ref<Object> circleCollider;
    Ref<Object> hitEffect;
    Vec2 initPos{0};
    bool rotationEnabled = false;
    int rotationValue = kSwingDegrees;
    float rotationSpeed = 3;
    Event<> OnTargetHit;

    void start() override;
    void HitTarget(float x, float y);
    void StartRotate();
    /// Stops swinging where it is.
    void EndTarget();
};

/// The target's bull's-eye. Its object is named "targetCircle".
class ThrowTargetCircle : public Component {
public:
    Event<float, float> OnTargetHit;
};

/// The dino on its platform over the pool.
class ThrowDino : public Component {
public:
    static constexpr float kDunkDepth = 1.25f;

    Ref<Object> figure;
    Ref<Object> hitEffect;
    float startY = 0;
    Ref<AudioSource> audioSource;

    void start() override { startY = y(); }
    /// Drops off the platform into the water.
    void DinoHit();
    void HitDinoDirect(float x, float y);
    void RestartDino();

private:
    Sequence angryFor();
};

/// One drop of the splash.
class ThrowDrop : public Component {
public:
    static constexpr float kFall = 10;

    Ref<Object> drop;
    std::vector<std::string> dropSprites;
    Vec2 dropPos{0};

    void created() override { dropPos = localPosition(); }
    void activate();
};

/// The drops that the splash throws up, which rain down over the screen.
class ThrowDrops : public Component {
public:
    std::vector<Ref<ThrowDrop>> drops;

    void start() override;
    void ActivateDrops();

private:
    Sequence afterSplash();
};

/// The water, in which the dunked dino's head bobs.
class ThrowPool : public Component {
public:
    Ref<Object> dinoInPool, waterEffect;

    void DinoInPool();
    void RestartPool();
};

class ThrowPlatform : public Component {
public:
    Ref<Object> platformClosed, platformOpened;

    void OpenPlatform();
    void ClosePlatform();
};

}  // namespace playnest::swipe_throw
