#pragma once

#include "engine/Engine.h"

namespace playnest::sling_dino {

class SlingDinoPlayer;
class SlingDinoPlatform;

/// Whether a point of the world shows on the screen, with room above and below: `reach` is the share of the screen's
/// height allowed beyond its top and its foot.
bool isOnScreen(Vec2 point, float reach = 0.25f);

/// A barrel that swallows the dino, turns towards `Target` and shoots it there.
class SlingDinoBarrelCanon : public Component {
public:
    static constexpr float kShot = 50;
    static constexpr float kSwallowSeconds = 0.3f;
    static constexpr float kAimDelay = 0.75f;
    static constexpr float kAimSeconds = 0.5f;
    static constexpr float kBackDelay = 0.75f;
    static constexpr float kBackSeconds = 0.25f;

    Ref<Animator> animator;
    /// The picture that turns.
    Ref<Object> graphics;
    Ref<Object> Target;
    Ref<Body> rb;
    Ref<SlingDinoPlayer> Player;
    bool canTrigger = true;
    Ref<AudioSource> audioSource;

    void triggerBegan(Collider& other) override;
    /// The angle that the barrel turns to, to face the target.
    float aimAngle() const;

private:
    Sequence Shoot();
    void fire(float angle);
};

/// A cannon at the side of the screen that now and then shoots a ball across.
class SlingDinoObsCanon : public Component {
public:
    static constexpr Range kRestSeconds{4, 8};
    static constexpr float kBurnSeconds = 1.15f;
    static constexpr float kBallTravel = -10;
    static constexpr float kBallSeconds = 1;
    static constexpr float kFireAfterBall = 0.35f;
    static constexpr float kBallLingers = 2;

    Ref<Object> CanonBall, CanonEffect, CanonBurnEffect;
    Ref<Animator> animator;
    Vec2 initialBallPosition{0};
    Ref<AudioSource> audioSource;

    void start() override;
    bool IsVisible() const { return isOnScreen(position(), 0.5f); }

private:
    Sequence Fire();
};

/// A boot that spins in the air. Touching it costs a life.
class SlingDinoObsBoots : public Component {
public:
    static constexpr float kTurnSeconds = 2;

    Ref<Object> Graphics;
    /// Shown where the boot met the dino.
    Ref<Object> Smack;
    Ref<AudioSource> audioSource;

    void start() override;
    void PlayHitEffect(Vec2 at);
    bool IsVisible() const { return isOnScreen(position()); }
};

/// A dragon at the side of the screen; its head breathes fire.
class SlingDinoObsDragon : public Component {
public:
    void start() override;
};

/// Calm for four seconds and blowing fire for three, while it is on the screen.
class SlingDinoObsDragonHead : public Component {
public:
    static constexpr float kCalmSeconds = 4;
    static constexpr float kSwaySeconds = 1;
    static constexpr float kSway = 15;
    static constexpr float kBlowRate = 10;

    Ref<Particles> Effect, AmberEffect;
    Ref<Sprite> HeadGraphics;
    std::string DragonBlow, DragonCalm;
    Ref<Collider> fire;
    Ref<AudioSource> audioSource;
    /// Between the start and the end of a blow.
    bool blowing = false;

    void start() override;
    bool IsVisible() const { return isOnScreen(position()); }

private:
    Sequence BlowCycle();
    void setEmission(float rate);
};

enum class SlingDinoStartLocation { Left = 0, Center = 1, Right = 2 };

/// A platform that slides to and fro along a rail, across or, turned a quarter, up and down.
class SlingDinoObsLinear : public Component {
public:
    Ref<Object> Platform;
    /// The rail, whose length is the travel and the platform's width.
    Ref<Sprite> Graphics;
    int MoveTime = 4;
    bool isVertical = false;
    /// Waits until the platform is first grabbed.
    bool AnimateOnAwake = false;
    float moveMax = 2;
    bool isInit = true;
    float initPos = 0;
    SlingDinoStartLocation StartFrom = SlingDinoStartLocation::Center;

    void start() override;
    /// Puts the platform where it begins.
    void AdjustPlatformInitPosition();

private:
    void measure();
    void stroke();
};

/// A round bumper with a face that watches the dino, and pulls a face when it is hit.
class SlingDinoObsPongFace : public Component {
public:
    static constexpr float kWatchSeconds = 0.3f;
    static constexpr float kTurnSeconds = 0.15f;
    static constexpr float kRevertSeconds = 0.75f;

