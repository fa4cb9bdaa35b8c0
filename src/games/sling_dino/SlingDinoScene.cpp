#include "games/sling_dino/SlingDinoGame.h"
#include "games/sling_dino/SlingDinoJungle.h"
#include "games/sling_dino/SlingDinoLevel.h"
#include "games/sling_dino/SlingDinoObstacles.h"
#include "kit/effects/Effects.h"
#include "kit/play/LevelText.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::sling_dino {
namespace {

constexpr int kLevelCount = 10;

/// Light enough for a pull to fling it a platform or two higher, heavy enough that a barrel's shot stays in view.
constexpr float kDinoMass = 2.2f;
constexpr float kDinoScale = 0.42f;
/// The size the arms' springs were tuned at: they keep hold at the shoulders of a dino of this size, so the stages
/// play the same however large the dino is drawn.
constexpr float kSpringScale = 0.33f;
constexpr Vec2 kFigureAt{0, -0.52f};
constexpr float kBodyRadius = 0.38f;
/// Wide, at the top of the head: what reaches a platform first on the way up.
constexpr Vec2 kHandsReach{1, 0.45f};
constexpr Vec2 kHandsAt{0, 0.4f};
constexpr float kTouchReach = 0.8f;
constexpr Color kDinoSkin = palette::mint;

constexpr Vec2 kWallSize{1, 4000};
constexpr Vec2 kFloorSize{30, 1};
constexpr float kFloorBelowView = 1.2f;

Object& addArm(Object& root, std::string name) {
    Object& arm = root.addChild(std::move(name));
    auto& outline = arm.add<Line>();
    outline.color = palette::ink;
    outline.order = kArmOrder;
    auto& fill = arm.add<Line>();
    fill.color = kDinoSkin;
    fill.order = kArmOrder;
    return arm;
}

Object& addPaw(Object& root, std::string name) {
    Object& paw = root.addChild(std::move(name));
    paw.addSprite("sling_dino/paw", {0, 0}, kPawOrder).setSkin(kDinoSkin);
    return paw;
}

/// A spring from a shoulder to the platform's middle, a little to that side.
Ref<SpringJoint> addArmSpring(Object& dino, Vec2 shoulder, float side) {
    auto& spring = dino.add<SpringJoint>();
    spring.anchor = shoulder;
    spring.connectedAnchor = Vec2{side * SlingDinoPlayer::kGripHalf, 0};
    spring.frequency = SlingDinoPlayer::kHangFrequency;
    spring.distance = SlingDinoPlayer::kHangDistance;
    spring.dampingRatio = SlingDinoPlayer::kHangDamping;
    spring.setEnabled(false);
    return spring;
}

SlingDinoPlayer& addDino(Object& root) {
    Object& object = root.addChild("Player");
    object.add<SortGroup>(kDinoOrder);
    auto& player = object.add<SlingDinoPlayer>();
    player.rigidBody = object.add<Body>();
    player.rigidBody->mass = kDinoMass;
    // Upright on its arms whichever way it is pulled; a barrel's shot turns it, and a catch turns it back.
    player.rigidBody->fixedRotation = true;
    auto& body = object.add<CircleCollider>(kBodyRadius);
    body.friction = 0.2f;
    body.pressable = true;
    Dino& figure = playnest::addDino(object, {.species = Species::Rex,
                                              .view = View::Front,
                                              .skin = kDinoSkin,
                                              .at = kFigureAt,
                                              .scale = kDinoScale,
                                              .shadow = false});
    figure.hide(DinoJoint::ArmLeft).hide(DinoJoint::ArmRight);
    player.figure = figure;
    Object& chest = figure.joint(DinoJoint::Body);
    const Vec2 left = figure.joint(DinoJoint::ArmLeft).position(), right = figure.joint(DinoJoint::ArmRight).position();
    player.LArmProxy = chest.addChild("LArmProxy").setPosition(left.x < right.x ? left : right);
    player.RArmProxy = chest.addChild("RArmProxy").setPosition(left.x < right.x ? right : left);
    const auto tunedShoulder = [&](const Ref<Object>& proxy) {
        return kFigureAt + (object.toLocal(proxy->position()) - kFigureAt) * (kSpringScale / kDinoScale);
    };
    player.Joints = {addArmSpring(object, tunedShoulder(player.LArmProxy), -1),
                     addArmSpring(object, tunedShoulder(player.RArmProxy), 1)};

    Object& hands = object.addChild("HitSensor", kHandsAt);
    hands.add<BoxCollider>(kHandsReach).asTrigger();
    player.HitSensor = hands.add<SlingDinoPlayerHitSensor>();
    Object& touch = root.addChild("PlayerTouch");
    touch.add<CircleCollider>(kTouchReach).asPressable();
    player.TouchSensor = touch.add<SlingDinoTouchSensor>();
    player.TouchSensor->target = object;

    player.LArm = addArm(root, "LArm");
    player.RArm = addArm(root, "RArm");
    player.LPaw = addPaw(root, "LPaw");
    player.RPaw = addPaw(root, "RPaw");
    player.audioSource = object.add<AudioSource>();
    return player;
}

Ref<Object> addWall(Object& root, std::string name) {
    Object& wall = root.addChild(std::move(name));
    wall.add<BoxCollider>(kWallSize).friction = 0;
    return wall;
}

Ref<Object> addFloor(SlingDinoCamera& camera) {
    Object& floor = camera.object().addChild("BottomWall", {0, -mainCamera().size - kFloorBelowView});
    floor.add<BoxCollider>(kFloorSize).asTrigger();
    return floor;
}

/// The dino on a branch, a hand that pulls it down, and the way it flies up to the next one.
void fillHelp(Object& picture) {
    picture.addSprite("sling_dino/help");
    addHintHand(picture, {-60, -160}).drag({-60, -160}, {-40, -330}, 1.2f);
}

std::vector<Template> levels() {
    return levelTemplates("sling_dino/levels", kLevelCount,
                          [](Object& stage, std::string_view text) { buildStage(stage, text); });
}

void buildScene(Object& root) {
    Camera& camera = mainCamera();
    camera.size = screen::isSquarer() ? SlingDinoCamera::kSquarerSize : SlingDinoCamera::kSize;
    camera.setPosition({0, SlingDinoCamera::kLead});
    SlingDinoSky& sky = addJungle(root);

    auto& game = addGame<SlingDinoGame>(root, {.home = "SlingDinoMenu",
                                               .levelCount = kLevelCount,
                                               .winPanel = WinPanel::Timed,
                                               .failPanel = true,
                                               .progressBar = true,
                                               .levelLabel = "Level ",
                                               .helpPanel = true,
                                               .lives = SlingDinoPlayer::kLives});
    sky.game = game;
    game.Levels = levels();
    game.Player = addDino(root);
    game.Player->onLifeLost.subscribe(&game, [&game](int lives) { game.showLives(lives); });
    game.LeftWall = addWall(root, "LeftWall");
    game.RightWall = addWall(root, "RightWall");
    game.camera = camera.add<SlingDinoCamera>();
    game.camera->target = game.Player->object();
    game.BottomWall = addFloor(*game.camera);
    game.audioSource = game.add<AudioSource>();
    fillHelp(*game.Help->HelpPanelImage);
}

}  // namespace

void registerGame() {
    scenes::add("SlingDino", buildScene);
    addLevelSelect({.scene = "SlingDinoMenu",
                    .TargetScene = "SlingDino",
                    .LevelsCount = kLevelCount,
                    .card = "cards/card-sling-dino",
                    .theme = LevelTheme::Jungle});
}

}  // namespace playnest::sling_dino
