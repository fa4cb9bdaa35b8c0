#pragma once

#include "games/toops/ToopsBlocks.h"
#include "kit/cast/Dino.h"
#include "shell/frame/GameFrame.h"

namespace playnest::toops {

/// Balls in a volley, indexed by the step; later steps use the last entry.
inline constexpr std::array ballsPerStep{1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4,
                                         4, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6};

/// A ball of a volley. It waits at the launch point, weightless, until it is fired, and bounces until it falls out at
/// the bottom. One that has come to rest, or has left the field, counts as fallen too.
class ToopsBall : public Component {
public:
    /// A fired ball that has moved less than this...
    static constexpr float kStillReach = 0.25f;
    /// ...for so long has fallen.
    static constexpr float kStillSeconds = 3;

    Ref<Object> ballImg, trail;
    Ref<Body> rb;
    float ballForce = 7;
    Event<Object&> OnBallDestroy;

    void AddForceByAngle(float x, float y, float z);
    bool fired() const { return fired_; }
    bool fallen() const { return fallen_; }

    void update() override;
    void triggerBegan(Collider& other) override;
    void collisionBegan(const Collision& collision) override;

private:
    void fallOut();
    bool outsideField() const;

    bool fired_ = false;
    bool fallen_ = false;
    Vec2 restingAt_{0};
    float stillFor_ = 0;
};

/// The row of little balls beside the launch point: one for each ball that is still to be fired.
class ToopsTotalBalls : public Component {
public:
    std::vector<Ref<Object>> allBalls;

    void created() override { ResetBalls(); }
    void SetBalls(int count);
    void HideBall(int index);
    void ResetBalls();
};

/// The two sides of the field, just outside the view on every shape.
class ToopsWalls : public Component {
public:
    static constexpr float kThickness = 0.5f;
    Ref<Object> leftWall, rightWall;

    void start() override;
};

/// The round: volleys of balls, aimed by a finger below the launch point, against rows that rise after each volley.
/// It ends when a row reaches the bar, and ten bursts or more win it.
class ToopsGameController : public GameFrame {
public:
    static constexpr int kWinningScore = 10;
    /// A finger higher on the screen than this share of its height does not aim.
    static constexpr float kAimHeight = 0.7f;
    /// Between the launch point and the plane of the finger: the nearer the finger, the gentler the throw.
    static constexpr float kAimDepth = 4;
    /// The child of the guide line that marks its end, and the thrower's clip for a throw.
    static constexpr std::string_view kAimTip = "Tip", kThrowClip = "Throw";

    Template ballPrefab;
    Ref<Object> startPos;
    Ref<ToopsStage> stage;
    Ref<Object> ballsCont;
    Ref<ToopsTotalBalls> totalBalls;
    Ref<Object> lineCont;
    Template linePrefab;
    Ref<Object> bgEnd;
    Ref<Object> ButtonBack;
    /// The thrower, who watches the aim and cheers at bursts.
    Ref<Dino> thrower;

    std::vector<Ref<ToopsBall>> balls;
    int currentStep = -1;
    int ballsIndex = 0;
    int ballsDestroyed = 0;
    bool canFire = false;
    bool gameCompleted = false;
    bool lineCreated = false;
    int prevScore = 0;
    int currentScore = 0;
    Ref<Object> helpLine;
    Ref<Line> helpLineRenderer;

    void created() override { setUp(); }
    void start() override;
    void lateUpdate() override;

    void GameEnd();
    void BallDestroyed(Object& ball);

protected:
    void halt() override;
    void resume() override;

private:
    Sequence StartGame();
    Sequence GenerateBall(float delay);
    Sequence GenerateNewBall();
    Sequence FireBall(float x, float y);
    Sequence ShowEndPanel();

    /// The volley is in, and a finger may aim it.
    void readyToFire();
    void aim(const Touch& touch);
    void release(Vec2 pointer);
    void dropLine();

    int ballsThisStep() const { return ballsPerStep[ballsIndex]; }

    bool couldFireBeforePause_ = false;
    int cheeredScore_ = 0;
};

}  // namespace playnest::toops
