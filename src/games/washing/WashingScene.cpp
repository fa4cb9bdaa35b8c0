/*
 * Builds the washing scene and registers its builder under the name "Washing". buildScene fits the
 * camera, lays out the bathroom with its duck, creates the game, hands it one bather for each
 * species in the table, and then adds the tools, the sticker pack and the cues. The game comes
 * before the tools and the cues because both take a reference to it. One tool home is worked out
 * and shared by the mat, the tools and the cues, so that they line up. No dirt is placed here: a
 * bather only receives the spots for it and the builders that make it.
 */
#include "games/washing/WashingCues.h"
#include "games/washing/WashingProps.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"

namespace playnest::washing {
namespace {

// The tub is drawn in two pieces so that things can sit inside it. The duck at 8 lies over the
// back piece at -20 and under the front piece at 10, which hides its lower edge.
constexpr int kTubBackOrder = -20;
constexpr int kTubFrontOrder = 10;
constexpr int kDuckOrder = 8;
constexpr int kFrontOrder = 20;
/// Among the parts of the dinosaur.
constexpr int kStainOrder = 1;
constexpr int kWaterOrder = 2;
constexpr int kFoamOrder = 3;
constexpr int kLeafOrder = 4;

constexpr Vec2 kTubPlace{0, -2.05f};
constexpr Vec2 kDinoPlace{0, -2.25f};
constexpr float kDinoScale = 1.85f;
constexpr float kFloorY = -2.9f;
/// From the bottom of the closest view.
constexpr float kToolHeight = 1.12f;
constexpr float kDirtRadius = 0.3f;

/// A place for dirt, in pixels of the standing dinosaur from between its feet, and the part that carries it.
struct Spot {
    DinoJoint joint;
    Vec2 at;
};

// Shared by all the species, whereas the head spots are listed per species. With the four of the
// head, a bather has eleven spots.
constexpr Spot kBodySpots[] = {{DinoJoint::Body, px(-34, -198)},     {DinoJoint::Body, px(44, -142)},
                               {DinoJoint::Body, px(-62, -98)},      {DinoJoint::ArmLeft, px(-128, -168)},
                               {DinoJoint::ArmRight, px(112, -190)}, {DinoJoint::LegRight, px(72, -72)},
                               {DinoJoint::Tail, px(172, -112)}};

struct Bather {
    Species species;
    /// These keep clear of the eyes and the mouth.
    std::array<Vec2, 4> headSpots;
};

constexpr Bather kBathers[] = {{Species::Rex, {px(-84, -512), px(40, -518), px(-128, -312), px(138, -350)}},
                               {Species::Trike, {px(-8, -488), px(152, -462), px(-150, -440), px(-108, -298)}},
                               {Species::Stego, {px(-52, -484), px(84, -476), px(-124, -330), px(112, -302)}}};

// Counts from 1, so ("foam", 3) gives "washing/foam-1" to "washing/foam-3". A count of zero gives
// an empty list.
std::vector<std::string> numbered(std::string_view name, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(fmt::format("washing/{}-{}", name, number));
    return names;
}

void buildFoam(Object& foam) {
    foam.add<Sprite>("washing/foam-1", kFoamOrder);
    foam.add<CircleCollider>(0.15f).asTrigger();
    foam.add<WashingFoam>();
}

void buildStain(Object& object) {
    object.add<Sprite>("", kStainOrder);
    object.add<CircleCollider>(kDirtRadius).asTrigger();
    auto& stain = object.add<WashingStain>();
    // The stain carries a builder rather than finished foam, so each foam made from it comes out
    // of buildFoam with its own collider.
    stain.FoamPrefab = {"Foam", buildFoam};
    stain.FoamSprites = numbered("foam", 3);
}

void buildLeaf(Object& leaf) {
    leaf.add<Sprite>("", kLeafOrder);
    leaf.add<CircleCollider>(kDirtRadius).asTrigger();
    leaf.add<WashingLeaf>().audioSource = leaf.add<AudioSource>();
}

void buildWater(Object& object) {
    object.add<CircleCollider>(kDirtRadius).asTrigger();
    auto& water = object.add<WashingWater>();
    water.Bead = object.addSprite("washing/bead", {0, 0}, kWaterOrder);
    // The bead and the drips both start inactive, so a new water spot shows neither until they are
    // switched on.
    water.Bead->setActive(false);
    water.WaterFX = object.addChild("WaterFX", {0, -0.15f})
                        .setActive(false)
                        .add<Particles>(ParticleStyle{.sprites = {"washing/drip"},
                                                      .loop = true,
                                                      .area = {0.35f, 0.1f},
                                                      .direction = -90,
                                                      .speed = 0.3f,
                                                      .life = 0.6f,
                                                      .scale = {0.5f, 0.9f},
                                                      .gravity = {0, -3},
                                                      .growIn = 0.2f},
                                        kWaterOrder);
}

/// Dirt is drawn at the world's own scale, so its patch undoes the dinosaur's.
void addSpot(WashingDino& dino, const Spot& spot) {
    // The patch hangs from the joint, so dirt follows that part when a clip moves it. Its place is
    // given in the dinosaur's own space and converted, so a spot need not know where the joint
    // lies. A scale of 1 / 1.85 under a parent of 1.85 comes out as 1.
    Object& patch = dino.figure->joint(spot.joint).addChild("Patch");
    patch.setPosition(dino.toWorld(spot.at)).setAngle(0).setScale(1 / kDinoScale);
    dino.StainPositions.push_back(patch.addChild("StainPosition"));
}

WashingDino& addBather(Object& root, const Bather& bather) {
    // The scale must be the same constant that addSpot divides by, or the dirt would change size
    // with the dinosaur.
    Object& object = root.addChild("WashingDino", kDinoPlace).setScale(kDinoScale).setActive(false);
    auto& dino = object.add<WashingDino>();
    dino.figure = addDino(object, {.species = bather.species, .view = View::Front, .shadow = false})
                      .on("ShakeHead", DinoClip::HeadShake)
                      .setClipFace(DinoClip::HeadShake, DinoFace::Joy)
                      .on("Happy", DinoClip::Dance);
    // The order fixes the indices in StainPositions: 0 to 6 are on the body, 7 to 10 on the head.
    for (const Spot& spot : kBodySpots) addSpot(dino, spot);
    for (const Vec2 at : bather.headSpots) addSpot(dino, {DinoJoint::Head, at});
    dino.StickerPosition = dino.figure->socket(DinoSocket::Belly);
    dino.StainSprites = numbered("stain", WashingDino::itemCount);
    dino.LeavesSprites = numbered("leaf", WashingDino::itemCount);
    dino.StainPrefab = {"Stain", buildStain};
    dino.LeafPrefab = {"Leaf", buildLeaf};
    dino.WaterPrefab = {"Water", buildWater};
    dino.audioSource = object.add<AudioSource>();
    dino.DinoSounds = {"voice/happy-1", "voice/happy-2", "voice/happy-3", "voice/happy-4"};
    return dino;
}

void addDuck(Object& root) {
    Object& duck = root.addChild("Duck", kTubPlace + Vec2(-1.72f, 0.19f));
    // The clips below find the picture by this name. They move the picture and not the duck
    // itself, so the collider stays where it is during a leap.
    duck.addSprite("washing/duck", {0, 0}, kDuckOrder).setName("Toy");
    duck.add<CircleCollider>(0.6f).asPressable();
    duck.add<AudioSource>();
    duck.add<WashingDuck>().duckSnds = numbered("quack", 3);
    // `duck` refers to an object owned by the scene, not to a local one, so the closure may
    // outlive this function for as long as the duck exists.
    const auto splash = [&duck] { spawnEffect(Effect::Splash, duck.position() - Vec2(0, 0.2f), 0.7f); };
    // Up 1.1 in 0.4 s and down again at 0.8 s, which is when the clips that use it fire the
    // splash. Change the landing time and the events must move with it.
    const Keys<float> leap{{0, 0}, {0.4f, 1.1f, Ease::OutQuad}, {0.8f, 0, Ease::InQuad}};
    const Keys<Vec2> squeeze{
        {0, {1, 1}}, {0.12f, {1.3f, 0.65f}}, {0.3f, {0.85f, 1.25f}}, {0.45f, {1.15f, 0.85f}}, {0.7f, {1, 1}}};
    // "Float" loops as the resting state, and the three reactions each lead back to it. In "Anim3"
    // two keys share the time 0.8: the toy completes 360 degrees and is set to 0 at once, which
    // looks the same and keeps it from unwinding afterwards.
    duck.add<Animator>()
        .addClip(Clip("Float", 2.4f).loop().sway("Toy", 5).bob("Toy", {0, 0.03f}, 1, 0.25f))
        .addClip(Clip("Anim1", 0.9f).moveY("Toy", leap).sway("Toy", 18, 2).event(0.8f, splash).then("Float"))
        .addClip(Clip("Anim2", 0.7f).squash("Toy", squeeze).then("Float"))
        .addClip(Clip("Anim3", 0.9f)
                     .moveY("Toy", leap)
                     .rotate("Toy", {{0, 0}, {0.8f, 360}, {0.8f, 0}})
                     .event(0.8f, splash)
                     .then("Float"));
}

void addBathroom(Object& root) {
    Object& room = root.addChild("Bathroom");
    addPattern(room, "washing/wall", kSkyOrder);
    addBand(room, "washing/wainscot", kFloorY, {.order = kFarOrder});
    room.addSprite("washing/window", {0, 2.1f}, kFarOrder + 1);
    room.addSprite("washing/floor", {0, kFloorY}, kGroundOrder);
    room.addSprite("washing/bottles", {-2.2f, 0}, kMiddleOrder);
    room.addSprite("washing/soap-shelf", {2.2f, 0}, kMiddleOrder);
    room.addSprite("washing/hamper", {-3.75f, -3.3f}, kMiddleOrder);
    room.addSprite("washing/stool", {3.75f, -3.3f}, kMiddleOrder);
    // One picture serves both sides. The left curtain keeps a horizontal scale of 1, and the right
    // one gets -1, which mirrors it.
    for (const float side : {-1.0f, 1.0f}) {
        room.addSprite("washing/curtain", {side * 3.6f, 6.6f}, kMiddleOrder + 1).setScale({-side, 1});
    }
    room.addSprite("washing/tub-back", kTubPlace, kTubBackOrder);
    room.addSprite("washing/tub-front", kTubPlace, kTubFrontOrder);
    // At 1.6 bubbles a second, each living 5 to 8 seconds, roughly 8 to 13 are in the air at a
    // time. They are drawn just above the back of the tub.
    room.addChild("Bubbles", kTubPlace)
        .add<Particles>(ParticleStyle{.sprites = {"washing/bubble"},
                                      .rate = 1.6f,
                                      .loop = true,
                                      .area = {4.4f, 0},
                                      .direction = {72, 108},
                                      .speed = {0.5f, 0.9f},
                                      .life = {5, 8},
                                      .scale = {0.5f, 1.3f},
                                      .wobble = 0.15f,
                                      .growIn = 0.08f,
                                      .fadeOut = 0.1f},
                        kTubBackOrder + 1);
    addCornerPlants(room, kFrontOrder, "scenery/corner-leaves", 0.62f);
    addDuck(root);
}

void addCues(Object& root, WashingGame& game, Vec2 toolHome) {
    auto& cues = root.addChild("Cues").add<WashingCues>();
    cues.game = game;
    // One order below the tools, so it shines from behind them. It turns from the start but is
    // fully transparent, so showing it only takes a change of opacity.
    cues.Glow = cues.addSprite("washing/glow", toolHome, kToolOrder - 1).setOpacity(0);
    tween(cues.Glow).rotateBy(-360, 16).ease(Ease::Linear).loops(kForever);
    const Vec2 belly = kDinoPlace + Vec2(0, 1.35f);
    const Vec2 stroke{0.45f, 0};
    // The hand shows the whole gesture: from the tool's home to the belly at (0, -0.9), then a rub
    // 0.45 to the right, 0.45 to the left and back to the middle.
    cues.Hand = addHintHand(root).dragAlong({toolHome, belly, belly + stroke, belly - stroke, belly}, 2);
    cues.Hand->setActive(false);
}

void buildScene(Object& root) {
    auto& camera = mainCamera().add<WashingCamera>();
    camera.fitScreen();
    addBathroom(root);

    auto& game = addGame<WashingGame>(root, {.progressBar = true});
    game.camera = camera;
    for (const Bather& bather : kBathers) game.AllDinos.push_back(addBather(root, bather));
    // The smaller of the two camera sizes is the closest view, so a home measured from its bottom
    // edge stays on screen in the wider one too. With a smaller size of 5 the home would be at y =
    // 1.12 - 5 = -3.88.
    const Vec2 toolHome{0, kToolHeight - std::min(camera.minSize, camera.maxSize)};
    root.addSprite("washing/mat", toolHome - Vec2(0, 0.5f), kMiddleOrder);
    addTools(root, game, toolHome);
    game.StickerWrap = addStickerPack(root);
    addCues(root, game, toolHome);
}

}  // namespace

void registerGame() {
    scenes::add("Washing", buildScene);
}

}  // namespace playnest::washing
