#pragma once

#include "games/swipe_throw/ThrowPieces.h"
#include "shell/frame/GameFrame.h"

namespace playnest::swipe_throw {

/// The sling at the bottom: its pouch is pulled down and sideways, and the ball flies to the point mirrored from the
/// pull, further for a longer pull.
class ThrowSling : public Component {
public:
    static constexpr float kMinX = -0.65f, kMaxX = 0.65f;
    static constexpr float kMinY = -1.7f, kMaxY = -1.2f;
    static constexpr float kFlightSeconds = 0.4f;
    /// After landing, a ball may hit something for so long before it drops away.
    static constexpr float kLandedSeconds = 0.05f;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kDrop = 6;

    Template linePrefab;
    Ref<Object> line1sensor1, line1sensor2, line2sensor1, line2sensor2;
    Ref<Object> topY;
    Ref<Object> holder;
    Template ballPrefab;
    Ref<Object> ballPosition;
    Ref<Object> ball;
    Ref<Object> line1, line2;
    Ref<Line> lineRenderer1, lineRenderer2;
    Ref<Collider> collider;
    Ref<AudioSource> audioSource;
    bool canClick = true;
    bool isDragging = false;
    Vec2 initPos{0};
    float initScale = 1;
    float maxXSling = 0.65f;
    float maxYSling = 0.47f;
    /// How far sideways a full pull sends the ball.
    float moveXsetter = 3;
    Event<> OnBallCompleted;

    void start() override;
    void update() override;
    void pressed() override;
    void released() override;

    void AddBallToSling();
    void DrawLines();
    void BackToInit();
    /// Where a ball lands when the pouch is let go at `pull`.
    Vec2 landingFor(Vec2 pull) const;

private:
    void fly(Ref<Object> thrown, Vec2 to);
    void land(Ref<Object> thrown);
};

/// A dunk tank: a ball on the target drops the dino into the pool. Fifteen hits win; nothing loses.
class ThrowGame : public GameFrame {
public:
    static constexpr int kSwingFromScore = 3;

    Ref<ThrowCamera> mainCamera;
    Ref<ThrowSling> sling;
    Ref<ThrowTarget> target;
    Ref<ThrowPlatform> platform;
    Ref<ThrowDino> dino;
    Ref<ThrowPool> pool;
    Ref<ThrowDrops> drops;
    /// Shows the pull until the first ball flies.
    Ref<Object> hand;
    int currentScore = 0;
    int maxScorePoints = 15;
    bool gameCompleted = false;

    void created() override;
    void start() override;
    void onEndPanelAction(const std::string& value) override;

    void DinoDown();
    void GetNewBall();

private:
    bool hidesBanner() const { return screen::shape() <= 1.6f; }
    Sequence WaitBeforeCompleteGame();
    Sequence WaitBeforeActivatePool();
    Sequence WaitBeforeNewBallCreated();
    Sequence WaitBeforeRestartGame();
    Sequence ShowEndPanel(float delay, int stars);
};

}  // namespace playnest::swipe_throw
