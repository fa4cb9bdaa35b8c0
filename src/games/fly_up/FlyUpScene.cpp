#include "games/fly_up/FlyUpGame.h"
#include "games/fly_up/FlyUpLevel.h"
#include "kit/effects/Effects.h"
#include "kit/play/CameraShake.h"
#include "kit/play/LevelText.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "kit/ui/Widgets.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::fly_up {
namespace {

constexpr int kLevelCount = 10;
constexpr float kCameraSize = 5.5f;
constexpr float kSquarerCameraSize = 4.5f;
/// Half the view's width on 16:9, which it never falls below: a taller phone sees further up instead, and every level
/// leaves the craft as much room beside its critters and bombs as there. The walls stand inside the view by the reach
/// of the craft's fins, so a narrower view would close the gaps along them.
constexpr float kLeastHalfWidth = kCameraSize * 9 / 16;
/// How far above the view's bottom the meadow's far edge lies at the start, on every shape, so that the climb
/// begins from the ground and leaves it behind.
constexpr float kGroundShown = 0.7f;
constexpr float kShakeMargin = 1;
/// The picture of the meadow's sky, which FlyUp paints itself, and the height of a band of its own, in pixels of the
/// interface. Each band costs software GL a little, and at this height a step between two is about one level of
/// colour, where a gradient's own are one.
constexpr std::string_view kDaySky = "scenery/sky-day";
constexpr float kSkyBandPixels = 32;
/// A tile of the stars, its sprites, and how little the stars move as the camera climbs.
constexpr float kStarTile = 4;
constexpr int kStarsInATile = 16;
constexpr float kStarsParallax = 0.03f;

/// The climb: the gravity scale is turned over, and the drag holds it near three units a second.
constexpr float kClimbGravityScale = -0.3f;
constexpr float kCraftScale = 1.1f;
constexpr float kPipeReach = 0.22f;
/// Where the pad's top meets the foot of the craft's fins.
constexpr Vec2 kPadBelowCraft{0, -0.78f};
constexpr float kMagnetFieldReach = 2;
constexpr Vec2 kWallSize{0.5f, 2000};

constexpr float kButtonSize = 220;
constexpr Vec2 kButtonPlace{170, 190};

/// The first is never flown.
constexpr std::array kCraftColors{palette::sky, palette::berry, palette::orange, palette::mint, palette::violet};
constexpr std::array kPilots{Species::Rex, Species::Rex, Species::Trike, Species::Hatchling, Species::Crested};

/// An octagon about the pod.
std::vector<Vec2> podOutline() {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        const float turn = toRadians(22.5f + 45 * i);
        points.push_back({0.36f * std::cos(turn), 0.42f * std::sin(turn)});
    }
    return points;
}

void addFlames(Object& craft, FlyUpPlayer& player) {
    player.BeamMain = craft.addChild("BeamMain", px(0, 112));
    player.BeamMain->addSprite("fly_up/flame", {0, 0}, kCraftOrder - 2).setName("Flame");
    player.BeamMain->add<Animator>().addClip(
        Clip("Flicker", 0.2f).loop().squash("Flame", {{0, {1, 1}}, {0.1f, {0.85f, 1.12f}}, {0.2f, {1, 1}}}));
    // A flame on the left side pushes right, and one on the right pushes left.
    player.BeamLeft = craft.addChild("BeamLeft", px(-92, 30));
    player.BeamLeft->addSprite("fly_up/flame-side", {0, 0}, kCraftOrder - 2);
    player.BeamRight = craft.addChild("BeamRight", px(92, 30)).setScale({-1, 1});
    player.BeamRight->addSprite("fly_up/flame-side", {0, 0}, kCraftOrder - 2);
    player.BeamLeft->setActive(false);
    player.BeamRight->setActive(false);
}

void addMagnetField(Object& root, FlyUpPlayer& player) {
    Object& field = root.addChild("MagnetField");
    field.add<Body>(BodyType::Kinematic);
    field.add<CircleCollider>(kMagnetFieldReach).asTrigger();
    field.addSprite("fly_up/field", {0, 0}, kCraftOrder - 5).setName("Glow");
    field.add<Animator>().addClip(Clip("Pulse", 1).loop().scale("Glow", {{0, 0.9f}, {0.5f, 1}, {1, 0.9f}}));
    field.add<FlyUpMagnetField>().player = player;
    player.MagnetGraphics = field;
}

