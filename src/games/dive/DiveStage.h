#pragma once

#include "engine/Engine.h"

namespace playnest::dive {

/// The world x of a point so far across the screen: 0 is its left edge, 1 its right, and beyond is out of sight.
float worldXAcross(float share);

/// Lays the seabed with plants and rocks, and sends fish, crabs and shields at the dinosaur until it nears the end.
class DinoDiveStage : public Component {
public:
    /// The seabed is dressed this far along, a little past the end.
    static constexpr float kDecorationEnd = 102;

    std::vector<Template> EnemyPrefabs;
    /// Plants and rocks for the seabed, with their feet at the origin.
    std::vector<Template> FGPrefabs;
    Template CrabPrefab, ShieldPrefab;
    Ref<Object> Player;
    /// Where the dive ends.
    Ref<Object> GameEnd;
    Ref<Object> StageFrontLayeer;
    bool canSpawn = true;

    void start() override;

    float getGameEndPosition() const { return GameEnd->x(); }
    void stopSpawn();

private:
    Sequence SpawnEnemy();
    Sequence SpawnCrab();
    Sequence SpawnShield();
    void dressSeabed();
};

/// A fish or a crab. The dinosaur's shield sends it tumbling up or down and away to the left.
class DinoDiveEnemy : public Component {
public:
    bool hasAvoided = false;

    /// It comes in wholly under the water's surface, which moves as the camera climbs and dives: until all of it is in
    /// sight, its back keeps under the waterline.
    void swimInUnderSurface();
    /// The highest that it may swim in, with its back under the surface.
    float highestUnderSurface() const;

    void triggerBegan(Collider& other) override;
    void lateUpdate() override;

private:
    void pushedAway(const Collider& shield);

    /// How far its pictures reach above its middle, as it sets off.
    float reachAbove_ = 0;
    bool swimmingIn_ = false;
};

/// Scuttles to the left along the bottom, and goes once it is out of sight.
class DinoDiveCrab : public Component {
public:
    static constexpr float kSpeed = 0.7f;

    void start() override;
};

/// A bubble with a star in it that the dinosaur can swim into, for a shield.
class DinoDiveShieldIcon : public Component {
public:
    /// The pictures, which go as it is taken.
    Ref<Object> Art;
    Ref<Object> ShieldEffect;

    bool collected() const { return collected_; }
    void doCollect();

private:
    bool collected_ = false;
};

}  // namespace playnest::dive
