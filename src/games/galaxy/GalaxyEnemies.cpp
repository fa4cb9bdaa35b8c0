/*
 * Runs the enemy side of a galaxy round: the stage sends attacks one after another, then a boss.
 * For each attack the stage makes a grid and a cluster; the cluster launches enemies along a path
 * fitted to the field, and each one that reaches the end moves over to the grid, which gives it a
 * slot and sways. Deaths travel back as events: an enemy tells its cluster, the cluster tells the
 * stage once its count is full, and the stage picks the next attack, the next wave or the boss.
 * Waypoints and grid must therefore exist before a cluster starts. Shots hang from the stage,
 * apart from the ships that fired them.
 */
#include "games/galaxy/GalaxyEnemies.h"

#include "games/galaxy/GalaxyGame.h"

namespace playnest::galaxy {
namespace {

constexpr float kEnemyShotSeconds = 3;
constexpr float kSlotSeconds = 0.3f;
constexpr float kBackToMiddleSeconds = 1.5f;
constexpr float kSwayLegSeconds = 1;

constexpr float kQueenStart = 7;
constexpr float kQueenDescentSeconds = 2;
constexpr float kQueenSway = 1.5f;
constexpr float kQueenShotSeconds = 4;
constexpr float kBurstGapSeconds = 0.25f;
constexpr float kFlashSeconds = 0.2f;
/// Where the boss falls apart, from its middle.
constexpr std::array<Vec2, 5> kQueenBlasts{{{0, 0}, {-1, 0}, {1, 0}, {-0.5f, 0.25f}, {0.5f, 0.25f}}};

/// How far beyond the sight a path that comes in from out of it begins.
constexpr float kOutOfSight = 0.1f;

constexpr float kHitPunch = 0.18f;
constexpr float kHitPunchSeconds = 0.25f;

/// The shot that hit something, if it is the player's.
GalaxyBullet* playerShot(Collider& other) {
    return other.tag() == kPlayerShotTag ? other.get<GalaxyBullet>() : nullptr;
}

}  // namespace

// Shrinks a path to fit, never enlarges it, and puts its highest point exactly on the field's top.
// With top 4, bottom 0 and a path reaching from -2 to 6, the scale is 4 / 8 = 0.5 and the rise 4 -
// 6 * 0.5 = 1, so 6 lands on 4 and -2 on 0.
GalaxyField::Fit GalaxyField::fit(const PathReach& reach) const {
    const float scale = std::min({1.0f, (top - bottom) / reach.height(), across / reach.halfWidth});
    return {scale, top - reach.top * scale};
}

Path GalaxyField::place(const Path& path, const PathReach& reach) const {
    const Fit drawn = fit(reach);
    Path placed;
    placed.reserve(path.size());
    for (const Vec2 point : path) placed.push_back({point.x * drawn.scale, drawn.rise + point.y * drawn.scale});
    // Only a path drawn to come in from outside, whose start the fitting has brought into sight,
    // needs the extra point below; the others keep their points.
    if (placed.size() < 2 || kDrawnView.contains(path.front()) || !sight.contains(placed.front())) return placed;
    // Points backwards along the first leg, so the added point prolongs that leg in a straight
    // line. From (2, 1) and (1, 1) it is (1, 0); with the right side at 3, the way there is 1, and
    // the new start is (3.1, 1).
    const Vec2 away = placed[0] - placed[1];
    // The least way along the leg that takes the point across one side or another.
    float along = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (away[axis] < 0) along = std::min(along, (sight.min[axis] - placed[0][axis]) / away[axis]);
        if (away[axis] > 0) along = std::min(along, (sight.max[axis] - placed[0][axis]) / away[axis]);
    }
    // A point before the first, rather than the first moved, leaves the curve through the drawn points as it was drawn.
    placed.insert(placed.begin(), placed[0] + away * (along + kOutOfSight / glm::length(away)));
    return placed;
}

// Ends the flight first, since its completion destroys the shot too, and turns the colliders off
// so that a spent shot strikes nothing else.
void removeShot(Object& shot) {
    killTweens(shot);
    for (Collider* collider : shot.getAll<Collider>()) collider->setEnabled(false);
    shot.destroy();
}

// The time is fixed, not the speed: a shot with further to go flies faster.
void fly(Object& shot, Vec2 to, float seconds, Ease curve) {
    playnest::tween(shot).move(to, seconds).ease(curve).then([&shot] { shot.destroy(); });
}