FlyUpPlayer& addCraft(Object& root) {
    Object& craft = root.addChild("Player", {0, 0});
    auto& player = craft.add<FlyUpPlayer>();
    player.PlayerBodies.assign(kCraftColors.begin(), kCraftColors.end());
    player.PlayerHeads.assign(kPilots.begin(), kPilots.end());
    player.rigidB = craft.add<Body>();
    player.rigidB->gravityScale = kClimbGravityScale;
    player.rigidB->fixedRotation = true;
    player.flyingCollider = craft.add<PolygonCollider>(podOutline());
    player.flyingCollider->friction = 0;
    player.pipeCollider = craft.add<CircleCollider>(kPipeReach);
    player.pipeCollider->setEnabled(false);
    Object& art = craft.addChild("Art").setScale(kCraftScale);
    player.playerHead = art.addChild("Pilot", px(0, -70));
    player.playerBody = art.addSprite("fly_up/craft", {0, 0}, kCraftOrder);
    art.add<Animator>().addClip(Clip("Hover", 1.6f).loop().bob("Pilot", {0, 0.03f}).sway("Pilot", 3));
    player.horseShoe = art.addChild("HorseShoe", px(0, 30)).setScale(0.45f);
    player.horseShoe->addSprite("fly_up/magnet", {0, 0}, kCraftOrder + 1);
    player.horseShoe->setActive(false);
    addFlames(art, player);
    player.FXExplosion = addDormantEffect(craft, Effect::Poof, {.scale = 1.2f});
    player.FXSmoke = addDormantEffect(craft, Effect::Smoke, {.at = {0, -0.3f}, .scale = 0.7f, .loop = true});
    player.FXSparks = addDormantEffect(craft, Effect::StunStars, {.at = {0, 0.6f}, .scale = 0.6f});
    player.audioSource = craft.add<AudioSource>();
    player.engineLoop = craft.add<AudioSource>("fly_up/engine", true, kEffectVolume);
    player.engineLoop->autoPlay = true;
    addMagnetField(root, player);
    return player;
}

/// The tower the craft takes off from, under it in the world, so that it falls away at the climb's own speed.
void addLaunchPad(Object& root, const Object& craft) {
    root.addSprite("fly_up/pad", craft.position() + kPadBelowCraft, kPipeOrder - 5);
}

Object& addWall(Object& root, std::string name) {
    Object& wall = root.addChild(std::move(name), {0, kWallSize.y / 2 - 20});
    wall.add<BoxCollider>(kWallSize).friction = 0;
    return wall;
}

Button& addHoldButton(FlyUpGame& game, bool left) {
    return addIconButton(game.Hud, left ? "LeftButton" : "RightButton", left ? Icon::Left : Icon::Right,
                         {.at = kButtonPlace * Vec2(left ? 1 : -1, 1),
                          .anchor = left ? anchors::BottomLeft : anchors::BottomRight,
                          .color = left ? palette::orange : palette::mint,
                          .size = kButtonSize});
}

/// A layer of props that come round as the camera climbs past them, drifting as well as moving with the world.
Layer& addHeight(Object& root, std::string name, float parallax, float period, float drift = 0) {
    return addLayer(root, std::move(name), {.parallax = {1, parallax}, .period = {0, period}, .drift = {drift, 0}});
}

/// Bands of the painted sky, from the top of the view down, on a layer that hangs in it: a little over it, so that a
/// shake shows no edge.
std::vector<Ref<Fill>> addSkyBands(Object& root) {
    const Camera& camera = mainCamera();
    Layer& air = addLayer(root, "HighAir", {.parallax = Vec2(0)}, camera.position());
    const Vec2 half = camera.view().size() / 2.0f;
    const float height = kSkyBandPixels * layout::unitsPerPixel();
    // Their edges lie whole bands from the view's top, so that on most windows they fall between rows of pixels.
    const int over = static_cast<int>(std::ceil(kShakeMargin / 2 / height));
    const int count = static_cast<int>(std::ceil(2 * half.y / height)) + 2 * over;
    std::vector<Ref<Fill>> bands;
    for (int i = 0; i < count; ++i) {
        const float top = half.y + height * static_cast<float>(over - i);
        Object& band = air.addChild(fmt::format("Band {}", i), {0, top - height / 2});
        bands.push_back(band.add<Fill>(Vec2(2 * half.x + kShakeMargin, height), kWhite, kSkyOrder));
    }
    return bands;
}

