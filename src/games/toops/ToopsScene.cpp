#include "games/toops/ToopsGame.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "kit/ui/Widgets.h"

namespace playnest::toops {
namespace {

constexpr float kCameraSize = 7;

constexpr int kWallOrder = -40;
constexpr float kLianaInset = 0.9f;
constexpr float kLianaScale = 0.9f;
constexpr int kBarOrder = -30;
constexpr int kBlockOrder = 0;
constexpr int kBallOrder = 20;
constexpr int kThrowerOrder = 30;
constexpr int kAimOrder = 40;
constexpr int kEndBackdropOrder = 700;

constexpr float kHorizon = -5.2f;
/// The bar: a branch across the top, on which the thrower stands.
constexpr float kBarY = 4.2f;
constexpr Vec2 kLaunchPoint{0, 3.7f};
constexpr Vec2 kThrowerPlace{0, kBarY + 0.12f};
constexpr float kThrowerScale = 0.55f;
/// New rows wait just below the view.
constexpr float kRowY = -7.6f;
constexpr std::array kSlotX{-1.8f, 0.0f, 1.8f};

constexpr Vec2 kBallIconsFrom{0.85f, kBarY + 0.28f};
constexpr float kBallIconSpacing = 0.34f;
constexpr int kBallIconsInRow = 3;
constexpr int kMostBalls = 6;
/// Under the lower row of icons, on the bough.
constexpr Vec2 kNestPlace{kBallIconsFrom.x + kBallIconSpacing, kBarY + 0.2f};

constexpr float kBallRadius = 0.2f;
constexpr float kBallMass = 0.5f;
constexpr float kBallBounce = 0.35f;

constexpr float kBlockReach = 1.1f;
constexpr float kNumberSize = 0.56f;
constexpr Vec2 kNumberPlace{0, -0.15f};
constexpr Vec2 kFacePlace{0, 0.27f};
constexpr Vec2 kWingShoulder{0.5f, 0.08f};

constexpr float kHandSize = 0.9f;

constexpr Vec2 kScorePlace{-300, 0};
constexpr float kScoreSize = 64;

constexpr std::array kBlockSkins{palette::berry, palette::sky, palette::mint, palette::violet, palette::orange};

/// Flapping wings, with a body that goes with them.
Clip wingClip(std::string name, float seconds, float degrees, int flaps) {
    return Clip(std::move(name), seconds).sway("LeftWing", degrees, flaps).sway("RightWing", degrees, flaps);
}

void addBlockMoods(Object& block) {
    block.add<Animator>()
        .addClip(Clip("Rest", 1).loop().sway("LeftWing", 8, 2).sway("RightWing", 8, 2).bob("Body", {0, 0.04f}, 1))
        .addClip(wingClip("Happy", 0.8f, 30, 4)
                     .squash("Body", {{0, {1, 1}}, {0.2f, {1.12f, 0.9f}}, {0.5f, {0.94f, 1.08f}}, {0.8f, {1, 1}}})
                     .sprite("Face", {{0, "toops/face-happy"}, {0.8f, "toops/face"}})
                     .then("Rest"))
        .addClip(wingClip("Hit", 0.5f, 18, 2)
                     .squash("Body", {{0, {1, 1}}, {0.08f, {1.2f, 0.82f}}, {0.5f, {1, 1}}})
                     .sprite("Face", {{0, "toops/face-ouch"}, {0.5f, "toops/face"}})
                     .then("Rest"))
        .addClip(wingClip("Wait", 1.6f, 24, 3).sway("Body", 6, 2).then("Rest"));
}

void buildBlock(Object& root, Color skin) {
    auto& block = root.add<ToopsObject>();
    root.add<SortGroup>(kBlockOrder);
    block.audioSource = root.add<AudioSource>();

    Object& body = root.addChild("Body");
    body.setTag(std::string(kBlockTag));
    block.objImg = body;
    block.objSprite = body.addSprite("toops/block").setSkin(skin);
    body.add<Body>(BodyType::Kinematic);
    body.add<BoxCollider>(Vec2(kBlockReach)).friction = 0;
    body.add<ToopsObjectCollider>();

    for (const float side : {-1.0f, 1.0f}) {
        Object& wing = root.addChild(side < 0 ? "LeftWing" : "RightWing", {kWingShoulder.x * side, kWingShoulder.y});
        wing.setScale({side, 1}).setActive(false);
        wing.addSprite("toops/wing", {0, 0}, -1);
        (side < 0 ? block.leftWing : block.rightWing) = wing;
    }
    // The face and the number stay upright while the body turns beneath them.
    block.face = root.addSprite("toops/face", kFacePlace, 1).setName("Face");
    block.objText = addLabel(root, "Number", "", kNumberPlace, kNumberSize);
    block.objText->order = 2;
    block.scoreText = addLabel(root, "Plus", "+1", {0, 0.5f}, kNumberSize, palette::sun).object();
    block.scoreText->setActive(false);
    block.destroyEff = addDormantEffect(root, Effect::StarBurst, {.scale = 0.6f});
    block.explodeEff = addDormantEffect(root, Effect::Poof, {.scale = 0.7f});
    addBlockMoods(root);
    block.animator = root.get<Animator>();
}

void buildBall(Object& root) {
    root.setTag(std::string(kBallTag));
    auto& ball = root.add<ToopsBall>();
    ball.trail = root.addChild("Trail");
    auto& trail = ball.trail->add<Trail>();
    trail.width = 2 * kBallRadius;
    trail.seconds = 0.22f;
    trail.color = palette::sun.withAlpha(0.55f);
    trail.order = kBallOrder - 1;
    trail.emitting = false;
    ball.ballImg = root.addChild("Image");
    ball.ballImg->addSprite("toops/ball", {0, 0}, kBallOrder);
    ball.rb = root.add<Body>();
    ball.rb->mass = kBallMass;
    ball.rb->gravityScale = 0;
    ball.rb->continuous = true;
    ball.rb->angularDamping = 1;
    auto& collider = root.add<CircleCollider>(kBallRadius);
    collider.bounciness = kBallBounce;
    collider.friction = 0.1f;
    collider.setEnabled(false);
}

/// White, edged in plum so that it shows against clouds too; it narrows towards the finger.
void buildAimLine(Object& root) {
    auto& edge = root.addChild("Edge").add<Line>();
    edge.width = 0.26f;
    edge.endWidth = 0.12f;
    edge.color = palette::ink.withAlpha(0.5f);
    edge.order = kAimOrder;
    auto& line = root.add<Line>();
    line.width = 0.18f;
    line.endWidth = 0.06f;
    line.order = kAimOrder + 1;
}

Object& addSolid(Object& parent, std::string name, Vec2 at, Vec2 size) {
    Object& solid = parent.addChild(std::move(name), at);
    solid.add<BoxCollider>(size).friction = 0;
    return solid;
}

void addField(Object& root, ToopsGameController& game) {
    Object& field = root.addChild("Field");
    auto& walls = field.add<ToopsWalls>();
    constexpr float kTall = 40;
    walls.leftWall = addSolid(field, "LeftWall", {-5, 0}, {ToopsWalls::kThickness, kTall});
    walls.rightWall = addSolid(field, "RightWall", {5, 0}, {ToopsWalls::kThickness, kTall});
    addSolid(field, "Ceiling", {0, kCameraSize + 0.25f}, {kTall, ToopsWalls::kThickness});
    field.addChild("BottomWall", {0, kRowY - 1.8f}).add<BoxCollider>(Vec2(kTall, 1)).asTrigger();

    const float edge = mainCamera().halfExtent().x;
    addWall(root, "scenery/trunk", -edge, {.order = kWallOrder});
    addWall(root, "scenery/trunk", edge, {.order = kWallOrder});
    // Lianas hang from the bough near either trunk, behind everything that plays.
    for (const float side : {-1.0f, 1.0f}) {
        addPlant(root, "scenery/vine", {side * (edge - kLianaInset), kBarY - 0.1f}, kLianaScale, kWallOrder - 1)
            .setSkin(palette::leaf);
    }

    game.ballsCont = root.addChild("Balls");
    game.lineCont = root.addChild("Aim");
    game.linePrefab = {"AimLine", buildAimLine};
    game.ballPrefab = {"Ball", buildBall};
    game.startPos = root.addChild("StartPos", kLaunchPoint);
}

void addStage(Object& root, ToopsGameController& game) {
    Object& object = root.addChild("Stage");
    auto& stage = object.add<ToopsStage>();
    stage.audioSource = object.add<AudioSource>();
    stage.objCont = object.addChild("Blocks");
    for (int i = 0; const float x : kSlotX)
        stage.rowPositions.emplace_back(object.addChild(fmt::format("Slot{}", i++), {x, kRowY}));
    for (const Color skin : kBlockSkins) {
        stage.objPrefabs.push_back({"Block", [skin](Object& block) { buildBlock(block, skin); }});
    }
    stage.finalBar = root.addChild("FinalBar", {0, kBarY});
    addBand(root, "toops/branch", kBarY, {.order = kBarOrder});
    stage.HelpHandPref = [](Object& parent, Vec2 at) -> Object& {
        return addHintHand(parent, parent.toLocal(at), kHandSize).object();
    };
    stage.currentScoreText = addLabel(game.TopBar, "Score", "Score: 0", kScorePlace, kScoreSize);
    game.stage = stage;
}

void addBallIcons(Object& root, ToopsGameController& game) {
    Object& row = root.addChild("BallIcons");
    row.addSprite("toops/nest", kNestPlace, kThrowerOrder - 1);
    auto& icons = row.add<ToopsTotalBalls>();
    for (int i = 0; i < kMostBalls; ++i) {
        const Vec2 at = kBallIconsFrom + kBallIconSpacing * Vec2(i % kBallIconsInRow, i / kBallIconsInRow);
        icons.allBalls.emplace_back(row.addSprite("toops/ball-icon", at, kThrowerOrder).object());
    }
    game.totalBalls = icons;
}

void addThrower(Object& root, ToopsGameController& game) {
    game.thrower = addDino(root, {.species = Species::Hatchling,
                                  .view = View::Front,
                                  .skin = palette::sun,
                                  .at = kThrowerPlace,
                                  .scale = kThrowerScale,
                                  .order = kThrowerOrder});
}

void addEndBackdrop(Object& root, ToopsGameController& game) {
    game.bgEnd = root.addChild("EndBackdrop");
    game.bgEnd->add<Fill>(Vec2(40), Color::hex(0x3b2a4a, 0.35f), kEndBackdropOrder);
    game.bgEnd->setActive(false);
}

void buildScene(Object& root) {
    mainCamera().size = kCameraSize;
    addPlace(root, Place::Jungle, {.horizon = kHorizon, .frontOrder = kBlockOrder - 5});
    addBand(root, "scenery/canopy", kCameraSize, {.order = kBarOrder - 1});

    auto& game = addGame<ToopsGameController>(root, {.winPanel = WinPanel::Counted,
                                                     .failPanel = true,
                                                     .leftOut = {Note::Visit, Note::PauseReplay},
                                                     .endWordsIgnoreFailure = true,
                                                     .endPanelStopsTime = false});
    game.ButtonBack = game.TopBar->find("PauseButton");
    addField(root, game);
    addStage(root, game);
    addBallIcons(root, game);
    addThrower(root, game);
    addEndBackdrop(root, game);
}

}  // namespace

void registerGame() {
    scenes::add("Toops", buildScene);
}

}  // namespace playnest::toops
