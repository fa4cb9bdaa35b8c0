#include "games/galaxy/GalaxyGame.h"
#include "games/galaxy/GalaxySpace.h"
#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Layout.h"
#include "kit/ui/Widgets.h"

namespace playnest::galaxy {
namespace {

/// How far the largest critter reaches from its middle as it hovers, hat included: across, up and down.
constexpr float kCritterHalfWidth = 0.55f;
constexpr float kCritterTopReach = 0.93f;
constexpr float kCritterBottomReach = 0.55f;
/// The formation: five columns in five rows, or six in four where the view is short, enough for a mirrored attack of
/// twelve.
struct Formation {
    int columns;
    int rows;
};
constexpr std::array kFormations{Formation{5, 5}, Formation{6, 4}};
static_assert(std::ranges::all_of(kFormations,
                                  [](Formation formation) { return formation.columns * formation.rows >= 24; }));
constexpr float kColumnGap = 0.88f;
constexpr float kRowGap = 0.85f;
/// Between the feet of the lowest critter, in the formation or on the lowest loop of its way in, and the nose of the
/// ship where it rests: they pass over it, and never through it.
constexpr float kAirAboveShip = 0.3f;

/// Half the width that a formation needs to sway whole within the view.
constexpr float reachAcross(Formation formation) {
    return (formation.columns - 1) / 2.0f * kColumnGap + GalaxyGrid::kSway + kCritterHalfWidth;
}
/// From the foot of its bottom row to the top of its top row's hats.
constexpr float depth(Formation formation) {
    return kCritterBottomReach + (formation.rows - 1) * kRowGap + kCritterTopReach;
}

/// The queen comes down to this height, or lower where her crown would pass under the top bar.
constexpr float kQueenHeight = 2;
constexpr float kQueenTopReach = 1.2f;

constexpr int kBossOrder = 90;
constexpr int kEnemyOrder = 100;
constexpr int kShotOrder = 120;
constexpr int kEnemyShotOrder = 150;
constexpr int kPickupOrder = 200;
constexpr int kShipOrder = 300;
constexpr int kBubbleOrder = 320;

constexpr float kShipReach = 0.42f;
constexpr float kBubbleReach = 0.95f;
constexpr float kShipRise = 1.7f;
/// From the ship's middle to the tip of its nose, and a little air above.
constexpr float kShipTopReach = 1;
constexpr float kPilotScale = 0.27f;
/// The ship is drawn small on its sheet.
constexpr float kShipScale = 1.5f;
constexpr Vec2 kPilotPlace = px(0, -14);
constexpr Vec2 kFlamePlace = px(0, 88);
/// The hint drags along below the ship, so that the ship is still seen.
constexpr float kHintScale = 0.8f;
constexpr float kHintReach = 1;
constexpr float kHintDrop = 0.3f;
constexpr float kHintSeconds = 1.2f;

constexpr float kEnemyReach = 0.42f;
constexpr float kEnemyScale = 1.15f;
/// Each strength is a little larger than the one before.
constexpr float kStrengthGrowth = 0.03f;
constexpr float kShotReach = 0.2f;
/// A shot is drawn as wide as what it hits with, so that a child sees it fly.
constexpr float kShotArtScale = 2;
constexpr float kEnemyShotReach = 0.13f;
/// The goo is drawn larger than what it hurts with: a child sees it coming and still slips past.
constexpr float kEnemyShotArtScale = 1.3f;
constexpr float kPickupReach = 0.56f;
constexpr float kPickupScale = 1.3f;
/// How far a pickup's picture reaches either side of its middle as it sways.
constexpr float kPickupHalfWidth = 0.79f;
constexpr float kPickupBurstScale = 0.9f;

/// As wide as she can be and still sway whole within the narrowest view.
constexpr float kQueenReach = 0.95f;
constexpr float kQueenScale = 1.1f;
/// Under her, where it stays clear of the top bar on every shape and in sight of the ship.
constexpr Vec2 kLifeBarPlace{-0.75f, -1.3f};
constexpr float kLifeBarScale = 0.75f;

constexpr Vec2 kWaveTextPlace{0, 240};
constexpr float kWaveTextSize = 150;
constexpr float kWaveDotGap = 90;
constexpr float kWaveDotDrop = 130;
constexpr float kWaveDotScale = 1.6f;

/// What the weapon levels do: the power of a shot.
constexpr std::array kShotPower{1, 2, 2, 3};

struct Look {
    const char* sprite;
    /// Where a hat sits on its head.
    Vec2 top;
    /// The wide ones are drawn a little smaller, so that neighbours in the formation never touch.
    float scale;
};
constexpr std::array<Look, 4> kLooks{{{"galaxy/blob", px(0, -54), 1},
                                      {"galaxy/saucer", px(0, -56), 0.9f},
                                      {"galaxy/squid", px(0, -58), 1.05f},
                                      {"galaxy/star", px(0, -40), 0.95f}}};
/// A critter of each wave is another colour, a little larger, wears a grander hat and takes one more hit.
constexpr std::array kStrengthSkins{palette::mint, palette::sky, palette::orange, palette::violet};
constexpr std::array<std::string_view, 4> kStrengthHats{"", "galaxy/band", "galaxy/helmet", "galaxy/crown"};

// ---------------------------------------------------------------- Effects

/// A pop is drawn larger than the critter that it ends, so that a child sees where the hit went.
constexpr float kBoomScale = 1.15f;

ParticleStyle burst(std::vector<std::string> sprites, std::vector<Color> colors, int count, Range speed, Range scale) {
    return {.sprites = std::move(sprites),
            .colors = std::move(colors),
            .burst = count,
            .duration = 0.6f,
            .radius = 0.1f,
            .speed = speed,
            .life = {0.35f, 0.6f},
            .scale = scale,
            .endScale = 1.3f,
            .spin = {-240, 240},
            .drag = 4,
            .fadeOut = 0.5f};
}

/// A pop with puffs and stars; it goes by itself.
void buildExplosion(Object& object) {
    object.add<Particles>(
        burst({"fx/glow"}, {palette::sun, palette::orange, palette::cream}, 10, {2, 3.5f}, {0.7f, 1.2f}), kEffectOrder);
    object.add<Particles>(
        burst({"fx/star"}, {palette::sun, palette::cream, palette::blush}, 9, {3, 5.5f}, {0.35f, 0.6f}),
        kEffectOrder + 1);
    object.addSprite("galaxy/boom", {0, 0}, kEffectOrder - 1).setScale(kBoomScale);
    object.add<Animator>().addClip(Clip("Pop", 0.4f)
                                       .scale("boom", {{0, 0.2f}, {0.12f, 1, Ease::OutBack}, {0.4f, 1.25f}})
                                       .opacity("boom", {{0, 1}, {0.15f, 1}, {0.4f, 0}}));
    object.destroy(1);
}

/// The spark of a hit that did not pop anything.
void buildSmallExplosion(Object& object) {
    object.addSprite("galaxy/spark", {0, 0}, kEffectOrder).setScale(0.5f);
    object.add<Animator>().addClip(Clip("Spark", 0.25f)
                                       .scale("spark", {{0, 0.4f}, {0.1f, 1.2f, Ease::OutBack}, {0.25f, 0.6f}})
                                       .rotate("spark", {{0, 0}, {0.25f, 60}})
                                       .opacity("spark", {{0, 1}, {0.12f, 1}, {0.25f, 0}}));
    object.destroy(0.3f);
}

const Template kExplosion{"Explosion", buildExplosion};
const Template kSmallExplosion{"SmallExplosion", buildSmallExplosion};

// ---------------------------------------------------------------- Shots

Template playerShot(int level) {
    return {"Bullet", [level](Object& object) {
                object.setTag(kPlayerShotTag);
                object.add<CircleCollider>(kShotReach).asTrigger();
                object.add<GalaxyBullet>().Power = kShotPower[level - 1];
                object.addSprite(fmt::format("galaxy/shot-{}", level), {0, 0}, kShotOrder).setScale(kShotArtScale);
            }};
}

void buildEnemyShot(Object& object) {
    object.setTag(kEnemyShotTag);
    object.add<CircleCollider>(kEnemyShotReach).asTrigger();
    object.addSprite("galaxy/goo", {0, 0}, kEnemyShotOrder).setScale(kEnemyShotArtScale);
    object.add<Animator>().addClip(
        Clip("Wobble", 0.5f).loop().squash("goo", {{0, {1, 1}}, {0.25f, {1.12f, 0.9f}}, {0.5f, {1, 1}}}));
}

const Template kEnemyShot{"EnemyBullet", buildEnemyShot};

// ---------------------------------------------------------------- Critters and their queen

Template enemy(int look, int strength) {
    return {"Enemy", [look, strength](Object& object) {
                object.setTag(kEnemyTag);
                object.add<Body>(BodyType::Kinematic);
                object.add<CircleCollider>(kEnemyReach).asTrigger();
                object.add<SortGroup>(kEnemyOrder);
                Object& figure = object.addChild("Figure").setScale(kEnemyScale * kLooks[look].scale *
                                                                    (1 + kStrengthGrowth * strength));
                figure.addSprite(kLooks[look].sprite).setSkin(kStrengthSkins[strength]).setName("Look");
                if (!kStrengthHats[strength].empty()) figure.addSprite(kStrengthHats[strength], kLooks[look].top, 1);

                auto& critter = object.add<GalaxyEnemy>();
                critter.LifeIndex = strength + 1;
                critter.EnemyBullet = kEnemyShot;
                critter.ExplodeEffect = kExplosion;
                critter.SmallExplodeEffect = kSmallExplosion;
                critter.audioSource = object.add<AudioSource>();
                critter.shotsSnd = "galaxy/enemy-shot";
                critter.hitSnd = "galaxy/plink";
                critter.figure = figure;
                critter.figureScale = figure.scale().x;
                auto& animator = object.add<Animator>().addClip(
                    Clip("Hover", 1.2f)
                        .loop()
                        .bob("Look", {0, 0.04f}, 2)
                        .squash("Look", {{0, {1, 1}}, {0.6f, {1.05f, 0.95f}}, {1.2f, {1, 1}}})
                        .sway("Look", 5));
                // Out of step with their neighbours.
                animator.speed = rng::real(0.85f, 1.15f);
            }};
}

std::vector<Template> enemiesOfStrength(int strength) {
    std::vector<Template> set;
    for (int look = 0; look < static_cast<int>(kLooks.size()); ++look) set.push_back(enemy(look, strength));
    return set;
}

void addLifeBar(Object& queen, GalaxyQeen& boss) {
    Object& bar = queen.addChild("LifeBar", kLifeBarPlace).setScale(kLifeBarScale);
    bar.addSprite("galaxy/life-back", {0, 0}, kBossOrder + 10);
    boss.LifeValue = bar.addChild("LifeValue");
    boss.LifeValue->addSprite("galaxy/life-fill", {0, 0}, kBossOrder + 11);
    bar.addSprite("galaxy/life-heart", {-0.05f, 0}, kBossOrder + 12).setScale(1.2f);
}

void buildQueen(Object& object) {
    object.setTag(kEnemyTag);
    object.add<Body>(BodyType::Kinematic);
    object.add<CircleCollider>(kQueenReach).asTrigger();
    auto& boss = object.add<GalaxyQeen>();
    Object& figure = object.addChild("Figure").setScale(kQueenScale);
    figure.addSprite("galaxy/queen", {0, 0}, kBossOrder);
    boss.HitEffect = figure.addSprite("galaxy/queen-flash", {0, 0}, kBossOrder + 1);
    boss.HitEffect->color = kWhite.withAlpha(0);
    addLifeBar(object, boss);
    boss.EnemyBullet = kEnemyShot;
    boss.ExplodeEffect = kExplosion;
    boss.SmallExplodeEffect = kSmallExplosion;
    boss.audioSource = object.add<AudioSource>();
    boss.shotsSnd = "galaxy/queen-shot";
    boss.appearSnd = "galaxy/queen-appear";
    boss.hitSnd = "galaxy/plink";
    figure.add<Animator>().addClip(Clip("Float", 2.4f)
                                       .loop()
                                       .bob("queen", {0, 0.06f}, 2)
                                       .bob("queen-flash", {0, 0.06f}, 2)
                                       .squash("queen", {{0, {1, 1}}, {1.2f, {1.03f, 0.97f}}, {2.4f, {1, 1}}}));
}

void buildCluster(Object& object) {
    auto& cluster = object.add<GalaxyEnemyCluster>();
    cluster.L1Enemies = enemiesOfStrength(0);
    cluster.L2Enemies = enemiesOfStrength(1);
    cluster.L3Enemies = enemiesOfStrength(2);
    cluster.L4Enemies = enemiesOfStrength(3);
    cluster.audioSource = object.add<AudioSource>();
    cluster.flyInSnds = {"galaxy/fly-in-1", "galaxy/fly-in-2", "galaxy/fly-in-3"};
    cluster.explodeSnd = "galaxy/pop";
}

/// A formation whose top row lies at the top of the field.
Template grid(Formation formation, const GalaxyField& field) {
    return {"Grid", [formation, top = field.top](Object& object) {
                auto& grid = object.add<GalaxyGrid>();
                for (int row = 0; row < formation.rows; ++row) {
                    for (int column = 0; column < formation.columns; ++column) {
                        const Vec2 at{(column - (formation.columns - 1) / 2.0f) * kColumnGap, top - row * kRowGap};
                        grid.Points.push_back(object.addChild("Slot", at));
                    }
                }
            }};
}

/// The least camera size at which a formation sways whole within the view, and hangs from the foot of the top bar
/// clear of the ship; never a view narrower than the paths were drawn for.
float cameraSizeFor(Formation formation, float barPixels) {
    const float across = std::max(reachAcross(formation), GalaxyField::kDrawnView.max.x) * screen::shape();
    // The view, twice the camera size high, holds from the top down the bar, which takes its share of the screen's
    // pixels, the formation, the air, and the ship up to its nose.
    const float belowTheBar = depth(formation) + kAirAboveShip + kShipRise + kShipTopReach;
    const float down = belowTheBar / (2 * (1 - barPixels / screen::height()));
    return std::max(across, down);
}

/// The formation that lets the view draw everything largest, and that view's camera size.
std::pair<Formation, float> chooseFormation(float barPixels) {
    std::pair best{kFormations[0], cameraSizeFor(kFormations[0], barPixels)};
    for (const Formation formation : kFormations) {
        const float size = cameraSizeFor(formation, barPixels);
        if (size < best.second) best = {formation, size};
    }
    return best;
}

/// Where the critters' middles may go: below the top bar, above the resting ship with air between and within the sides.
GalaxyField fitField(float clearTop) {
    const Rect view = mainCamera().view();
    GalaxyField field;
    field.top = clearTop - kCritterTopReach;
    field.bottom = view.min.y + kShipRise + kShipTopReach + kAirAboveShip + kCritterBottomReach;
    field.across = view.max.x - kCritterHalfWidth;
    field.sight = {view.min - Vec2(kCritterHalfWidth, kCritterTopReach),
                   view.max + Vec2(kCritterHalfWidth, kCritterBottomReach)};
    return field;
}

// ---------------------------------------------------------------- Pickups

template <std::derived_from<GalaxyPickup> Kind>
Kind& addPickup(Object& object, std::string_view sprite) {
    object.add<CircleCollider>(kPickupReach).asTrigger();
    object.add<SortGroup>(kPickupOrder);
    auto& pickup = object.add<Kind>();
    pickup.halfWidth = kPickupHalfWidth;
    Object& pulse = object.addChild("Pulse");
    pickup.Pulse = pulse;
    pulse.addSprite("galaxy/pickup-glow").setScale(0.9f);
    pulse.add<Animator>().addClip(
        Clip("Pulse", 0.8f).loop().scale("pickup-glow", {{0, 0.8f}, {0.4f, 1.1f}, {0.8f, 0.8f}}));
    pickup.sprite = object.addSprite(sprite, {0, 0}, 1);
    pickup.sprite->setScale(kPickupScale);
    pickup.PickUp = addDormantEffect(object, Effect::StarBurst, {.scale = kPickupBurstScale});
    object.add<Animator>().addClip(Clip("Bob", 1.6f).loop().sway(pickup.sprite->name(), 10));
    return pickup;
}

Template weaponMode(int level) {
    return {"WeaponMode", [level](Object& object) {
                object.setTag(kPowerUpTag);
                addPickup<GalaxyPowerUp>(object, fmt::format("galaxy/power-{}", level)).powerUpIndex = level;
            }};
}

// ---------------------------------------------------------------- The ship

Object& addWing(Object& hull, std::string name, float side) {
    return hull.addChild(std::move(name)).setScale({side, 1});
}

GalaxyPlayer& addShip(Object& root, float clearTop) {
    const Rect view = mainCamera().view();
    Object& object = root.addChild("Player", {0, view.min.y + kShipRise});
    object.add<Body>(BodyType::Kinematic);
    object.add<SortGroup>(kShipOrder);
    auto& ship = object.add<GalaxyPlayer>();
    ship.ceiling = clearTop - kShipTopReach;
    ship.col = object.add<CircleCollider>(kShipReach).asTrigger();
    ship.audioSource = object.add<AudioSource>();

    ship.Graphics = object.addChild("Graphics").setScale(kShipScale);
    ship.Body = ship.Graphics->addChild("Hull");
    Object& flame = ship.Body->addChild("Flame", kFlamePlace);
    flame.addSprite("galaxy/flame", {0, 0}, -2);
    flame.add<Animator>().addClip(
        Clip("Burn", 0.24f).loop().squash("flame", {{0, {1, 1}}, {0.12f, {0.85f, 1.25f}}, {0.24f, {1, 1}}}));
    for (int level = 1; level <= GalaxyPlayer::kWeaponLevels; ++level) {
        ship.RightWingSprites.push_back(fmt::format("galaxy/wing-{}", level));
    }
    ship.LeftWingSprites = ship.RightWingSprites;
    ship.RightWing = addWing(*ship.Body, "RightWing", 1).add<Sprite>(ship.RightWingSprites[0], -1);
    ship.LeftWing = addWing(*ship.Body, "LeftWing", -1).add<Sprite>(ship.LeftWingSprites[0], -1);
    ship.Body->addSprite("galaxy/hull", {0, 0}, 0);
    ship.pilot = addDinoHead(
        *ship.Body,
        {.species = Species::Rex, .view = View::Front, .at = kPilotPlace, .scale = kPilotScale, .order = 1});
    ship.Body->addSprite("galaxy/window", {0, 0}, 2);
    ship.Body->add<Animator>().addClip(Clip("Cruise", 1.6f).loop().bob("Flame", {0, 0.02f}).sway("", 2));

    for (int level = 1; level <= GalaxyPlayer::kWeaponLevels; ++level) ship.Bullets.push_back(playerShot(level));
    ship.shotsSnd = {"galaxy/shot-1", "galaxy/shot-2", "galaxy/shot-3", "galaxy/shot-4"};
    ship.powerUpSnd = "galaxy/power-up";
    ship.lifeLoseSnd = "galaxy/life-lose";
    ship.explodeSnd = "galaxy/explode";
    ship.shieldOnSnd = "galaxy/shield-on";
    ship.ExplodeEffect = kExplosion;

    ship.hand = addHintHand(object, {0, 0}, kHintScale);
    ship.hand->drag({-kHintReach, -kHintDrop}, {kHintReach, -kHintDrop}, kHintSeconds);
    ship.hand->setActive(false);

    ship.Shield = object.addChild("Bubble");
    ship.Shield->add<Body>(BodyType::Kinematic);
    ship.Shield->add<CircleCollider>(kBubbleReach).asTrigger();
    ship.Shield->add<GalaxyShield>().SmallExplodeEffect = kSmallExplosion;
    // The bubble is drawn 150 pixels in radius.
    ship.Shield->addSprite("galaxy/bubble", {0, 0.05f}, kBubbleOrder - kShipOrder).setScale(kBubbleReach * 192 / 150);
    ship.Shield->setActive(false);
    return ship;
}

GalaxyStage& addStage(Object& root, Formation formation, float clearTop) {
    const GalaxyField field = fitField(clearTop);
    auto& stage = root.addChild("Stage").add<GalaxyStage>();
    stage.audioSource = stage.add<AudioSource>();
    stage.queenExplodeSnd = "galaxy/queen-pop";
    stage.ClusterPrefab = {"Cluster", buildCluster};
    stage.Field = field;
    stage.GridPrefab = grid(formation, field);
    stage.Queen = {"Queen", buildQueen};
    stage.QueenHeight = std::min(kQueenHeight, clearTop - kQueenTopReach);
    for (int level = 1; level <= GalaxyPlayer::kWeaponLevels; ++level) stage.WeaponModes.push_back(weaponMode(level));
    stage.Shield = {"ShieldIcon", [](Object& object) { addPickup<GalaxyShieldIcon>(object, "galaxy/shield-pickup"); }};
    stage.PowerUp = {"PowerUp", [](Object& object) { addPickup<GalaxyWeaponUp>(object, "galaxy/weapon-pickup"); }};
    return stage;
}

void buildScene(Object& root) {
    auto& game = addGame<GalaxyGame>(root, {.failPanel = true, .countDown = true, .lives = GalaxyPlayer::kLives});
    // The view is sized around the play, and the play below the top bar.
    const auto [formation, cameraSize] = chooseFormation(game.topBarReach());
    mainCamera().size = cameraSize;
    addSpace(root);
    const float clearTop = layout::clearView(game.topBarReach()).max.y;
    game.Player = addShip(root, clearTop);
    game.Stage = addStage(root, formation, clearTop);
    game.aplauz = "sfx/applause";
    game.WaveText = addLabel(game.Hud, "WaveText", "", kWaveTextPlace, kWaveTextSize);
    Object& dots = game.WaveText->addChild("WaveDots", {0, -kWaveDotDrop});
    for (int wave = 0; wave < GalaxyStage::kPlayedWaves; ++wave) {
        const Vec2 at{(wave - (GalaxyStage::kPlayedWaves - 1) / 2.0f) * kWaveDotGap, 0};
        Sprite& dot = dots.addSprite("ui/dot-off", at);
        dot.setScale(kWaveDotScale);
        game.WaveDots.push_back(dot);
    }
    game.WaveText->setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("Galaxy", buildScene);
}

}  // namespace playnest::galaxy