/// The meadow's sky, which goes on laying the day's gradient out, made see-through: FlyUp paints its own.
Ref<Sprite> takeDaySky(Object& place) {
    for (Sprite* sprite : place.getAll<Sprite>()) {
        if (sprite->spriteName() == kDaySky) return sprite->setColor(Color{1, 1, 1, 0});
    }
    return {};
}

/// Stars far off, in tiles that come round as the view moves, as many as cover it with a tile to spare. Each star is
/// a sprite of its own, so that the clear sky between them is never drawn. They show only near the top.
Object& addStars(Object& root) {
    const glm::ivec2 tiles = glm::ivec2(glm::ceil(mainCamera().view().size() / kStarTile)) + 1;
    Layer& stars = addLayer(root, "Stars", {.parallax = Vec2(kStarsParallax), .period = Vec2(tiles) * kStarTile});
    for (int column = 0; column < tiles.x; ++column) {
        for (int row = 0; row < tiles.y; ++row) {
            Object& tile = stars.addChild("StarTile", Vec2(column - tiles.x / 2, row - tiles.y / 2) * kStarTile);
            for (int star = 1; star <= kStarsInATile; ++star) {
                tile.addSprite(fmt::format("fly_up/stars-{}", star), {0, 0}, kSkyOrder + 2);
            }
        }
    }
    stars.object().setOpacity(0);
    return stars.object();
}

/// The meadow's sky gives way to one that deepens with height, and stars come out near the top.
void addDeepSky(Object& root, Object& place, FlyUpGame& game) {
    auto& heights = root.add<FlyUpHeights>();
    heights.bands = addSkyBands(root);
    heights.daySky = takeDaySky(place);
    heights.stars = addStars(root);
    game.Heights = heights;
}

/// Far off and pale: islands and clouds that hardly move, so the craft seems to climb past a great depth.
void addFarHeights(Object& root) {
    Layer& far = addHeight(root, "FarClouds", 0.1f, 16, -0.05f);
    for (int i = 0; i < 4; ++i) {
        far.addSprite(fmt::format("scenery/cloud-{}", i % 3 + 1), {-2.4f + 1.7f * i, 1.5f + 4 * i}, kFarOrder + 2)
            .setOpacity(0.5f)
            .setScale(0.45f);
    }
    Layer& islands = addHeight(root, "FarIslands", 0.12f, 18);
    islands.addSprite("fly_up/island", {2.3f, 5}, kFarOrder + 3).setOpacity(0.55f).setScale({-0.4f, 0.4f});
    islands.addSprite("fly_up/island", {-2.5f, 11}, kFarOrder + 3).setOpacity(0.55f).setScale(0.32f);
    islands.addSprite("fly_up/island", {0.6f, 16}, kFarOrder + 3).setOpacity(0.5f).setScale(0.28f);
    Layer& balloons = addHeight(root, "Balloons", 0.18f, 22);
    balloons.addSprite("fly_up/hot-air", {1.8f, 7}, kFarOrder + 4).setSkin(palette::violet).setScale(0.45f);
    balloons.addSprite("fly_up/hot-air", {-2, 17}, kFarOrder + 4).setSkin(palette::sun).setScale(0.35f);
}

/// Nearer, and quicker: islands of meadow with waterfalls, clouds and flocks of birds.
void addMiddleHeights(Object& root) {
    Layer& islands = addHeight(root, "Islands", 0.35f, 17);
    islands.addSprite("fly_up/island", {-2.6f, 5}, kFarOrder + 6).setOpacity(0.9f).setScale(0.8f);
    islands.addSprite("fly_up/island", {2.7f, 13.5f}, kFarOrder + 6).setOpacity(0.9f).setScale({-0.7f, 0.7f});
    Layer& clouds = addHeight(root, "MiddleClouds", 0.5f, 15, 0.08f);
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        clouds
            .addSprite(fmt::format("scenery/cloud-{}", (i + 1) % 3 + 1), {side * (1.6f + 0.4f * i), 2 + 3.7f * i},
                       kFarOrder + 7)
            .setOpacity(0.85f)
            .setScale(0.75f + 0.1f * (i % 2));
    }
    Layer& birds = addHeight(root, "Birds", 0.45f, 19, 0.3f);
    for (int i = 0; i < 3; ++i) {
        sway(birds.addSprite("scenery/gliders", {-1.5f + 1.6f * i, 3.5f + 6 * i}, kFarOrder + 8).setScale(0.55f), 6,
             2.5f);
    }
}

