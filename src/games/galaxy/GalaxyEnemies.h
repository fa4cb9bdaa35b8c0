#pragma once

#include "engine/Engine.h"
#include "games/galaxy/GalaxyWaves.h"

/// The enemy side of the shooter: the wave driver, the attacks, their formations, the enemies and the boss.
namespace playnest::galaxy {

inline constexpr const char* kPlayerShotTag = "GalaxyBullet";
inline constexpr const char* kEnemyTag = "GalaxyEnemy";
inline constexpr const char* kEnemyShotTag = "GalaxyEnemyBullet";

/// Shots above this height, and enemy shots and pickups below its negative, have left the play.
inline constexpr float kPlayTop = 6;

/// Where the play lies on the screen: below the top bar, above the ship and within the sides. The flight paths were
/// drawn for a view 2.81 units either side of the middle and 5 above and below it; the field scales each path evenly,
/// as large as it fits, so that it keeps its shape and its loops stay open, and moves it down, so that every loop stays
/// in sight on every shape of screen.
struct GalaxyField {
    /// The view that the paths were drawn for.
    static constexpr Rect kDrawnView{{-2.81f, -5}, {2.81f, 5}};

    /// How a path is drawn: `scale` times as large, with its middle, the point (0, 0), at height `rise`.
    struct Fit {
        float scale = 1;
        float rise = 0;
    };

    /// The highest that the middle of a critter goes once it is in: that of the formation's top row, and of the top of
    /// the highest loop.
    float top = 3.3f;
    /// The lowest that the middle of a critter goes, with air between it and the nose of the resting ship.
    float bottom = -5;
    /// The farthest either side of the middle that the middle of a critter goes.
    float across = 2.81f;
    /// Where the middle of a critter lets any of it be seen: the view, grown by a critter's reach.
    Rect sight = kDrawnView;

    /// As large as the path fits between the top, the bottom and the sides, but never larger than it was drawn, and as
    /// high as it fits. The middle of the view stays the middle, so a path and its mirror image fit alike.
    Fit fit(const PathReach& reach) const;
    /// A path that begins beyond the edges of the view that it was drawn for still begins out of sight, where its
    /// critters wait unseen: a point before its first, back along its first leg, where the leg leaves the sight.
    Path place(const Path& path, const PathReach& reach) const;
};

/// The player's shot.
class GalaxyBullet : public Component {
public:
    int Power = 1;
    int getPower() const { return Power; }
};

/// Stops a shot where it is and removes it; it hits nothing more on the way.
void removeShot(Object& shot);
/// Sends a shot to a point of the world in a straight line, and removes it there. The flight ends only with the shot.
void fly(Object& shot, Vec2 to, float seconds, Ease curve = Ease::Linear);

/// One enemy. It fires straight down now and then from the moment that it is made, and falls to the player's shots.
class GalaxyEnemy : public Component {
public:
    Template EnemyBullet, ExplodeEffect, SmallExplodeEffect;
    int LifeIndex = 1;
    bool isAlive = true;
    Event<GalaxyEnemy&> onDestroyed;
    Ref<AudioSource> audioSource;
    /// Its shot, and a hit that it takes.
    std::string shotsSnd, hitSnd;
    /// What a hit shakes, and the scale that it goes back to.
    Ref<Object> figure;
    float figureScale = 1;

    void InitFire() { run("fire", FireTimeout()); }
    void triggerBegan(Collider& other) override;

private:
    Sequence FireTimeout();
};

/// The boss. It comes down from above, sways across the top of the screen and fires bursts at the ship.
class GalaxyQeen : public Component {
public:
    static constexpr int kFullLife = 200;

    Template EnemyBullet, ExplodeEffect, SmallExplodeEffect;
    /// A white picture over the boss, flashed at every hit.
    Ref<Sprite> HitEffect;
    /// The life bar, scaled in x.
    Ref<Object> LifeValue;
    int LifeIndex = kFullLife;
    bool isAlive = true;
    Ref<AudioSource> audioSource;
    std::string shotsSnd, appearSnd, hitSnd;
    /// Where her descent ends and she sways.
    float height = 2;
    Event<GalaxyQeen&> onDestroyed;

