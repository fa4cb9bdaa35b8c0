#include "games/fly_up/FlyUpGame.h"
#include "games/fly_up/FlyUpLevel.h"
#include "kit/effects/Effects.h"
#include "kit/play/CameraShake.h"
#include "kit/play/LevelText.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "kit/ui/Widgets.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::fly_up {
namespace {

constexpr int kLevelCount = 10;
constexpr float kCameraSize = 5.5f;
constexpr float kSquarerCameraSize = 4.5f;
constexpr float kHorizon = -1.8f;

/// The climb: the gravity scale is turned over, and the drag holds it near three units a second.
constexpr float kClimbGravityScale = -0.3f;
constexpr float kCraftScale = 0.85f;
constexpr float kPipeReach = 0.22f;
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

/// Sky all the way up: clouds near and far drift past as the craft climbs, and the meadow falls away below.
void addHeights(Object& root) {
    addPlace(root, Place::Meadow, {.horizon = kHorizon, .sky = Sky::Day});
    Layer& far = addLayer(root, "FarClouds", {.parallax = {1, 0.25f}, .period = {0, 9}, .drift = {-0.05f, 0}});
    for (int i = 0; i < 3; ++i) {
        far.addSprite(fmt::format("scenery/cloud-{}", i + 1), {-1.8f + 1.8f * i, 2 + 3 * i}, kFarOrder + 5)
            .setOpacity(0.55f)
            .setScale(0.6f);
    }
    Layer& balloons = addLayer(root, "Balloons", {.parallax = {1, 0.12f}, .period = {0, 20}});
    balloons.addSprite("fly_up/hot-air", {1.6f, 6}, kFarOrder + 3).setSkin(palette::violet).setScale(0.5f);
    balloons.addSprite("fly_up/hot-air", {-1.9f, 15}, kFarOrder + 3).setSkin(palette::sun).setScale(0.4f);
    // Islands of meadow float a little nearer, each with a waterfall running off it.
    Layer& islands = addLayer(root, "Islands", {.parallax = {1, 0.2f}, .period = {0, 16}});
    islands.addSprite("fly_up/island", {-2.2f, 4.5f}, kFarOrder + 4).setOpacity(0.85f).setScale(0.7f);
    islands.addSprite("fly_up/island", {2.4f, 12.5f}, kFarOrder + 4).setOpacity(0.85f).setScale({-0.55f, 0.55f});
    // Wisps at the edges, in front of the stage and quicker than it.
    Layer& near = addLayer(root, "NearClouds", {.parallax = {1, 1.35f}, .period = {0, 11}});
    const float edge = mainCamera().halfExtent().x;
    near.addSprite("scenery/cloud-2", {-edge - 0.4f, 4}, kBlastOrder + 5).setOpacity(0.8f);
    near.addSprite("scenery/cloud-3", {edge + 0.5f, 9.5f}, kBlastOrder + 5).setOpacity(0.8f);
}

std::vector<Template> levels() {
    return levelTemplates("fly_up/levels", kLevelCount,
                          [](Object& stage, std::string_view text) { buildStage(stage, text); });
}

void buildScene(Object& root) {
    Camera& camera = mainCamera();
    camera.size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    camera.setPosition({0, FlyUpCamera::kAhead});
    addHeights(root);

    auto& game = addGame<FlyUpGame>(root, {.home = "FlyUpMenu",
                                           .levelCount = kLevelCount,
                                           .winPanel = WinPanel::Timed,
                                           .failPanel = true,
                                           .progressBar = true,
                                           .levelLabel = "Level ",
                                           .lives = FlyUpPlayer::kLives});
    game.Levels = levels();
    game.Player = addCraft(root);
    game.Player->onLifeLost.subscribe(&game, [&game](int lives) { game.showLives(lives); });
    game.WallLeft = addWall(root, "WallLeft");
    game.WallRight = addWall(root, "WallRight");
    game.LeftButton = addHoldButton(game, true);
    game.RightButton = addHoldButton(game, false);
    const Vec2 rightAt = game.RightButton->localPosition();
    game.HelpHand = addHintHand(game.Hud, rightAt).hold(rightAt).object();
    camera.add<FlyUpCamera>().target = game.Player->object();
}

}  // namespace

void registerGame() {
    scenes::add("FlyUp", buildScene);
    addLevelSelect(
        {.scene = "FlyUpMenu", .TargetScene = "FlyUp", .LevelsCount = kLevelCount, .card = "cards/card-fly-up"});
}

}  // namespace playnest::fly_up
