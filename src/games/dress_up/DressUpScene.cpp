/*
 * Builds the boutique scene and registers it by name. Two tables list the outfits of the two
 * species, and two records hold what differs between the small and the big half; from these come
 * the dinosaur templates with their silhouettes, the draggable garments and the furniture. The
 * game receives the finished fittings and makes the dinosaurs from the templates itself. Names,
 * list order and tags tie the parts together, so a change in a table reaches both the silhouettes
 * and the garments.
 */
#include <span>

#include "games/dress_up/DressUpGame.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"

namespace playnest::dress_up {
namespace {

constexpr float kCameraSize = 4.75f;
constexpr float kSquarerCameraSize = 4;
constexpr float kTallCameraSize = 5.25f;
constexpr float kTallShape = 2.1f;

constexpr float kDinoY = -1.3f;
constexpr float kClothesY = -3.5f;
constexpr float kLineX = -0.42f;
/// From the dinosaurs' feet up to the foot of the wall.
constexpr float kWallRise = 0.45f;

// The orders rise from furniture through curtains and dinosaurs to the loose garments, so that a
// dragged garment passes in front of its dinosaur.
constexpr int kFurnitureOrder = -100;
constexpr int kCurtainOrder = -50;
constexpr int kDinoOrder = 10;
constexpr int kClothesOrder = 50;

/// In world units. Corner to corner, their centres are still within a garment's `hitDistance`.
constexpr Vec2 kClothesBox{1.7f, 1.2f};
// Half the summed sizes is 1.4 across and 1.05 up, so boxes that meet at a corner have centres
// 1.75 apart, under the hitDistance of 2.
constexpr Vec2 kSilhouetteBox{1.1f, 0.9f};
constexpr float kEffectSeconds = 2;

/// Where a garment sorts among the parts of its dinosaur.
enum class Depth { Behind = -1, OnTheJoint, InFront };

// The name follows the half's prefix both in the sprite's path and in the garment's own name, so
// one spelling serves both. The place in the table is the index that a turn draws.
struct Garment {
    const char* name;
    DinoJoint joint;
    /// Its middle, from the joint.
    Vec2 at;
    Depth depth = Depth::OnTheJoint;
};

// Of those on the body, the later is worn over the earlier.
constexpr Garment kRexOutfit[]{
    {"shirt", DinoJoint::Body, px(0, -82)},
    {"boots", DinoJoint::Body, px(0, 76)},
    {"shorts", DinoJoint::Body, px(0, 20)},
    {"bandana", DinoJoint::Body, px(0, -106)},
    {"glasses", DinoJoint::Head, px(0, -150), Depth::InFront},
    {"hat", DinoJoint::Head, px(0, -294), Depth::InFront},
    {"bag", DinoJoint::ArmLeft, px(-70, 98)},
    {"bow", DinoJoint::Tail, px(128, -20), Depth::InFront},
};
// Six entries for the six turns of kind 1, as the eight above serve the eight turns of kind 0. A
// garment added or removed here needs the same change in kTurns.
constexpr Garment kLongNeckOutfit[]{
    {"wings", DinoJoint::Body, px(0, -186), Depth::Behind},
    {"shoes", DinoJoint::Body, px(0, 80)},
    {"dress", DinoJoint::Body, px(0, -46)},
    {"scarf", DinoJoint::Body, px(0, -210)},
    {"crown", DinoJoint::Head, px(0, -270), Depth::InFront},
    {"wand", DinoJoint::ArmLeft, px(-74, -16)},
};

/// What tells the two halves of the room apart.
struct Half {
    const char* name;
    const char* clothesPrefix;
    // The two halves need different tags, because a dinosaur gathers its silhouettes by tag.
    const char* clothesTag;
    float dinoX, clothesX, offstageX;
    float scale, cushionScale;
    Color rexSkin, longNeckSkin;
    float rightVolume;
};

constexpr Half kSmall{.name = "Small",
                      .clothesPrefix = "small-",
                      .clothesTag = "DressUpClothes",
                      .dinoX = -1.36f,
                      .clothesX = -1.3f,
                      .offstageX = -5,
                      .scale = 0.72f,
                      .cushionScale = 0.8f,
                      .rexSkin = palette::sky,
                      .longNeckSkin = palette::violet,
                      .rightVolume = 1};
constexpr Half kBig{.name = "Big",
                    .clothesPrefix = "big-",
                    .clothesTag = "DressUpClothesBig",
                    .dinoX = 0.86f,
                    .clothesX = 0.9f,
                    .offstageX = 5,
                    .scale = 1.1f,
                    .cushionScale = 1.1f,
                    .rexSkin = palette::mint,
                    .longNeckSkin = palette::sun,
                    .rightVolume = 0.5f};

/// A pair of shoes is one picture on the body, so none of these moves a leg by itself.
void addClips(Dino& dino) {
    // The last squash key equals the first, so the breathing loops without a jump.
    dino.addClip(Clip("Idle", 3)
                     .loop()
                     .sway("Head", 2)
                     .sway("Tail", 5, 2)
                     .sway("ArmLeft", 4)
                     .sway("ArmRight", -4)
                     .squash("Figure", {{0, {1, 1}}, {1.5f, {0.99f, 1.015f}}, {3, {1, 1}}}));
    // It loops, so the dinosaur stays eager until another clip takes over, such as Proud when the
    // garment fits or the head shake after a miss.
    dino.addClip(
        Clip("Eager", 0.8f).loop().sway("Tail", 10, 2).sway("ArmLeft", 10, 2).sway("ArmRight", -10, 2).sway("Head", 2));
    // The body crouches until 0.1, is highest at 0.3 and lands at 0.5, and the squash at 0.55
    // takes up the landing. Then it falls back to Idle by itself.
    dino.addClip(
        Clip("Proud", 0.9f)
            .then("Idle")
            .sway("Head", 6)
            .sway("Tail", 12, 2)
            .moveY("Figure", {{0.1f, 0}, {0.3f, 0.22f, Ease::OutQuad}, {0.5f, 0, Ease::InQuad}})
            .squash(
                "Figure",
                {{0, {1, 1}}, {0.1f, {1.06f, 0.92f}}, {0.3f, {0.97f, 1.04f}}, {0.55f, {1.05f, 0.94f}}, {0.8f, {1, 1}}})
            .rotate("ArmRight", {{0, 0}, {0.3f, 65}, {0.6f, 55}, {0.9f, 0}}),
        DinoFace::Joy);
    // Two hops a second, which makes about eight during the four seconds of celebration.
    dino.addClip(Clip("Parade", 1)
                     .loop()
                     .sway("Figure", 4)
                     .sway("Head", 6)
                     .sway("Tail", 12, 2)
                     .sway("ArmLeft", 14, 2)
                     .moveY("Figure", {{0, 0},
                                       {0.25f, 0.18f, Ease::OutQuad},
                                       {0.5f, 0, Ease::InQuad},
                                       {0.75f, 0.18f, Ease::OutQuad},
                                       {1, 0, Ease::InQuad}})
                     .rotate("ArmRight", {{0, 40}, {0.5f, 75}, {1, 40}}),
                 DinoFace::Joy);
}

/// Light and twinkles make a dark silhouette a place that asks to be filled.
void addInvitation(Sprite& silhouette) {
    const Rect bounds = silhouette.localBounds();
    // The lights are children of the silhouette because activateRightClothes switches off its
    // children once the garment is worn. Whatever else is added below a silhouette disappears with
    // them.
    Object& invitation = silhouette.addChild("Invitation");
    const int order = silhouette.order;
    invitation.addSprite("fx/glow", {0, 0}, order)
        .setColor(palette::cream.withAlpha(0.6f))
        .setScale(bounds.size() * 2.6f);
    // The places are shares of the picture's size: on a picture 2 wide and 1 high, the first
    // twinkle sits at (-1, 0.3).
    for (const Vec2 place : {Vec2(-0.5f, 0.3f), Vec2(0.42f, 0.45f), Vec2(0.52f, -0.25f), Vec2(-0.4f, -0.42f)}) {
        invitation.addSprite("fx/twinkle", place * bounds.size(), order).setScale(0.7f);
    }
}

void addSilhouette(Dino& dino, const Garment& garment, const Half& half) {
    const std::string sprite = std::string("dress_up/") + half.clothesPrefix + garment.name;
    // The depth becomes the sprite's order: -1 behind, 0 on the joint and 1 in front.
    Sprite& silhouette = dino.joint(garment.joint).addSprite(sprite, garment.at, static_cast<int>(garment.depth));
    silhouette.setTag(half.clothesTag);
    // Dividing by the world scale keeps the box at the same world size on both dinosaurs. At a
    // scale of 0.5 the local box is 2.2 by 1.8, which is 1.1 by 0.9 in the world.
    silhouette.add<BoxCollider>(kSilhouetteBox / silhouette.worldScale()).asTrigger();
    silhouette.add<DressUpClothesScript>();
    addInvitation(silhouette);
    if (garment.joint != DinoJoint::Body) return;

    // Over the trunk, but under the chin and the arms.
    const std::vector<Object*> parts = silhouette.parent()->children();
    // The garment takes the head's place among the children and pushes the head one further. With
    // trunk, head and arm, the shirt goes in at 1; the head is then at 2, where the boots go in,
    // over the shirt. This needs the head to be a child of the same joint.
    silhouette.setSiblingIndex(std::ranges::find(parts, &dino.joint(DinoJoint::Head)) - parts.begin());
}

Template dinoTemplate(const Half& half, Species species, Color skin, std::span<const Garment> outfit) {
    // The builder runs when the game instantiates the template, after this function has returned,
    // so it captures copies. The span copies no garments, so its table must outlive the template,
    // as the constant tables do.
    return {std::string(half.name) + "Dino", [=](Object& object) {
                Dino& dino = addDino(
                    object,
                    {.species = species, .view = View::Front, .skin = skin, .scale = half.scale, .order = kDinoOrder});
                addClips(dino);
                for (const Garment& garment : outfit) addSilhouette(dino, garment, half);
                // The silhouettes are added before this component, whose created() looks them up
                // by tag.
                object.add<DressUpDino>(half.clothesTag).figure = dino;
            }};
}

std::vector<std::string> namesOf(std::span<const Garment> outfit, const Half& half) {
    std::vector<std::string> names;
    // Keeps the order of the table, so an index means the same garment for both halves.
    for (const Garment& garment : outfit) names.push_back(std::string(half.clothesPrefix) + garment.name);
    return names;
}

void buildLandingEffect(Object& object) {
    addEffect(object, Effect::StarBurst, {.scale = 0.8f});
    // The effect removes itself, as the garment that spawns it keeps no hold on it.
    object.destroy(kEffectSeconds);
}

DressUpClothes& addClothes(Object& root, const Half& half) {
    Object& object = root.addChild(std::string(half.name) + "Clothes");
    object.add<Body>(BodyType::Kinematic);
    object.add<BoxCollider>(kClothesBox).asPressable();

    auto& clothes = object.add<DressUpClothes>();
    // The scale goes on the child, so the collider on the parent keeps its size in world units for
    // both halves. SetClothes gives the picture its sprite in each turn.
    clothes.picture = object.addChild("Picture").setScale(half.scale).add<Sprite>("", kClothesOrder);
    // Kind 1 is the long neck and kind 0 the rex, the same order as in dinoPrefab.
    clothes.clothesTypes1 = namesOf(kLongNeckOutfit, half);
    clothes.clothesTypes2 = namesOf(kRexOutfit, half);
    clothes.effect = {"Landing", buildLandingEffect};
    clothes.wrongSound = "sfx/wrong";
    clothes.pickUpSound = "dress_up/rustle";
    clothes.audioSource = object.add<AudioSource>();
    object.add<Animator>()
        .addClip(Clip("Arrive", 0.4f).then("Beckon").scale("Picture", {{0, 0.4f}, {0.4f, 1, Ease::OutBack}}))
        .addClip(Clip("Beckon", 2).loop().sway("Picture", 4).bob("Picture", {0, 0.04f}, 2));
    return clothes;
}

/// The furniture hangs on the spots, so it follows them on a squarer screen.
Fitting addFitting(Object& root, const Half& half) {
    Object& dinoSpot = root.addChild(std::string("pos") + half.name, {half.dinoX, kDinoY});
    dinoSpot.addSprite("dress_up/mirror", {0, kWallRise}, kMiddleOrder).setScale(half.scale * 0.82f);
    dinoSpot.addSprite("dress_up/podium", {0, 0}, kFurnitureOrder).setScale(half.scale * 0.92f);
    Object& clothesSpot = root.addChild(std::string(half.name) + "ClothesSpot", {half.clothesX, kClothesY});
    clothesSpot.addSprite("dress_up/cushion", {0, -0.05f}, kFurnitureOrder).setScale(half.cushionScale);

    Fitting fitting;
    // The index is dinoType. The fitting's dino stays unset here, until DressUpGame::created
    // instantiates one of these.
    fitting.dinoPrefab = {dinoTemplate(half, Species::Rex, half.rexSkin, kRexOutfit),
                          dinoTemplate(half, Species::LongNeck, half.longNeckSkin, kLongNeckOutfit)};
    fitting.dinoSpot = dinoSpot;
    fitting.clothesSpot = clothesSpot;
    fitting.clothes = addClothes(root, half);
    fitting.offstageX = half.offstageX;
    fitting.rightVolume = half.rightVolume;
    return fitting;
}

void addBoutique(Object& root, DressUpGame& game) {
    const Rect view = mainCamera().view();
    addPattern(root, "dress_up/wallpaper", kSkyOrder);
    root.addSprite("dress_up/washing-line", {0, view.max.y - 1.1f}, kFarOrder);
    addBand(root, "dress_up/valance", view.max.y, {.order = kCurtainOrder + 1});
    for (const float side : {-1.0f, 1.0f}) {
        // The left side gets a scale of (1, 1) and the right side (-1, 1), so one picture serves
        // both edges.
        const Vec2 mirrored{-side, 1};
        root.addSprite("dress_up/curtain", {side * view.max.x, view.max.y}, kCurtainOrder).setScale(mirrored);
        root.addSprite("dress_up/hat-boxes", {side * view.max.x, view.min.y}, kCurtainOrder).setScale(mirrored * 0.8f);
    }

    // The game lowers the dinosaurs' spots by the same shift, so the floor has to follow: the feet
    // are at -1.3, or at -1.8 on a squarer screen.
    const float feetY = kDinoY - (screen::isSquarer() ? kSquarerShift : 0);
    addBand(root, "dress_up/floor", feetY + kWallRise, {.order = kGroundOrder});
    // The rug hangs on the big half's spot at x 0.9, and the offset of -0.9 brings it back to the
    // middle of the room.
    game.big.clothesSpot->addSprite("dress_up/rug", {-kBig.clothesX, -0.4f}, kMiddleOrder);

    auto& background = root.addChild("Background").add<DressUpBackgrond>();
    background.splitLine = background.addSprite("dress_up/pole", {kLineX, feetY - 0.3f}, kFurnitureOrder + 1);
    // The background starts the game through this reference once the pole has faded in.
    background.controller = game;
}

float cameraSize() {
    // The squarer screen is tested first, so the tall shape matters only for the others.
    if (screen::isSquarer()) return kSquarerCameraSize;
    return screen::shape() > kTallShape ? kTallCameraSize : kCameraSize;
}

void buildScene(Object& root) {
    // The size is set before the scenery is built, because addBoutique places the curtains and the
    // washing line by the camera's view.
    mainCamera().size = cameraSize();

    auto& game = addGame<DressUpGame>(root);
    game.small = addFitting(root, kSmall);
    game.big = addFitting(root, kBig);
    game.appearing = "dress_up/appear";
    game.rightSound = "dress_up/fits";
    game.entranceSound = "sfx/whoosh-in";
    game.dinoSounds = {"voice/happy-1", "voice/happy-2", "voice/happy-3", "voice/giggle", "voice/baby-1"};
    game.Hand = addHintHand(root);
    // The hand stays hidden until showHand gives it a path, which needs the first garments loaded.
    game.Hand->setActive(false);
    // This comes after the fittings, since the rug is hung on the big half's spot.
    addBoutique(root, game);
}

}  // namespace

void registerGame() {
    scenes::add("DressUp", buildScene);
}

}  // namespace playnest::dress_up