// Waits before the first shot, so an enemy never fires as it appears. The grandparent is the stage
// whether the enemy still belongs to its cluster or already to the grid, so the shot neither sways
// with the grid nor goes when either is destroyed.
Sequence GalaxyEnemy::FireTimeout() {
    while (true) {
        co_await seconds(rng::integer(5, 15));
        Object& shot = instantiate(EnemyBullet, *parent()->parent(), position());
        audioSource->playOneShot(shotsSnd);
        fly(shot, {shot.x(), -kPlayTop}, kEnemyShotSeconds);
    }
}

void GalaxyEnemy::triggerBegan(Collider& other) {
    GalaxyBullet* shot = playerShot(other);
    if (!isAlive || !shot) return;
    // A strong shot may take this below zero, so death is tested with <= 0.
    LifeIndex -= shot->getPower();
    if (LifeIndex <= 0) {
        // Cleared first, so that a second shot touching the same enemy is ignored and its death is
        // reported once.
        isAlive = false;
        instantiate(ExplodeEffect, *parent(), position());
        // Stops the flight in, whose ending would hand a dead enemy to the grid.
        killTweens(this);
        destroy();
        onDestroyed(*this);
    } else {
        instantiate(SmallExplodeEffect, *parent(), other.position());
        audioSource->playOneShot(hitSnd);
        // A punch cut short leaves the figure at some in-between size, so the scale is put back
        // before the next one; otherwise quick hits would add up.
        killTweens(figure);
        figure->setScale(figureScale);
        tween(figure).punchScale(Vec2(kHitPunch), kHitPunchSeconds);
    }
    removeShot(other.object());
}

void GalaxyQeen::ActivateQueen() {
    audioSource->playOneShot(appearSnd);
    // Swaying and firing wait for the descent to end, but she can be hit on the way down.
    tween().moveY(height, kQueenDescentSeconds).ease(Ease::Linear).then([this] {
        DoMove();
        run("fire", DoFire());
    });
}

// One round left and right, which then calls itself with a new time. The first leg starts from the
// middle and covers 1.5 units, the later ones 3 in a time from the same range, so she sets off
// more slowly.
void GalaxyQeen::DoMove() {
    const float MoveTime = rng::real(0.7f, 1.4f);
    tween().moveX(-kQueenSway, MoveTime).ease(Ease::Linear).then([this, MoveTime] {
        tween().moveX(kQueenSway, MoveTime).ease(Ease::Linear).then([this] { DoMove(); });
    });
}

Sequence GalaxyQeen::DoFire() {
    while (true) {
        // A burst of n fires n - 1 shots.
        const int n = rng::integer(3, 6);
        for (int shot = 1; shot < n; ++shot) {
            SpawnBullet();
            co_await seconds(kBurstGapSeconds);
        }
        co_await seconds(rng::real(1, 3));
    }
}

// The aim is taken once, at firing, so the shot does not follow the ship. With no ship it drops
// straight down.
void GalaxyQeen::SpawnBullet() {
    audioSource->playOneShot(shotsSnd);
    Object& shot = instantiate(EnemyBullet, *parent(), position());
    // Twice the ship's place is a point beyond it, as seen from the middle of the world.
    const Vec2 aim = GalaxyGame::PlayerRef ? GalaxyGame::PlayerRef->position() * 2.0f : Vec2(x(), -kPlayTop);
    fly(shot, aim, kQueenShotSeconds);
}

void GalaxyQeen::triggerBegan(Collider& other) {
    GalaxyBullet* shot = playerShot(other);
    if (!isAlive || !shot) return;
    LifeIndex -= shot->getPower();
    // The 1.0f keeps the division from being a whole-number one, which would empty the bar at the
    // first loss. The max keeps an overkill from turning the bar inside out.
    LifeValue->setScale({std::max(0.0f, 1.0f * LifeIndex / kFullLife), 1});
    if (LifeIndex <= 0) {
        explode();
    } else {
        instantiate(SmallExplodeEffect, *parent(), other.position());
        audioSource->playOneShot(hitSnd);
        // An earlier fade still running would go on dimming the new flash.
        killTweens(HitEffect);
        HitEffect->color = kWhite;
        tween(HitEffect).fade(0, kFlashSeconds);
    }
    removeShot(other.object());
}

