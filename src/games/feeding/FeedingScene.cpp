/*
 * Lays out the café, the dinosaur, the bubble and the foods, and registers the result under the
 * name "Feeding". buildScene sets the camera first, then adds the scenery, and last the game with
 * the parts it refers to. Foods and swatches are handed over as templates, which the game and the
 * bubble instantiate for each request. Names given here to clips and triggers have to match the
 * strings that FeedingPlayer uses.
 */
#include "games/feeding/FeedingGame.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"

namespace playnest::feeding {
namespace {

constexpr float kCameraSize = 5.5f;
constexpr float kSquarerCameraSize = 4.5f;
/// Keeps the bubble clear of the top bar on a squarer screen.
constexpr float kSquarerCameraY = 0.75f;

constexpr int kDinoOrder = 0;
// For the table itself, unlike FeedingFood::kTableOrder, which is 20. From back to front come the
// dinosaur at 0, the table at 5, plates at 6, the bubble at 10, its swatch at 11, food shadows at
// 19 and foods at 20.
constexpr int kTableOrder = 5;
constexpr int kBubbleOrder = 10;

constexpr Vec2 kDinoPlace{-0.6f, -2.95f};
constexpr float kDinoScale = 1.6f;
constexpr Vec2 kBubblePlace{1.1f, 2.65f};
constexpr float kBubbleZoom = 1.08f;
constexpr Vec2 kTablePlace{0, -1.95f};
// Used for the plates as well as for the game's tablePositions, so the foods land on their plates.
constexpr std::array<Vec2, kTablePlaces> kFoodPlaces{{{-1.55f, -2.45f}, {0, -2.55f}, {1.55f, -2.45f}}};
constexpr Vec2 kUnderFood{0, -0.56f};
/// Between the top of the view and the awning's hem, in screen pixels.
constexpr float kAwningDrop = 215;

// With unscaled objects a food meets the mouth once their centres are 0.75 + 0.6 = 1.35 apart.
// Lifting a food scales just its graphic, so this stays the same in the hand.
constexpr float kFoodReach = 0.75f;
constexpr float kMouthReach = 0.6f;

void buildFood(Object& object) {
    auto& food = object.add<FeedingFood>();
    object.add<Body>(BodyType::Kinematic);
    food.collider = object.add<CircleCollider>(kFoodReach).asPressable();
    food.audioSource = object.add<AudioSource>();
    food.shadow =
        object.addSprite("scenery/shadow", kUnderFood - Vec2(0, 0.05f), FeedingFood::kTableOrder - 1).object();
    // The picture is on a child, so the lift and the idle sway leave the collider alone and don't
    // mix with the turning and shrinking of the whole object. Its sprite name is empty until Init.
    food.foodGraphic = object.addChild("graphic").add<Sprite>("", FeedingFood::kTableOrder);
    object.add<Animator>().addClip(Clip("Tempt", rng::real(2, 2.8f)).loop().sway("graphic", 3));
}

void buildSwatch(Object& swatch) {
    swatch.add<Sprite>("feeding/swatch", kBubbleOrder + 1);
    swatch.add<FeedingColor>();
}

FeedingBubble& addBubble(Object& root) {
    // The outer object carries the place and the floating, while the inner one is free for
    // FeedingBubble to turn and scale. Together they show the bubble at 1.08 * 0.5 = 0.54.
    Object& thought = root.addChild("Thought", kBubblePlace).setScale(kBubbleZoom);
    thought.add<Animator>().addClip(Clip("Float", 3).loop().bob("Bubble", {0, 0.04f}));
    Object& object = thought.addChild("Bubble").setScale(0.5f);
    auto& bubble = object.add<FeedingBubble>();
    bubble.picture = object.add<Sprite>("feeding/bubble", kBubbleOrder);
    bubble.bubblePosition = object.addChild("BubblePosition", {0, 0.08f});
    bubble.audioSource = object.add<AudioSource>();
    bubble.foodPrefab = {"Food", buildFood};
    bubble.colorPrefab = {"Color", buildSwatch};
    return bubble;
}

void addTableManners(Dino& dino) {
    Clip openWide = Clip("OpenWide", 0.6f).loop();
    // The first and last keys are equal, here and for the arms, so the loop has no jump.
    openWide.scale("Mouth", {{0, 1}, {0.3f, 1.1f}, {0.6f, 1}}).sway("Tail", 12);
    openWide.rotate("ArmLeft", {{0, -55}, {0.3f, -70}, {0.6f, -55}})
        .rotate("ArmRight", {{0, 55}, {0.3f, 70}, {0.6f, 55}});

    Clip hungry = Clip("Hungry", 1.4f).then("Idle").sway("Head", 6).sway("Tail", 12, 2);
    // The arms wave in turn: at 0.3 seconds the left is at 55 and the right at -30, at 0.55 they
    // are at 30 and -55. Both end at 0, ready for Idle.
    hungry.rotate("ArmLeft", {{0, 0}, {0.3f, 55}, {0.55f, 30}, {0.8f, 55}, {1.4f, 0}});
    hungry.rotate("ArmRight", {{0, 0}, {0.3f, -30}, {0.55f, -55}, {0.8f, -30}, {1.4f, 0}});

    dino.addClip(openWide, DinoFace::MouthOpen).addClip(hungry, DinoFace::Surprised);
    dino.on("onWrong", DinoClip::HeadShake).on("onRight", DinoClip::Eat).setClipFace(DinoClip::Eat, DinoFace::Yum);
    dino.animator().on("onWaiting", "Hungry");
}

Object& addCrumbs(Object& mouth) {
    Object& crumbs = mouth.addChild("Crumbs");
    crumbs.add<Particles>(ParticleStyle{.sprites = {"feeding/crumb"},
                                        .colors = {palette::sun, palette::orange, palette::cream, palette::blush},
                                        .burst = 10,
                                        .rate = 16,
                                        .duration = 0.6f,
                                        .radius = 0.25f,
                                        .direction = {0, 180},
                                        .speed = {1.5f, 3},
                                        .life = 0.8f,
                                        .scale = {0.6f, 1.2f},
                                        .spin = {-300, 300},
                                        .gravity = {0, -9}},
                          kEffectOrder);
    return crumbs;
}

FeedingPlayer& addPlayer(Object& root) {
    Object& object = root.addChild("Player", kDinoPlace);
    auto& player = object.add<FeedingPlayer>();
    Dino& dino = addDino(object, {.species = Species::Trike,
                                  .view = View::Front,
                                  .scale = kDinoScale,
                                  .order = kDinoOrder,
                                  .shadow = false,
                                  .face = DinoFace::Calm});
    player.dino = dino;
    addTableManners(dino);
    // Tied under the chin: over the body, and under the head.
    Object& head = dino.joint(DinoJoint::Head);
    head.add<SortGroup>(2);
    // Hangs on the head's parent, so it doesn't swing along when the head sways.
    head.parent()->addSprite("feeding/bib", head.localPosition() + px(0, 4), 1);

    // Belongs to the player's object and is placed once, so the target keeps still while the head
    // sways.
    Object& mouth = object.addChild("MouthCollider").setPosition(dino.socket(DinoSocket::Mouth).position());
    mouth.add<CircleCollider>(kMouthReach).asTrigger();
    player.mouthCollider = mouth;
    // ShowEatingEffects starts them in this order, half a second apart, so the crumbs come first.
    player.eatingEffects = {addCrumbs(mouth).setActive(false),
                            addDormantEffect(mouth, Effect::Hearts, {.at = {1.4f, 0.9f}, .scale = 1.4f}),
                            addDormantEffect(mouth, Effect::StarBurst, {.at = {0, 2.2f}})};
    return player;
}

void addAwning(Object& root) {
    // Turns a drop in pixels into a world height with the camera as it is now, so the camera's
    // size and position have to be set before.
    const float hem = mainCamera().screenToWorld({0, screen::height() - kAwningDrop}).y;
    addBand(root, "feeding/awning", hem, {.order = kNearestSceneryOrder});
    const auto addLantern = [&](Vec2 at, Color color) {
        sway(root.addSprite("feeding/lantern", at, kMiddleOrder).setSkin(color), 4);
    };
    addLantern({-1.85f, hem}, palette::sun);
    addLantern({-0.95f, hem + 0.35f}, palette::mint);
    addLantern({-2.8f, hem + 0.3f}, palette::violet);
    addLantern({2.85f, hem + 0.2f}, palette::blush);
}

void addOrchardCafe(Object& root) {
    root.addSprite("feeding/sky", {0, 0}, kSkyOrder);
    addClouds(root, 2, 3.8f, 3);
    root.addSprite("feeding/orchard", {0, 0}, kGroundOrder);
    addPlant(root, "feeding/sunflower-stem", {1.55f, -2.2f}, 0.95f);
    addPlant(root, "feeding/sunflower-stem", {2.2f, -2.1f}, -1.2f);
    addPlant(root, "feeding/sunflower-stem", {-2.55f, -2.2f}, 1.05f);
    addAwning(root);

    root.addSprite("feeding/table", kTablePlace, kTableOrder);
    for (const Vec2 place : kFoodPlaces) root.addSprite("feeding/plate", place + kUnderFood, kTableOrder + 1);
    if (!screen::isSquarer()) addCornerPlants(root, kTableOrder + 2, "scenery/corner-leaves", 0.6f);
}

void buildScene(Object& root) {
    mainCamera().size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    if (screen::isSquarer()) mainCamera().setY(kSquarerCameraY);
    addOrchardCafe(root);

    auto& game = addGame<FeedingGame>(root, {.progressBar = true});
    game.foodPrefab = {"Food", buildFood};
    game.tablePositions = kFoodPlaces;
    game.player = addPlayer(root);
    game.bubbleFood = addBubble(root);
    game.nextLevelEffect = addFireworksFinale(root);
    game.hand = root.addSprite("ui/hand", {0, 0}, kHintOrder).setScale(0.75f).setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("Feeding", buildScene);
}

}  // namespace playnest::feeding
