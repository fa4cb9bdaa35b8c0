/*
 * Lays out the road and fills it with slower cars and turbos while the race runs. RacerStage
 * places the segments and the finish line at once; StartStage() then begins two endless spawning
 * sequences that work ahead of the camera. Each enemy drives by itself, waits until it is seen,
 * may change lanes, and is destroyed once it has left the view. `trackIndex` is the lane an enemy
 * is in or heading for: -1, 0 or 1 from left to right.
 */
#include "games/racing/RacerStage.h"

#include "games/racing/RacerCamera.h"

namespace playnest::racing {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kLeanSeconds = 0.25f;
constexpr float kLeanDegrees = 20;
constexpr float kSecondMoveDelay = 0.25f;
constexpr float kEnteredCheckSeconds = 0.5f;
constexpr float kExitedCheckSeconds = 1.5f;
constexpr float kViewportEdge = 1.1f;
constexpr float kLeastSpawnAhead = 10, kMostSpawnAhead = 12;
constexpr float kLeastEnemySpeed = 0.08f, kMostEnemySpeed = 0.1f;
/// The finish line lies halfway along the eleventh segment.
constexpr int kFinishSegment = 11;

}  // namespace

// The count goes up here, and spawnEnemy() holds back while it is at `kMostEnemies`.
void RacerEnemy::start() {
    ++globalCount;
    counted_ = true;
    run("screen", hasEnteredScreen());
}

void RacerEnemy::update() {
    // `Speed` is a distance per fixed step, not per second.
    for (int due = steps_.due(); due > 0; --due) setY(y() + Speed);
}

// The view runs from 0 to 1, and the upper limit reaches a little past it: a car at y 1.05 counts
// as seen, one at -0.05 does not.
bool RacerEnemy::onScreen() const {
    const Vec3 seen = mainCamera().worldToViewport(pose().origin);
    return seen.z > 0 && seen.x > 0 && seen.x < kViewportEdge && seen.y > 0 && seen.y < kViewportEdge;
}

bool RacerEnemy::makesMove() const {
    if (EnemyType == 1) return false;
    // The upper bound is left out, so the draw is 1 to 9 and six of the nine results move.
    if (EnemyType == 2 || EnemyType == 3) return rng::integer(1, 10) <= 6;
    return true;
}

// An enemy appears ahead of the view, so it must first be seen before being out of view can remove
// it.
Sequence RacerEnemy::hasEnteredScreen() {
    while (!onScreen()) co_await seconds(kEnteredCheckSeconds);
    if (makesMove()) randomMove();
    run("screen", hasExitedScreen());
}

Sequence RacerEnemy::hasExitedScreen() {
    do {
        co_await seconds(kExitedCheckSeconds);
    } while (onScreen());
    destroy();
}

// From an outer lane the only way is to the middle; from the middle either side is drawn. The lane
// is set before the turn, because turn() reads its target from `trackIndex`.
void RacerEnemy::randomMove() {
    if (trackIndex == -1) {
        trackIndex = 0;
        TurnRight(true, 0);
    } else if (trackIndex == 1) {
        trackIndex = 0;
        TurnLeft(true, 0);
    } else if (rng::integer(1, 10) <= 4) {
        trackIndex = 1;
        TurnRight(true, 0);
    } else {
        trackIndex = -1;
        TurnLeft(true, 0);
    }
}

// Moves and leans after a random delay. With a delay of 0.3 s the car moves from 0.3 to 0.8 s,
// leans until 0.55 s and is straight again at 0.8 s, when the last tween clears `turnDir`.
void RacerEnemy::turn(int side, bool isFirst, float initDelay) {
    turnDir = side < 0 ? "left" : "right";
    const float delay = rng::real(0.1f, 0.5f) + initDelay;
    tween(object()).moveX(laneX(trackIndex), kTurnSeconds).delay(delay).ease(Ease::OutSine);
    tween(object()).rotate(-side * kLeanDegrees, kLeanSeconds).delay(delay).ease(Ease::OutSine);
    tween(object())
        .rotate(0, kLeanSeconds)
        .delay(delay + kLeanSeconds)
        .ease(Ease::OutSine)
        .onStart([this] { audioSource->playOneShot("racing/move-slide"); })
        .then([this, side, isFirst] {
            turnDir.clear();
            // `isFirst` ends the weaving after the second move.
            if (EnemyType == 4 && isFirst) secondMove(side);
        });
}