    void ActivateQueen();
    void DoMove();
    void SpawnBullet();
    void triggerBegan(Collider& other) override;

private:
    Sequence DoFire();
    void explode();
};

/// The formation of one attack: slots that its enemies fly into, swaying left and right.
class GalaxyGrid : public Component {
public:
    static constexpr float kSway = 0.5f;

    /// The slots, in the order in which arrivals take them.
    std::vector<Ref<Object>> Points;
    std::vector<Ref<Object>> Enemies;
    /// In the grid and alive.
    int enemyCount = 0;
    float initX = 0;

    void start() override;
    void addEnemy(GalaxyEnemy& enemy);
    /// Back to the middle, and then swaying.
    void DoMove();
    void RecursiveMove();
    void ShufflePoints();
    void onDestroyed(GalaxyEnemy& /*enemy*/) { --enemyCount; }
};

/// One attack: enemies that set off one after another along a path, and take their slots in a grid as they arrive.
class GalaxyEnemyCluster : public Component {
public:
    /// The enemy templates of waves 0 to 3, indexed by the attack's enemy level.
    std::vector<Template> L1Enemies, L2Enemies, L3Enemies, L4Enemies;
    const std::vector<Template>* SelectedLevelEnemies = &L1Enemies;
    /// Of one copy while launching, and of the whole attack afterwards.
    int EnemyCount = 4;
    float AnimationDelay = 0.2f;
    int PathSpeed = 10;
    Ref<AudioSource> audioSource;
    std::vector<std::string> flyInSnds;
    std::string explodeSnd;
    /// Every enemy of the attack.
    std::vector<Ref<Object>> ClusterEnemies;
    int DestroyedEnemies = 0;
    Ref<GalaxyGrid> ClusterGrid;
    Path waypoints;
    Event<GalaxyEnemyCluster&> onCleared;

    void StartCluster(GalaxyGrid& Grid, int ClusterLevel, int EnemyLevel, bool mirrored, int count, float delay,
                      int speed);
    void onEnemyDestroyed(GalaxyEnemy& enemy);
    void DestroyClusterGrid();

private:
    void launch(int EnemyLevel, int count, bool joinsTheSway);
    void arrive(GalaxyEnemy& enemy, bool joinsTheSway);
};

/// Drives the waves: one attack at a time, the next as soon as one is cleared; after the fourth wave, the boss.
class GalaxyStage : public Component {
public:
    static constexpr int kPlayedWaves = 4;

    Template ClusterPrefab, GridPrefab;
    GalaxyClusterPaths Paths;
    /// One for each weapon level.
    std::vector<Template> WeaponModes;
    Template Shield, PowerUp;
    Template Queen;
    /// Where the paths lie on the screen, and how high the queen sways.
    GalaxyField Field;
    float QueenHeight = 2;
    int WaveIndex = 0;
    /// Attacks cleared in this wave.
    int PassedSegments = 0;
    WaveConfig Config;
    Event<int> onNextWave;
    Event<> onComplete;
    Ref<AudioSource> audioSource;
    std::string queenExplodeSnd;

    /// The first attack, and the pickups that fall until the scene ends.
    void StartStage();
    /// Given no cluster, it only starts the first attack of the wave.
    void StartNextWave(GalaxyEnemyCluster* cluster = nullptr);
    void GenerateCluster();
    /// The attack of this wave and segment, on the path of this index in the list that it flies.
    void startAttack(int pathIndex);
    void onClusterCleared(GalaxyEnemyCluster& cluster);
    void GenerateQeen();
    void OnQueenDestroyed(GalaxyQeen& queen);

private:
    Sequence DelayedDestroy(Ref<GalaxyEnemyCluster> cluster);
    Sequence GenerateWeponMode();
    Sequence GenerateShield();
    Sequence GeneratePowerUp();
};

}  // namespace playnest::galaxy