void GalaxyQeen::explode() {
    isAlive = false;
    for (const Vec2 offset : kQueenBlasts) instantiate(ExplodeEffect, *parent(), position() + offset);
    // The sway renews itself from its own endings, so it has to be cut here.
    killTweens(this);
    destroy();
    onDestroyed(*this);
}

// The slots are shuffled before any are handed out, and the grid's starting place is kept as the
// middle of its sway.
void GalaxyGrid::start() {
    Enemies.clear();
    ShufflePoints();
    initX = x();
}

// Changes the order in which slots are given out, not where they lie. The index stays valid only
// if rng::integer leaves out its upper bound.
void GalaxyGrid::ShufflePoints() {
    const int n = static_cast<int>(Points.size());
    for (int i = 0; i < n; ++i) std::swap(Points[i], Points[rng::integer(0, n)]);
}

// Slots go by order of arrival: the third enemy takes Points[2]. The new parent is set before the
// move, because the slot's place is local to the grid. An enemy beyond the last slot stays where
// its path ended.
void GalaxyGrid::addEnemy(GalaxyEnemy& enemy) {
    ++enemyCount;
    Enemies.push_back(enemy.object());
    enemy.setParent(this);
    const size_t slot = Enemies.size() - 1;
    if (slot < Points.size()) {
        enemy.tween().moveLocal(Points[slot]->localPosition(), kSlotSeconds).ease(Ease::Linear);
    }
    enemy.onDestroyed.subscribe(this, &GalaxyGrid::onDestroyed);
}

// Arrivals call this one after another, so several of these moves may overlap. The first to finish
// starts RecursiveMove, which kills the others and leaves a single sway.
void GalaxyGrid::DoMove() {
    tween().moveX(initX, kBackToMiddleSeconds).then([this] { RecursiveMove(); });
}

void GalaxyGrid::RecursiveMove() {
    // Only the grid's own tweens: its enemies may still be on their way to their slots.
    killTweens(this);
    tween().moveX(initX + kSway, kSwayLegSeconds).ease(Ease::Linear).then([this] {
        tween().moveX(initX - kSway, kSwayLegSeconds).ease(Ease::Linear).then([this] { RecursiveMove(); });
    });
}

void GalaxyEnemyCluster::StartCluster(GalaxyGrid& Grid, int ClusterLevel, int EnemyLevel, bool mirrored, int count,
                                      float delay, int speed) {
    if (!flyInSnds.empty()) audioSource->playOneShot(rng::pick(flyInSnds));
    EnemyCount = count;
    AnimationDelay = delay;
    PathSpeed = speed;
    ClusterGrid = Grid;
    const std::array sets{&L1Enemies, &L2Enemies, &L3Enemies, &L4Enemies};
    // A level outside the four sets leaves the selection as it was.
    if (ClusterLevel >= 0 && ClusterLevel < static_cast<int>(sets.size())) SelectedLevelEnemies = sets[ClusterLevel];

    ClusterEnemies.clear();
    ClusterEnemies.reserve(mirrored ? 2 * count : count);
    launch(EnemyLevel, count, !mirrored);
    if (mirrored) {
        // The twins set off together, on the path's mirror image.
        waypoints = GalaxyClusterPaths::MirrorPath(waypoints);
        launch(EnemyLevel, count, true);
    }
    // Counts both copies: a mirrored attack of 5 is cleared after 10 deaths. It is set before any
    // enemy can die, as the launches run straight through.
    EnemyCount = static_cast<int>(ClusterEnemies.size());
}

// All enemies are made at once on the first waypoint and leave in turn: with a delay of 0.2, the
// fourth sets off after 0.6 seconds. The waypoints must not be empty.
void GalaxyEnemyCluster::launch(int EnemyLevel, int count, bool joinsTheSway) {
    for (int i = 0; i < count; ++i) {
        auto& enemy = instantiate<GalaxyEnemy>((*SelectedLevelEnemies)[EnemyLevel], this, waypoints.front());
        ClusterEnemies.push_back(enemy.object());
        enemy.tween()
            .path(waypoints, static_cast<float>(PathSpeed))
            .ease(Ease::Linear)
            .delay(AnimationDelay * i)
            .then([this, &enemy, joinsTheSway] { arrive(enemy, joinsTheSway); });
        enemy.onDestroyed.subscribe(this, &GalaxyEnemyCluster::onEnemyDestroyed);
        enemy.InitFire();
    }
}