/// The fourth kind weaves: one more lane change after its first.
void RacerEnemy::secondMove(int side) {
    // `side` is the way the first move went. The fourth kind starts in an outer lane, so that move
    // ends in the middle: after going left it draws either side, and after going right it goes on
    // to lane 1.
    if (side < 0) {
        if (trackIndex == 1) {
            trackIndex = 0;
            TurnLeft(false, kSecondMoveDelay);
        } else if (trackIndex == 0) {
            if (rng::integer(1, 10) < 5) {
                trackIndex = 1;
                TurnRight(false, kSecondMoveDelay);
            } else {
                trackIndex = -1;
                TurnLeft(false, kSecondMoveDelay);
            }
        } else {
            trackIndex = 0;
            TurnRight(false, kSecondMoveDelay);
        }
    } else if (trackIndex >= 0) {
        ++trackIndex;
        TurnRight(false, kSecondMoveDelay);
    } else {
        --trackIndex;
        TurnLeft(false, kSecondMoveDelay);
    }
}

void RacerEnemy::triggerBegan(Collider& other) {
    const bool isCar = other.name() == "Enemy" || other.name() == "Player";
    // Of two cars that touch, the one behind goes. An enemy hit from behind by the player
    // therefore stays, and one that runs into the player disappears.
    if (isCar && other.object().y() > y()) destroy();
}

void RacerTurbo::triggerBegan(Collider& other) {
    if (other.name() != "Player") return;
    LoopEffect->setActive(false);
    ExplodeEffect->setActive(true);
    TurboGraphics->setActive(false);
    // Without its collider the turbo cannot be taken twice, while the object stays for the burst
    // to play.
    get<CircleCollider>()->setEnabled(false);
}

void RacerStage::created() {
    for (int index = 1; index <= RoadLength; ++index) {
        // Counting starts at 1, so segment 1 lies at 0 and segment 11 at ten lengths; the finish
        // is at 10.5 lengths. `RoadLength` must therefore be at least `kFinishSegment`.
        const Vec2 at{0, (index - 1) * kSegmentLength};
        RoadSegments[index] = instantiate(SegmentPrefab, this, at).setName("RoadSegment");
    }
    const Vec2 finish{0, RoadSegments[kFinishSegment]->y() + kSegmentLength / 2};
    StageEnd = instantiate(StageEndPrefab, this, finish).setName("FinishLine");
}

void RacerStage::StartStage() {
    run("spawn", spawnEnemy());
    run("spawn", spawnTurbo());
}

float RacerStage::spawnY() const {
    // The rig is already 2 units ahead of its target, so things appear 12 to 14 units ahead of
    // that.
    return camera->rigPosition().y + rng::real(kLeastSpawnAhead, kMostSpawnAhead);
}

Sequence RacerStage::spawnEnemy() {
    while (true) {
        co_await seconds(rng::real(CarSpawnMin, CarSpawnMax));
        // When the road is full, a whole new wait passes before the next try.
        if (RacerEnemy::globalCount >= kMostEnemies) continue;
        const Template& prefab = EnemyPrefabs[rng::integer(0, std::ssize(EnemyPrefabs))];
        auto& enemy = instantiate<RacerEnemy>(prefab, this);
        enemy.setName("Enemy");
        // Both limits lie below the car's usual top speed of 0.12.
        enemy.Speed = rng::real(kLeastEnemySpeed, kMostEnemySpeed);
        if (enemy.EnemyType == 1) {
            enemy.trackIndex = rng::integer(-1, 1);
        } else if (enemy.EnemyType == 2) {
            enemy.trackIndex = 0;
        } else {
            // Draws 0 to 9, so the two outer lanes are equally likely.
            enemy.trackIndex = rng::integer(0, 10) < 5 ? 1 : -1;
        }
        enemy.setPosition({laneX(enemy.trackIndex), spawnY()});
    }
}

Sequence RacerStage::spawnTurbo() {
    while (true) {
        co_await seconds(rng::real(TurboSpawnMin, TurboSpawnMax));
        instantiate(TurboPrefab, this, Vec2{laneX(rng::integer(-1, 1)), spawnY()}).setName("Turbo");
    }
}

}  // namespace playnest::racing
