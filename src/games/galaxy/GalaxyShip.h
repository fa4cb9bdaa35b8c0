#pragma once

#include "games/galaxy/GalaxyEnemies.h"
#include "kit/cast/Dino.h"
#include "kit/play/Patience.h"
#include "kit/ui/HintHand.h"

/// The player's side of the shooter: the ship, its shield, the pickups and the scrolling sky.
namespace playnest::galaxy {

inline constexpr const char* kPowerUpTag = "GalaxyPowerUp";
inline constexpr const char* kShieldName = "Shield";
inline constexpr const char* kWeaponUpName = "WeaponUp";

/// The dinosaur's ship. A finger anywhere on the screen drags it, and it fires upwards by itself.
class GalaxyPlayer : public Component {
public:
    static constexpr int kWeaponLevels = 4;
    static constexpr int kLives = 3;
    static constexpr std::array fireTimers{0.4f, 0.4f, 0.3f, 0.2f};

    Ref<Sprite> LeftWing, RightWing;
    /// What blinks after a hit.
    Ref<Object> Body;
    /// All that is seen of the ship.
    Ref<Object> Graphics;
    std::vector<std::string> LeftWingSprites, RightWingSprites;
    /// A shot for each weapon level.
    std::vector<Template> Bullets;
    /// From 1 to 4.
    int PowerIndex = 1;
    Template ExplodeEffect;
    /// The bubble.
    Ref<Object> Shield;
    Ref<Collider> col;
    /// The dinosaur at the window, whose face follows the flight.
    Ref<Dino> pilot;
    /// Shows a child who has not flown the ship yet what to do.
    Ref<HintHand> hand;

    /// The highest that its middle goes, so that all of it stays below the top bar.
    float ceiling = 0;

    bool dragging = false;
    bool canDrag = false;
    bool hasWon = false;
    /// Raised by weapon-up pickups: 0 fires one shot a volley, 1 two, 2 four and 3 or more six.
    int WeaponIndex = 0;
    int Lives = kLives;
    bool isHitCooling = false;
    bool canFire = true;
    bool hasShield = false;
    bool hasFinished = false;

    Ref<AudioSource> audioSource;
    std::vector<std::string> shotsSnd;
    std::string powerUpSnd, lifeLoseSnd, explodeSnd, shieldOnSnd;
    Event<> onDestroyed;
    Event<int> onLivesChanged;

    /// Lets it be dragged, and starts the volleys.
    void StartPlayer();
    void StopFire() { stop("fire"); }
    /// The queen is down.
    void celebrate();
    void UpgradeDino(int index);
    void ActivateShield();
    void DoEnemyHit();

    void update() override;
    void lateUpdate() override;
    void triggerBegan(Collider& other) override;

private:
    Sequence FireTimeout();
    void fireVolley();
    void fireShot(float dx, std::optional<Vec2> by);
    Sequence HitCoolDown();
    Sequence ShieldCoolDown();
    void followFinger();
    /// The ship's middle stays on the screen, clear of the top bar.
    Vec2 withinReach(Vec2 point) const;

    void showHint();

    std::optional<int> finger_;
    Vec2 fingerAt_{0};
    bool hasFlown_ = false;
    std::optional<Vec2> lastPlace_;
    Patience patience_{kSecondsBeforeHint};
    static constexpr float kSecondsBeforeHint = 1.5f;
};

/// The bubble: it pops the enemy shots that touch it.
class GalaxyShield : public Component {
public:
    Template SmallExplodeEffect;

    void triggerBegan(Collider& other) override;
};

/// What the three kinds of pickup share: they swing from side to side as they fall, and are gone at the bottom.
class GalaxyPickup : public Component {
public:
    /// Shown while it falls, and when it is taken.
    Ref<Object> Pulse, PickUp;
    Ref<Sprite> sprite;
    float intX = 0;
    /// Seconds for each swing.
    float xFrq = 2;
    /// How far its pictures reach either side of its middle.
    float halfWidth = 0;
    /// How far it swings either side of `intX`.
    float swing = 0;

    /// Falls and swings, all of it on the screen: where the whole swing would take some of it off a side, the swing's
    /// middle moves in, and where the screen is narrower than the swing, the swing narrows.
    void AnimateItem();
    void AnimX();
    void doPickUp();

private:
    void fitSwing();
};

/// Gives the ship a weapon level.
class GalaxyPowerUp : public GalaxyPickup {
public:
    int powerUpIndex = 1;
};

class GalaxyShieldIcon : public GalaxyPickup {};

/// Adds shots to every volley.
class GalaxyWeaponUp : public GalaxyPickup {};

/// A layer of the sky, drifting downwards. A child that leaves the bottom of the view comes back above its top, a
/// whole `period` higher and with a new look, so the sky never shows the same stretch twice.
class GalaxyBackgroundLayer : public Component {
public:
    /// Units a frame at 60 frames a second, over five.
    float speed = 0.1f;
    float period = 0;
    /// How far a child reaches above and below its middle.
    float reach = 1;
    std::function<void(Object&)> redress;

    void update() override;
};

}  // namespace playnest::galaxy
