#pragma once

#include <array>

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::space_man {

inline constexpr auto kPlatformTag = "SpacemanPlatform";
inline constexpr auto kStarTag = "GlobalStar";

/// Follows the dinosaur up the column, a little ahead of it, and shakes when it is hit.
class SpacemanCamera : public Component {
public:
    Ref<Object> target;
    bool doFollow = true;
    bool doZoom = false;
    float yOffset = 2;

    void created() override;
    void update() override;
    void shakeLong();
    void stopFollow() { doFollow = false; }
    void endZoom() { doZoom = true; }
};

/// The dinosaur in its space suit. It flies from planet to planet, and tells the game what it touches.
class SpacemanPlayer : public Component {
public:
    /// The dinosaur of the running scene.
    static inline Ref<SpacemanPlayer> current;

    /// Contacts count; cleared when the dinosaur is lost.
    bool is_active = true;
    /// Flying back after a hit; contacts are ignored.
    bool isReturning = false;

    Ref<Particles> flyingEffect;
    Ref<Dino> playerGraphics;
    Ref<AudioSource> audioSource;

    Event<> onEnemyTouchTrigger, onStarTouchTrigger, onGameCompleted, onGameFailed;

    void created() override { current = Ref<SpacemanPlayer>(this); }
    void triggerBegan(Collider& other) override;

    void startFying(bool isLast);
    void endFying();
    /// Back to the planet it left, after a hit.
    void startPlayerRollBack();
    /// Lost: it spins away.
    void startEnemyTouchAnimation();
    void startPlayerWin();

    void EnemyTouchTrigger() { onEnemyTouchTrigger(); }

private:
    /// The flying and the standing looks: a clip, with one of two faces.
    void showLook(DinoClip clip, std::array<DinoFace, 2> faces);
};

/// A rim slot of a planet: where an enemy stands, and how it is turned.
struct PositionItem {
    float angle = 0;
    float offsetx = 0;
    float offsety = 0;
};

/// A turning planet. Enemies ride its rim until the dinosaur lands on it.
class SpacemanSpotBase : public Component {
public:
    static constexpr int kSlotCount = 4;
    static constexpr int kLookCount = 3;
    static constexpr int kEnemyKinds = 10;

    int enemyCount = 0;
    /// Seconds for one full turn.
    float rotationTime = 3;
    bool hasStar = false;
    Ref<Sprite> SpotRenderer;
    std::array<std::string, kLookCount> circleGraphics;
    std::array<Template, kEnemyKinds> possibleEnemies;
    Template starGraphics;
    std::array<PositionItem, kSlotCount> positions;
    float rotationDirection = 1;
    std::vector<Ref<Object>> enemies;

    void created() override;
    /// The dinosaur has landed: the enemies fly off, and the turning stops soon after.
    void burstSpot();

private:
    void placeEnemies();
    void startTurning();
    Sequence stopTurning();
};

/// A beam between two beacons that comes on and goes off again for ever.
class SpacemanLaser : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<Collider> theCollider;
    /// Seconds between shots.
    int chillTime = 4;
    /// Seconds that a shot lasts.
    float fireTime = 1;
    /// When the beam last came on or went off, on the game clock.
    double switchedAt = 0;

    void start() override;
    bool firing() const { return theCollider->enabled(); }

private:
    Sequence fire();
};

/// A flying saucer that glides to and fro across its bounds.
class SpacemanUFO : public Component {
public:
    /// Seconds a leg.
    int speed = 4;
    Ref<Sprite> theBounds;
    Ref<Object> UFO;
    /// Half the travel range.
    float step = 0;
    Vec2 initPos{0};
    /// The leg under way, for whoever wants to see where it goes: from where, to where, and since when.
    Vec2 legFrom{0}, legTo{0};
    double legStartedAt = 0;

    void created() override;
    void start() override { run(patrol()); }

private:
    Sequence patrol();
};

}  // namespace playnest::space_man
