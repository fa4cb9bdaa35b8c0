#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::fly_up {

/// The dinosaur's craft. It climbs by itself and slides sideways while a button is held. Stars push it up, a magnet
/// pulls stars in, a turbo pipe carries it straight up; two hits bring it down.
class FlyUpPlayer : public Component {
public:
    static constexpr int kLives = 2;
    static constexpr float kMagnetSeconds = 4;
    /// Straight up, inside a turbo pipe.
    static constexpr Vec2 kPipeVelocity{0, 5};
    static constexpr float kTopClimb = 4;

    /// Skins, paired by index: the craft's colour, and who flies it. The first is never chosen.
    std::vector<Color> PlayerBodies;
    std::vector<Species> PlayerHeads;
    Ref<Sprite> playerBody;
    /// Where the pilot's head goes, and the pilot, who shows how the flight goes.
    Ref<Object> playerHead;
    Ref<Dino> pilot;
    /// The magnet on the craft, and its field, which pulls stars in.
    Ref<Object> horseShoe;
    Ref<Object> MagnetGraphics;
    Ref<Object> FXExplosion, FXSmoke, FXSparks;
    /// The main flame grows with the climb; the left one shows while moving right, the right one while moving left.
    Ref<Object> BeamMain, BeamLeft, BeamRight;
    Ref<Body> rigidB;
    /// For flying, and for the narrow way through a pipe.
    Ref<Collider> flyingCollider, pipeCollider;
    Ref<AudioSource> audioSource, engineLoop;

    float maxXSpeed = 5;
    float currXSpeed = 0;
    float maxLinearDrag = 0.9f;
    float minLinearDrag = 0.6f;
    float LinearDrag = 0.6f;
    float SpeedMul = 5;
    int isInPipe = 0;
    bool isMagnetActive = false;
    int Lives = kLives;
    bool isDead = false;
    /// Set on reaching "LevelEnd": from then on nothing touches the craft.
    bool hasFinished = false;
    /// −1 left, 0 none, 1 right.
    int xPosition = 0;

    Event<> onGameCompleted, onGameFailed;
    /// With the lives left.
    Event<int> onLifeLost;

    void startMoveLeft();
    void startMoveRight();
    void stopMoveLeft();
    void stopMoveRight();
    void ResumeEngineLoop();
    void StopEngineLoop();
    int GetLivesCount() const { return Lives; }
    /// How far the craft's picture reaches beyond its flying collider on either side: its fins.
    float sideOverhang() const;

    void created() override;
    void update() override;
    void triggerBegan(Collider& other) override;
    void triggerEnded(Collider& other) override;

    /// A star that the magnet's field reached.
    void pullStar(Object& star);

private:
    void steer();
    void showFlames();
    void enterPipe(Collider& pipe);
    void leavePipe(Collider& pipe);
    /// Those that the craft has risen above, whether or not a collider said so.
    void leavePassedPipes();
    void takeMagnet(Object& magnet);
    Sequence MagnetTimer();
    void takeStar(Object& star);
    void hitEnemy(Collider& enemy);
    void hitBlast();
    void loseLife();
    Sequence HideSmoke();
    Sequence Wince();
    Sequence Die();

    std::vector<Ref<Collider>> pipes_;
    /// Left, and perhaps still overlapped by the flying collider.
    std::vector<Ref<Collider>> leftPipes_;
};

/// Follows the craft upwards, looking ahead of it.
class FlyUpCamera : public Component {
public:
    /// The most that the view's middle stands above the craft.
    static constexpr float kAhead = 3;
    static constexpr float kLowest = -12;

    Ref<Object> target;
    /// How far the view's middle stands above the craft: `kAhead`, or less on a squarer screen, so that the craft
    /// flies clear of the buttons in the bottom corners.
    float ahead = kAhead;
    bool doFollow = true;
    bool doZoom = false;

    void created() override;
    void lateUpdate() override;
    void shakeShort();
    void shakeLong();
    void stopFollow() { doFollow = false; }
    void endZoom() { doZoom = true; }
};

/// The magnet's reach around the craft. It follows the craft, and hands it the stars it meets.
class FlyUpMagnetField : public Component {
public:
    Ref<FlyUpPlayer> player;

    void lateUpdate() override;
    void triggerBegan(Collider& other) override;
};

}  // namespace playnest::fly_up
