#pragma once

#include "engine/Engine.h"
#include "games/racing/RacerStep.h"

namespace playnest::racing {

class RacerCamera;

/// A slower car on the road, which may swerve into another lane once it is in sight.
class RacerEnemy : public Component {
public:
    static inline int globalCount = 0;

    /// 1 to 4: which lanes it starts in and how it swerves.
    int EnemyType = 1;
    float Speed = 0.1f;
    int trackIndex = 0;
    Ref<AudioSource> audioSource;
    /// "left" or "right" while a lane change runs.
    std::string turnDir;

    void start() override;
    void update() override;
    void destroyed() override { globalCount -= std::exchange(counted_, false); }
    void triggerBegan(Collider& other) override;

    void TurnLeft(bool isFirst, float initDelay) { turn(-1, isFirst, initDelay); }
    void TurnRight(bool isFirst, float initDelay) { turn(1, isFirst, initDelay); }
    void randomMove();

private:
    Sequence hasEnteredScreen();
    Sequence hasExitedScreen();
    bool onScreen() const;
    bool makesMove() const;
    void turn(int side, bool isFirst, float initDelay);
    void secondMove(int side);

    RacerSteps steps_;
    /// Whether it is in `globalCount`: only once it has started.
    bool counted_ = false;
};

/// A turbo on the road: it bursts when the car drives through it.
class RacerTurbo : public Component {
public:
    Ref<Object> LoopEffect, ExplodeEffect, TurboGraphics;

    void triggerBegan(Collider& other) override;
};

/// The road, its finish line, and the spawners of the other cars and the turbos.
class RacerStage : public Component {
public:
    static constexpr int RoadLength = 12;
    static constexpr float kSegmentLength = 50;
    static constexpr float CarSpawnMin = 3, CarSpawnMax = 6;
    static constexpr float TurboSpawnMin = 5, TurboSpawnMax = 10;
    static constexpr int kMostEnemies = 3;

    Template SegmentPrefab;
    std::vector<Template> EnemyPrefabs;
    Template TurboPrefab, StageEndPrefab;
    /// Entries 1 to RoadLength hold the segments.
    std::array<Ref<Object>, RoadLength + 1> RoadSegments;
    Ref<Object> StageEnd;
    /// The spawners place things ahead of its rig.
    Ref<RacerCamera> camera;

    void created() override;

    void StartStage();
    float GetEndPosition() const { return StageEnd->y(); }

private:
    Sequence spawnEnemy();
    Sequence spawnTurbo();
    float spawnY() const;
};

}  // namespace playnest::racing