void GalaxyEnemyCluster::arrive(GalaxyEnemy& enemy, bool joinsTheSway) {
    if (!ClusterGrid) return;
    ClusterGrid->addEnemy(enemy);
    // Of a mirrored attack, only the second copy's arrivals set the grid going.
    if (joinsTheSway) ClusterGrid->DoMove();
}

void GalaxyEnemyCluster::onEnemyDestroyed(GalaxyEnemy& enemy) {
    enemy.onDestroyed.unsubscribe(this);
    ++DestroyedEnemies;
    audioSource->playOneShot(explodeSnd);
    // Equality, with each enemy counted once, makes the cluster report itself cleared a single
    // time.
    if (DestroyedEnemies == EnemyCount) onCleared(*this);
}

void GalaxyEnemyCluster::DestroyClusterGrid() {
    if (!ClusterGrid) return;
    killTweens(ClusterGrid);
    ClusterGrid->destroy();
}

void GalaxyStage::StartStage() {
    Config = WaveConfig();
    Paths = GalaxyClusterPaths();
    GenerateCluster();
    run("pickups", GenerateWeponMode());
    run("pickups", GenerateShield());
    run("pickups", GeneratePowerUp());
}

// The cluster that ended a wave is not removed by onClusterCleared, so it is passed in here; null
// is allowed.
void GalaxyStage::StartNextWave(GalaxyEnemyCluster* cluster) {
    if (cluster) run(DelayedDestroy(cluster));
    GenerateCluster();
}

// startAttack looks up the same details again, so the wave and segment counters must not change in
// between.
void GalaxyStage::GenerateCluster() {
    startAttack(Paths.GetRandomPathIndex(Config.GetClusterDetails(WaveIndex, PassedSegments).isMirror));
}

void GalaxyStage::startAttack(int pathIndex) {
    const AttackDetails& details = Config.GetClusterDetails(WaveIndex, PassedSegments);
    const bool mirrored = details.isMirror;
    auto& grid = instantiate<GalaxyGrid>(GridPrefab, this, Vec2{0, 0});
    // The place of the screen's top-left corner, seen as a point of the world; the flight does not use it.
    auto& cluster = instantiate<GalaxyEnemyCluster>(ClusterPrefab, this, Vec2{0, 1});
    cluster.waypoints =
        Field.place(Paths.GetRandomPath(pathIndex, mirrored), GalaxyClusterPaths::Reach(pathIndex, mirrored));
    cluster.StartCluster(grid, WaveIndex, details.EnemyLevel, mirrored, details.Count, details.Delay, details.Speed);
    cluster.onCleared.subscribe(this, &GalaxyStage::onClusterCleared);
}

// Both counters are moved on before onNextWave, so a listener that calls StartNextWave gets the
// new wave's first attack. Between waves nothing is launched here; that waits for StartNextWave.
void GalaxyStage::onClusterCleared(GalaxyEnemyCluster& cluster) {
    if (++PassedSegments != WaveConfig::kAttacks) {
        run(DelayedDestroy(cluster));
        GenerateCluster();
        return;
    }
    ++WaveIndex;
    PassedSegments = 0;
    if (WaveIndex >= kPlayedWaves) {
        GenerateQeen();
    } else {
        onNextWave(WaveIndex);
    }
}

Sequence GalaxyStage::DelayedDestroy(Ref<GalaxyEnemyCluster> cluster) {
    co_await seconds(2);
    // The cluster may have gone during the wait, so the reference is tested again.
    if (!cluster) co_return;
    cluster->DestroyClusterGrid();
    cluster->destroy();
}

void GalaxyStage::GenerateQeen() {
    auto& queen = instantiate<GalaxyQeen>(Queen, this, Vec2{0, kQueenStart});
    // Must be set before ActivateQueen, which takes it as the end of the descent.
    queen.height = QueenHeight;
    queen.ActivateQueen();
    queen.onDestroyed.subscribe(this, &GalaxyStage::OnQueenDestroyed);
}

void GalaxyStage::OnQueenDestroyed(GalaxyQeen& /*queen*/) {
    audioSource->playOneShot(queenExplodeSnd);
    onComplete();
}

}  // namespace playnest::galaxy