    Ref<Object> Face;
    std::string HitFace;
    std::vector<std::string> DefaultFaces;
    bool hasCountdown = false;
    std::vector<std::string> faceHit;
    Ref<AudioSource> audioSource;
    Ref<Object> PlayerRef;

    void start() override;
    void triggerStays(Collider& other) override;
    void collisionBegan(const Collision& hit) override;
    bool IsVisible() const { return isOnScreen(position()); }

private:
    Sequence Watch();
    Sequence Revert();
    void showFace(const std::string& name);
};

/// A hand on a spring at the side of the screen. The first thing to come near sets it off, a moment later, once.
class SlingDinoObsSpring : public Component {
public:
    static constexpr Range kDelay{1, 2};
    static constexpr float kOutSeconds = 2;
    static constexpr float kReach = -1.3f;
    static constexpr float kTrailSeconds = 1;

    Ref<Object> Spring, Hand, Trail;
    Ref<AudioSource> audioSource;
    bool hasFired = false;

    void start() override;
    void triggerBegan(Collider& other) override;

private:
    Sequence Punch();
};

class SlingDinoPipeGroupOutPipe;

/// A pipe that the dino falls into.
class SlingDinoPipeGroupInPipe : public Component {
public:
    static constexpr float kAbove = 1.5f;
    static constexpr float kShrink = 0.7f;
    static constexpr float kOverSeconds = 0.5f;
    static constexpr float kDownSeconds = 0.3f;
    static constexpr float kRestSeconds = 2;

    Ref<Object> TargetObject;
    Event<Object&> onPipeEntered;
    bool isUsed = false;
    Ref<AudioSource> audioSource;
    Ref<Sprite> sprite;

    void triggerBegan(Collider& other) override;

private:
    Sequence Swallow(Ref<SlingDinoPlayer> dino);
};

/// A pipe that the dino pops out of, upwards.
class SlingDinoPipeGroupOutPipe : public Component {
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr Vec2 kShot{0, 50};
    static constexpr float kOrderSeconds = 0.25f;

    Ref<Object> TargetObject;
    int sortingOrder = 0;
    Ref<AudioSource> audioSource;
    Ref<Sprite> sprite;

    void start() override;
    void AddPlayer(Object& player);
};

/// An in pipe and the out pipe that it leads to.
class SlingDinoPipeGroup : public Component {
public:
    Ref<SlingDinoPipeGroupInPipe> In;
    Ref<SlingDinoPipeGroupOutPipe> Out;

    void start() override;
    void OnDinoInPipe(Object& player);
};

/// A bird that walks to and fro on a rope, and sings while it is on the screen.
class SlingDinoRopeEnemy : public Component {
public:
    static constexpr Range kRestSeconds{1, 2};
    static constexpr float kStray = 2;
    static constexpr float kWalkSeconds = 2;
    static constexpr float kEndRoom = 0.5f;

    Ref<Rope> ConectedRope;
    float initialPosition = 0;
    /// The song, in a loop.
    Ref<AudioSource> audioSource;
    bool isSinging = false;

    void start() override;
    void collisionBegan(const Collision& hit) override;
    bool IsVisible() const { return isOnScreen(position()); }
    void CheckVisibility();

private:
    Sequence Walk();
};

/// A pup that drifts about in the air, and yelps when it is bumped.
class SlingDinoFloatingEnemy : public Component {
public:
    static constexpr float kDrift = 1;
    static constexpr Range kDriftSeconds{1, 3};
    static constexpr float kEdgeRoom = 2;

    float initY = 0;
    int xCount = 0, yCount = 0;
    Ref<Body> rb;
    Ref<AudioSource> audioSource;

    void start() override;
    void collisionBegan(const Collision& hit) override;

private:
    void driftX();
    void driftY();
};

/// Turns round and round, with what it carries.
class SlingDinoCircle : public Component {
public:
    int Speed = 4;

    void start() override;
};

/// Keeps its object upright while what carries it turns.
class SlingDinoUpright : public Component {
public:
    void lateUpdate() override { setAngle(0); }
};

}  // namespace playnest::sling_dino