/// In front of the stage at the edges, and quicker than it: wisps of cloud and streaks of wind rush down past the
/// craft.
void addNearHeights(Object& root) {
    const float edge = mainCamera().halfExtent().x;
    Layer& near = addHeight(root, "NearClouds", 1.35f, 15);
    near.addSprite("scenery/cloud-2", {-edge - 0.3f, 3}, kBlastOrder + 5).setOpacity(0.85f).setScale(1.2f);
    near.addSprite("scenery/cloud-3", {edge + 0.4f, 8}, kBlastOrder + 5).setOpacity(0.85f).setScale(1.1f);
    near.addSprite("scenery/cloud-1", {-edge - 0.2f, 12.5f}, kBlastOrder + 5).setOpacity(0.85f).setScale(0.9f);
    Layer& wind = addHeight(root, "Wind", 1.8f, 14);
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        wind.addSprite("fly_up/streak", {side * (edge - 0.35f - 0.25f * (i % 3)), 1.1f + 2.2f * i}, kCloudOrder - 1)
            .setOpacity(0.55f)
            .setScale(0.7f + 0.15f * (i % 3));
    }
}

/// Sky all the way up, in depth: the meadow falls away below, and layers far and near pass at their own speeds.
void addHeights(Object& root, FlyUpGame& game) {
    Object& place =
        addPlace(root, Place::Meadow, {.horizon = mainCamera().view().min.y + kGroundShown, .sky = Sky::Day});
    addDeepSky(root, place, game);
    addFarHeights(root);
    addMiddleHeights(root);
    addNearHeights(root);
}

std::vector<Template> levels() {
    return levelTemplates("fly_up/levels", kLevelCount,
                          [](Object& stage, std::string_view text) { buildStage(stage, text); });
}

/// How far the view's middle stands above the craft: so far that the foot of its fins clears the hold buttons, or at
/// most FlyUpCamera::kAhead. On a squarer screen the view is shorter beside the buttons, and the craft flies higher.
float viewAhead() {
    const float buttonsTop = (kButtonPlace.y + kButtonSize / 2) * layout::unitsPerPixel();
    return std::min(FlyUpCamera::kAhead, mainCamera().size - buttonsTop + kPadBelowCraft.y);
}

void buildScene(Object& root) {
    Camera& camera = mainCamera();
    camera.size = screen::isSquarer() ? kSquarerCameraSize : std::max(kCameraSize, kLeastHalfWidth * screen::shape());
    const float ahead = viewAhead();
    camera.setPosition({0, ahead});
    auto& game = addGame<FlyUpGame>(root, {.home = "FlyUpMenu",
                                           .levelCount = kLevelCount,
                                           .winPanel = WinPanel::Timed,
                                           .failPanel = true,
                                           .progressBar = true,
                                           .levelLabel = "Level ",
                                           .lives = FlyUpPlayer::kLives});
    addHeights(root, game);
    game.Levels = levels();
    game.Player = addCraft(root);
    addLaunchPad(root, game.Player->object());
    game.Player->onLifeLost.subscribe(&game, [&game](int lives) { game.showLives(lives); });
    game.WallLeft = addWall(root, "WallLeft");
    game.WallRight = addWall(root, "WallRight");
    game.LeftButton = addHoldButton(game, true);
    game.RightButton = addHoldButton(game, false);
    const Vec2 rightAt = game.RightButton->localPosition();
    game.HelpHand = addHintHand(game.Hud, rightAt).hold(rightAt).object();
    auto& follower = camera.add<FlyUpCamera>();
    follower.target = game.Player->object();
    follower.ahead = ahead;
}

}  // namespace

void registerGame() {
    scenes::add("FlyUp", buildScene);
    addLevelSelect(
        {.scene = "FlyUpMenu", .TargetScene = "FlyUp", .LevelsCount = kLevelCount, .card = "cards/card-fly-up"});
}

}  // namespace playnest::fly_up
