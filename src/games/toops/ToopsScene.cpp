#include "games/toops/ToopsGame.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "kit/ui/Widgets.h"

namespace playnest::toops {
namespace {

constexpr float kCameraSize = 7;

/// The jungle, from the far mist to the trunks at the sides.
constexpr int kMistOrder = kSkyOrder;
constexpr int kFarTreesOrder = kFarOrder;
constexpr int kFarGrazerOrder = kFarOrder + 5;
constexpr int kMiddleTrunkOrder = kFarOrder + 20;
constexpr int kLianaBandOrder = kFarOrder + 25;
constexpr int kBeamOrder = kFarOrder + 40;
constexpr int kUndergrowthOrder = kMiddleOrder;
constexpr int kFloorOrder = kMiddleOrder + 10;
constexpr int kBackLeavesOrder = kNearestSceneryOrder - 10;
/// The sun shines through a gap in the leaves.
constexpr int kGlowOrder = kBackLeavesOrder + 1;

constexpr int kWallOrder = -40;
constexpr float kLianaInset = 0.9f;
constexpr float kLianaScale = 0.9f;
constexpr int kBarOrder = -30;
constexpr int kBlockOrder = 0;
constexpr int kCornerOrder = kBlockOrder - 5;
constexpr int kThrowerOrder = 30;
/// The guide line starts under the ball in the thrower's hands.
constexpr int kAimOrder = 32;
/// The balls fly in front of everything, the thrower included, whose hands hold the next one.
constexpr int kBallOrder = 35;
constexpr int kEndBackdropOrder = 700;

constexpr float kHorizon = -5.2f;
/// The far forest stands a little behind the floor's edge.
constexpr float kFarTreesFoot = kHorizon + 1.1f;
constexpr float kUndergrowthY = kHorizon - 0.3f;
/// Lianas droop across the middle distance at this height.
constexpr float kLianaBandY = 1.2f;
/// Shares of the half width: the trunks in the middle distance, the sun and the grazer in the mist.
constexpr std::array kMiddleTrunkShares{-0.62f, 0.46f};
constexpr Vec2 kSunShare{-0.7f, 6.3f};
constexpr float kGrazerShare = -0.25f;
constexpr float kGrazerScale = 1.7f;
struct Beam {
    float share;
    float degrees;
    float width;
};
/// Shafts of light fall from the sun through the canopy, slanting into the field.
constexpr std::array kBeams{Beam{-0.85f, 24, 1.0f}, Beam{-0.45f, 20, 0.7f}, Beam{-0.05f, 16, 0.85f}};
constexpr float kBeamTop = 6.6f;
constexpr float kBeamOpacity = 0.9f;
constexpr float kBeamDimmed = 0.55f;
constexpr float kBeamBreathSeconds = 4.5f;

/// The bar: a bough across the top, on which the thrower stands.
constexpr float kBarY = 4.2f;
constexpr Vec2 kThrowerPlace{0, kBarY + 0.2f};
constexpr float kThrowerScale = 0.75f;
/// From the thrower's feet to the top of its head, at scale 1.
constexpr float kThrowerHeight = 2.42f;
constexpr float kThrowSeconds = 0.4f;
/// In the thrower's hands, in front of its belly.
constexpr Vec2 kLaunchPoint{0, kBarY + 0.55f};
/// New rows wait just below the view.
constexpr float kRowY = -7.6f;
constexpr std::array kSlotX{-1.8f, 0.0f, 1.8f};

constexpr Vec2 kBallIconsFrom{0.95f, kBarY + 0.36f};
constexpr float kBallIconSpacing = 0.4f;
constexpr float kBallIconScale = 1.15f;
constexpr int kBallIconsInRow = 3;
constexpr int kMostBalls = 6;
/// Under the lower row of icons, on the bough.
constexpr Vec2 kNestPlace{kBallIconsFrom.x + kBallIconSpacing, kBarY + 0.26f};
constexpr float kNestScale = 1.2f;

constexpr float kBallRadius = 0.2f;
constexpr float kBallMass = 0.5f;
constexpr float kBallBounce = 0.35f;

constexpr float kBlockReach = 1.1f;
/// Half the side of a block's picture, outline included, at scale 1.
constexpr float kBlockPictureHalf = 0.63f;
constexpr float kNumberSize = 0.6f;
constexpr Vec2 kNumberPlace{0, -0.15f};
constexpr Vec2 kFacePlace{0, 0.27f};
constexpr Vec2 kWingShoulder{0.5f, 0.08f};

constexpr float kBurstStarsScale = 0.95f;
constexpr float kBurstPuffScale = 0.8f;

constexpr float kHandSize = 0.9f;

/// The score's plaque in the top bar: a badge, the word, and the count large.
/// Its right end stays clear of the thrower, who stands between it and the pause button on every shape.
constexpr Vec2 kScorePlace{-312, 0};
constexpr Vec2 kScorePlaqueSize{400, 132};
constexpr Vec2 kScoreBadgePlace{-140, 4};
constexpr Vec2 kScoreWordPlace{-30, 0};
constexpr float kScoreWordSize = 46;
constexpr Vec2 kScoreCountPlace{115, 0};
constexpr float kScoreCountSize = 104;

/// Colours that stand out against the green and the mist.
constexpr std::array kBlockSkins{palette::berry, palette::sky, palette::violet, palette::orange};

/// A squarer screen is short for its width. It gives the banner's room to the field, and sees the field as close as its
/// height allows: from the foot of the lowest row, which may stand on a corner, to the top of the thrower's head, which
/// shows between the score and the pause button.
bool hidesBanner() {
    return screen::isSquarer();
}

/// Above the thrower's head and below the lowest row.
constexpr float kSquarerHeadroom = 0.12f;
constexpr float kSquarerFootroom = 0.05f;

/// Half the view's height, and its middle.
struct Framing {
    float size = kCameraSize;
    float y = 0;
};

Framing framing() {
    if (!screen::isSquarer()) return {};
    const float shape = screen::shape();
    const float lowestRow = kRowY + ToopsStage::kRise;
    const float bottom = lowestRow - std::numbers::sqrt2_v<float> * kBlockPictureHalf * ToopsStage::scaleFor(shape);
    const float top = kThrowerPlace.y + kThrowerHeight * kThrowerScale;
    const float size = (top + kSquarerHeadroom - bottom + kSquarerFootroom) / 2;
    return {size, bottom - kSquarerFootroom + size};
}

/// Flapping wings, with a body that goes with them.
Clip wingClip(std::string name, float seconds, float degrees, int flaps) {
    return Clip(std::move(name), seconds).sway("LeftWing", degrees, flaps).sway("RightWing", degrees, flaps);
}

/// The moods squash the picture alone, not the body that carries the collider: a collider that grew into a ball
/// would take a second contact from the same bump.
void addBlockMoods(Object& block) {
    block.add<Animator>()
        .addClip(Clip("Rest", 1).loop().sway("LeftWing", 8, 2).sway("RightWing", 8, 2).bob("Body", {0, 0.04f}, 1))
        .addClip(wingClip("Happy", 0.8f, 30, 4)
                     .squash("Picture", {{0, {1, 1}}, {0.2f, {1.12f, 0.9f}}, {0.5f, {0.94f, 1.08f}}, {0.8f, {1, 1}}})
                     .sprite("Face", {{0, "toops/face-happy"}, {0.8f, "toops/face"}})
                     .then("Rest"))
        .addClip(wingClip("Hit", 0.5f, 18, 2)
                     .squash("Picture", {{0, {1, 1}}, {0.08f, {1.2f, 0.82f}}, {0.5f, {1, 1}}})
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
    Sprite& picture = body.addSprite("toops/block").setSkin(skin);
    picture.setName("Picture");
    block.objSprite = picture;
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
    block.destroyEff = addDormantEffect(root, Effect::StarBurst, {.scale = kBurstStarsScale});
    block.burstPuff = addDormantEffect(root, Effect::Poof, {.scale = kBurstPuffScale, .color = skin});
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
    edge.width = 0.34f;
    edge.endWidth = 0.16f;
    edge.color = palette::ink.withAlpha(0.6f);
    edge.order = kAimOrder;
    auto& line = root.add<Line>();
    line.width = 0.24f;
    line.endWidth = 0.08f;
    line.order = kAimOrder + 1;
    root.addChild(std::string(ToopsGameController::kAimTip)).addSprite("toops/aim-tip", {0, 0}, kAimOrder + 2);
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
    addSolid(field, "Ceiling", {0, mainCamera().view().max.y + 0.25f}, {kTall, ToopsWalls::kThickness});
    field.addChild("BottomWall", {0, kRowY - 1.8f}).add<BoxCollider>(Vec2(kTall, 1)).asTrigger();

    const float edge = mainCamera().halfExtent().x;
    addWall(root, "toops/trunk", -edge, {.order = kWallOrder});
    addWall(root, "toops/trunk", edge, {.order = kWallOrder});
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
    game.stage = stage;
}

/// The word that the score has always shown, and beside it the count, large enough to be read by a child who cannot
/// read the word.
void addScore(ToopsGameController& game) {
    Object& plaque = game.TopBar->addChild("Score", kScorePlace);
    plaque.addSprite("ui/pill").setSize(kScorePlaqueSize).setSkin(palette::orange);
    plaque.addSprite("toops/score-badge", kScoreBadgePlace);
    addLabel(plaque, "ScoreWord", "Score:", kScoreWordPlace, kScoreWordSize);
    game.stage->currentScoreText = addLabel(plaque, "ScoreCount", "0", kScoreCountPlace, kScoreCountSize);
}

void addBallIcons(Object& root, ToopsGameController& game) {
    Object& row = root.addChild("BallIcons");
    row.addSprite("toops/nest", kNestPlace, kThrowerOrder - 1).setScale(kNestScale);
    auto& icons = row.add<ToopsTotalBalls>();
    for (int i = 0; i < kMostBalls; ++i) {
        const Vec2 at = kBallIconsFrom + kBallIconSpacing * Vec2(i % kBallIconsInRow, i / kBallIconsInRow);
        Sprite& icon = row.addSprite("toops/ball-icon", at, kThrowerOrder);
        icon.object().setScale(kBallIconScale);
        icons.allBalls.emplace_back(icon.object());
    }
    game.totalBalls = icons;
}

/// Both arms swing down and forward, and the body dips with them.
Clip throwClip() {
    return Clip(std::string(ToopsGameController::kThrowClip), kThrowSeconds)
        .rotate("ArmLeft", {{0, 0}, {0.1f, -60}, {kThrowSeconds, 0}})
        .rotate("ArmRight", {{0, 0}, {0.1f, 60}, {kThrowSeconds, 0}})
        .squash("Body", {{0, {1, 1}}, {0.1f, {1.08f, 0.92f}}, {0.25f, {0.97f, 1.04f}}, {kThrowSeconds, {1, 1}}})
        .then("Idle");
}

void addThrower(Object& root, ToopsGameController& game) {
    game.thrower = addDino(root, {.species = Species::Hatchling,
                                  .view = View::Front,
                                  .skin = palette::violet,
                                  .at = kThrowerPlace,
                                  .scale = kThrowerScale,
                                  .order = kThrowerOrder});
    game.thrower->addClip(throwClip(), DinoFace::Joy);
}

void addEndBackdrop(Object& root, ToopsGameController& game) {
    game.bgEnd = root.addChild("EndBackdrop");
    game.bgEnd->add<Fill>(Vec2(40), Color::hex(0x3b2a4a, 0.35f), kEndBackdropOrder);
    game.bgEnd->setActive(false);
}

/// A shaft of light that brightens and dims slowly, out of step with the others.
void addBeam(Object& parent, const Beam& beam, float edge, int index) {
    Sprite& sprite = parent.addSprite("toops/sunbeam", {beam.share * edge, kBeamTop}, kBeamOrder);
    Object& shaft = sprite.object();
    shaft.setLocalAngle(beam.degrees).setScale({beam.width, 1}).setOpacity(kBeamOpacity);
    tween(shaft).opacity(kBeamDimmed, kBeamBreathSeconds + index).ease(Ease::InOutSine).loops(-1, Loop::Yoyo);
}

/// Deep jungle in three depths: warm light under the canopy and a cool mist with far trees and a grazer, darker trunks
/// in the middle distance, and the undergrowth and the floor in front, all behind what the child plays with.
void addJungle(Object& root) {
    const float edge = mainCamera().halfExtent().x;
    Object& jungle = root.addChild("Jungle");
    addBand(jungle, "toops/mist", 0, {.order = kMistOrder});
    jungle.addSprite("toops/sun-glow", {kSunShare.x * edge, kSunShare.y}, kGlowOrder);
    addBand(jungle, "toops/far-trees", kFarTreesFoot, {.order = kFarTreesOrder});
    jungle.addSprite("scenery/far-long-neck", {kGrazerShare * edge, kFarTreesFoot - 0.1f}, kFarGrazerOrder)
        .object()
        .setScale(kGrazerScale);
    for (const float share : kMiddleTrunkShares) {
        addWall(jungle, "toops/mid-trunk", share * edge, {.order = kMiddleTrunkOrder});
    }
    addBand(jungle, "toops/lianas", kLianaBandY, {.order = kLianaBandOrder});
    for (int i = 0; const Beam& beam : kBeams) addBeam(jungle, beam, edge, i++);
    addBand(jungle, "scenery/jungle-near", kUndergrowthY, {.order = kUndergrowthOrder});
    addBand(jungle, "scenery/jungle-floor", kHorizon, {.order = kFloorOrder, .fill = "scenery/jungle-fill"});
    const float top = mainCamera().view().max.y;
    addBand(jungle, "toops/leaves-back", top, {.order = kBackLeavesOrder});
    addBand(jungle, "scenery/canopy", top, {.order = kBarOrder - 1});
    addCornerPlants(jungle, kCornerOrder);
}

void buildScene(Object& root) {
    const Framing view = framing();
    mainCamera().size = view.size;
    mainCamera().setPosition({0, view.y});
    addJungle(root);

    auto& game = addGame<ToopsGameController>(root, {.winPanel = WinPanel::Counted,
                                                     .failPanel = true,
                                                     .leftOut = {Note::Visit, Note::PauseReplay},
                                                     .endWordsIgnoreFailure = true,
                                                     .endPanelStopsTime = false,
                                                     .hidesBanner = hidesBanner});
    game.ButtonBack = game.TopBar->find("PauseButton");
    addField(root, game);
    addStage(root, game);
    addScore(game);
    addBallIcons(root, game);
    addThrower(root, game);
    addEndBackdrop(root, game);
}

}  // namespace

void registerGame() {
    scenes::add("Toops", buildScene);
}

}  // namespace playnest::toops
