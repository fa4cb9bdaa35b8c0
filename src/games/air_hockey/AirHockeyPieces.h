#pragma once

#include "games/air_hockey/AirHockeyRink.h"
#include "kit/cast/Dino.h"

namespace playnest::air_hockey {

class Game6AirHockeyGameplay;

/// The sounds of the match, played as one-shots on one source.
class Game6AirHockeyAudioManager : public Component {
public:
    static inline Ref<Game6AirHockeyAudioManager> instance;

    std::string PuckCollision = "air_hockey/puck";
    std::string MalletStrike = "air_hockey/strike";
    std::string startSound = "air_hockey/start";
    std::string appearSound = "air_hockey/pop";
    std::string goalEnemy = "air_hockey/goal-enemy";
    std::string goalPlayer = "air_hockey/goal-player";
    std::vector<std::string> winSounds{"voice/happy-1", "voice/happy-2", "voice/happy-4", "voice/giggle"};
    std::string loseSound = "voice/sad-1";
    Ref<AudioSource> audioSource;

    void created() override { instance = this; }
    void start() override { audioSource = get<AudioSource>(); }

    void PlayPuckCollision(float intensity);
    /// A mallet meets the puck: a knock, softer than a wall's.
    void PlayMalletStrike(float intensity);
    void PlayGoalEnemy();
    void PlayGoalPlayer();
    void PlayLoseSound();
    void PlayWinSound();
    void PlayStartSound();
    /// The puck is served again.
    void PlayAppearSound();

private:
    void play(const std::string& sound, float volume = kEffectVolume);
};

/// The computer's mallet. It waits until the puck has been touched, shadows the puck while it is in the child's half,
/// and goes for it in its own.
class Game6AirHockeyAI : public Component {
public:
    /// World units a second.
    float MaxMovementSpeed = 7;
    /// One is worn for the whole match.
    std::vector<DinoFace> enemyFaceSprites{DinoFace::Happy, DinoFace::Calm, DinoFace::Surprised, DinoFace::Joy};
    Ref<Object> PlayerBoundaryHolder, PuckBoundaryHolder;
    Ref<Body> Puck;
    Boundary playerBoundary, puckBoundary;
    /// The rink's walls, which it keeps clear of.
    std::vector<Vec2> outline;
    /// From its middle to a wall, at the nearest: room for the puck beside it, so that it cannot squeeze the puck
    /// into the wall, and can still reach the puck in every corner.
    float wallMargin = 1;
    Ref<Body> rb;
    Ref<Dino> faceRenderer;
    Vec2 targetPosition{0}, startingPosition{0};
    bool isFirstTimeInOpponentsHalf = true;
    float offsetXFromTarget = 0;

    void start() override;
    void update() override;

private:
    /// Where it goes in this step, and how fast.
    std::pair<Vec2, float> chooseTarget();
};

class Game6AirHockeyPuck;

/// The child's mallet: it follows a finger that went down in the child's half, and stays there.
class Game6AirHockeyPlayerMovement : public Component {
public:
    enum Face { Normal, AfterOwnGoal, AfterEnemyGoal };

    Ref<Object> BoundaryHolder;
    std::array<DinoFace, 3> playerFaceSprites{DinoFace::Happy, DinoFace::Joy, DinoFace::Sad};
    bool canMove = false;
    Boundary playerBoundary;
    std::vector<Vec2> outline;
    /// As the computer's.
    float wallMargin = 1;
    Ref<Body> rb;
    Ref<Dino> faceRenderer;
    Vec2 mousePos{0};

    void start() override;
    void update() override;
    void deactivated() override { release(); }

    /// Shows the face of a goal for two seconds, then the usual one.
    Sequence ChangeFaceGoalRoutine(bool isPlayerGoal);

private:
    void release();
    std::optional<int> finger_;
    /// Found once: looking through the scene in every frame cost more than the rest of the frame's logic.
    Ref<Game6AirHockeyPuck> puck_;
};

/// The puck. It bounces off the walls and the mallets, and reports the goal that it enters to the controller.
class Game6AirHockeyPuck : public Component {
public:
    /// A goal is being handled.
    static inline bool WasGoal = false;
    /// The puck has touched something since the match began: until then the computer waits.
    static inline bool IsHit = false;

    static constexpr Vec2 kServeToPlayer{0, -1.32f};
    static constexpr Vec2 kServeToEnemy{0, 0.3f};

    Ref<Game6AirHockeyGameplay> gameplayManager;
    float MaxSpeed = 22;
    Ref<Body> rb;
    Ref<Trail> trail;
    Ref<Object> particlesGoal, particlesAppear;
    /// A ball that rolls as the puck slides.
    Ref<Object> sphere3D;
    /// Inside it: what squashes along a hard hit, turned to the hit's way, and within that, the same turned back.
    Ref<Object> squash, unturned;
    /// The rim, which spins with the knocks that the puck takes off its middle.
    Ref<Object> rim;
    Ref<Particles> sparks;
    /// Degrees a second.
    float spin = 0;
    std::vector<Ref<Object>> spots;
    float ballRadius = 1;
    bool is3D = true;
    float c = 0;
    /// Where the puck may be: the rink and its goals. One that was squeezed out anyway is served again.
    Rect field{{-100, -100}, {100, 100}};
    /// The walls, and how near them the mallets come: a puck that comes to rest nearer, where a mallet can only pin
    /// it, is served again too.
    std::vector<Vec2> outline;
    float wallMargin = 0;

    void created() override;
    void update() override;
    void collisionBegan(const Collision& collision) override;
    void triggerBegan(Collider& other) override;

    void MatchFinished();
    Sequence ResetPuck(bool didAiScore);
    /// Puts the puck at rest at a place, with its appear effect.
    void serve(Vec2 at);

private:
    void roll(float seconds);
    void spinRim(float seconds);
    /// Sparks, a squash and a spin for what the puck meets.
    void showHit(const Collision& hit);
    /// The puck pops onto the table.
    void popIn();
    void serveIfLost();
    bool lyingAtAWall() const;
    bool heldByAMallet() const;
    /// The spots of the ball, on a sphere of radius 1; z < 0 faces the viewer.
    std::vector<Vec3> spotPoints_;
    double lastStrike_ = -1;
    double lastWallKnock_ = -1;
    double lastSparks_ = -1;
    float stuckFor_ = 0;
    Vec2 stuckAt_{0};
};

}  // namespace playnest::air_hockey
