/*
 * Builds the SwipeThrow scene and puts its parts into the fields of ThrowGame. buildScene sets the
 * camera first, because the beach and the falling drops are placed from its extent, then lays the
 * backdrop, and then creates the game and the parts it refers to. addSling, addTarget and
 * addDunkedDino return the component they made, while addTank fills the game's platform, pool and
 * drops itself. Balls and bands are not created here: the sling receives a named build function
 * for each.
 */
#include "games/swipe_throw/ThrowGame.h"
#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"

namespace playnest::swipe_throw {
namespace {

constexpr float kCameraSize = 7;
constexpr float kCameraY = 4.8f;
/// A squarer screen sees the pool closer, from lower down, so that a sling pulled all the way still shows.
constexpr float kSquarerCameraSize = 6;
constexpr float kSquarerCameraY = 3.9f;
constexpr float kHorizon = 3.2f;

// Higher numbers are drawn in front. The dinosaur at 10 lies between the tank's back at -20 and
// its front at 20, so it appears to be inside. The helpers also use the gaps, so keep room between
// the values: the shore's front goes to 55, between drops and sling, and the ball's trail to 69,
// between the bands at 62 and the ball.
constexpr int kSandOrder = -40;
constexpr int kTankBackOrder = -20;
constexpr int kTargetOrder = -10;
constexpr int kPlatformOrder = 0;
constexpr int kDinoOrder = 10;
constexpr int kTankOrder = 20;
constexpr int kDropOrder = 40;
constexpr int kSlingOrder = 60;
constexpr int kBallOrder = 70;

// The sling's frame and the start of the hint hand's drag both use this point, so they stay
// together if it changes.
constexpr Vec2 kSlingRest{0, ThrowSling::kMaxY};
constexpr float kTopY = 9.6f;
constexpr Vec2 kForkTip{0.8f, 0};
constexpr Vec2 kPouchSide{0.3f, 0};
constexpr float kGripRadius = 0.8f;
constexpr float kBandWidth = 0.09f;

constexpr float kBallRadius = 0.25f;
constexpr float kHandScale = 0.8f;
constexpr Vec2 kHintPull{0.15f, -0.45f};

constexpr Vec2 kTankPlace{0.3f, 3.6f};
constexpr Vec2 kArmPivot{-1.0f, 4.5f};
constexpr float kArmLength = 1.8f;
constexpr float kTargetRadius = 0.72f;
constexpr Vec2 kPlatformPlace{1.5f, 5.5f};
constexpr float kDinoScale = 0.62f;
constexpr float kDinoReach = 0.75f;
// The same x as the platform and 1.35 below it, so that the head shows straight under the place of
// the fall.
constexpr Vec2 kHeadInPool{1.5f, 4.15f};
constexpr int kDrops = 7;

void buildBall(Object& root) {
    auto& ball = root.add<ThrowBall>();
    ball.picture = root.addSprite("swipe_throw/ball", {0, 0}, kBallOrder).object().get<Sprite>();
    ball.trail = root.addChild("Trail");
    auto& trail = ball.trail->add<Trail>();
    // This comes to 0.4, a little less than the ball's width of 0.5, so the trail does not stick
    // out at the sides.
    trail.width = 1.6f * kBallRadius;
    trail.seconds = 0.18f;
    trail.color = palette::cream.withAlpha(0.6f);
    trail.order = kBallOrder - 1;
    // A kinematic body ignores gravity, and a trigger reports overlaps without pushing, so nothing
    // the ball meets knocks it off its course.
    ball.rb = root.add<Body>(BodyType::Kinematic);
    ball.collider = root.add<CircleCollider>(kBallRadius).asTrigger();
}

void buildBand(Object& root) {
    auto& band = root.add<Line>();
    band.width = kBandWidth;
    band.color = Color::hex(0x8a2f52);
    band.order = kSlingOrder + 2;
}

ThrowSling& addSling(Object& root) {
    Object& frame = root.addChild("SlingFrame", kSlingRest);
    frame.addSprite("swipe_throw/sling-frame", {0, 0}, kSlingOrder);
    Object& object = frame.addChild("Sling");
    auto& sling = object.add<ThrowSling>();
    sling.collider = object.add<CircleCollider>(kGripRadius).asPressable();
    sling.audioSource = object.add<AudioSource>();
    sling.holder = object.addSprite("swipe_throw/pouch", {0, 0}, kSlingOrder + 1).object();
    sling.ballPosition = object.addChild("BallPosition", {0, 0.05f});
    // The fork ends belong to the frame and the pouch ends to the sling object, so moving that
    // object alone stretches both bands while the frame stands still.
    sling.line1sensor1 = frame.addChild("Band1Fork", {-kForkTip.x, kForkTip.y});
    sling.line2sensor1 = frame.addChild("Band2Fork", kForkTip);
    sling.line1sensor2 = object.addChild("Band1Pouch", -kPouchSide);
    sling.line2sensor2 = object.addChild("Band2Pouch", kPouchSide);
    sling.topY = root.addChild("TopY", {0, kTopY});
    sling.linePrefab = {"Band", buildBand};
    sling.ballPrefab = {"Ball", buildBall};
    return sling;
}

ThrowTarget& addTarget(Object& root) {
    Object& object = root.addChild("Target", kArmPivot);
    auto& target = object.add<ThrowTarget>();
    object.addSprite("swipe_throw/target-arm", {0, 0}, kTargetOrder);
    // The disc sits at the end of the arm, 1.8 above the pivot at (-1, 4.5), so its centre starts
    // at (-1, 6.3). As a child of the pivot object it swings round, collider included, when that
    // object turns.
    Object& circle = object.addChild("targetCircle", {0, kArmLength});
    circle.addSprite("swipe_throw/target", {0, 0}, kTargetOrder + 1);
    circle.add<CircleCollider>(kTargetRadius).asTrigger();
    circle.add<ThrowTargetCircle>();
    target.circleCollider = circle;
    target.hitEffect = addDormantEffect(root, Effect::StarBurst, {.scale = 0.6f});
    return target;
}

ThrowDino& addDunkedDino(Object& root) {
    Object& object = root.addChild("Dino", kPlatformPlace);
    auto& dino = object.add<ThrowDino>();
    dino.figure = addDino(object, {.species = Species::Trike,
                                   .view = View::Front,
                                   .skin = palette::violet,
                                   .scale = kDinoScale,
                                   .order = kDinoOrder,
                                   .shadow = false,
                                   .name = "DinoFigure"})
                      .object();
    // Raised by its own radius, the circle rests on the platform's point and covers heights 5.5 to
    // 7.
    object.add<CircleCollider>(kDinoReach).at({0, kDinoReach}).asTrigger();
    dino.audioSource = object.add<AudioSource>();
    dino.hitEffect = addDormantEffect(root, Effect::StunStars, {.scale = 0.5f});
    return dino;
}

void addTank(Object& root, ThrowGame& game) {
    root.addSprite("swipe_throw/tank-back", kTankPlace, kTankBackOrder);
    root.addSprite("swipe_throw/tank", kTankPlace, kTankOrder);

    Object& platform = root.addChild("Platform", kPlatformPlace);
    auto& hinge = platform.add<ThrowPlatform>();
    hinge.platformClosed = platform.addSprite("swipe_throw/platform", {0, 0}, kPlatformOrder).object();
    hinge.platformOpened = platform.addSprite("swipe_throw/platform-open", {0, 0}, kPlatformOrder).object();
    hinge.platformOpened->setActive(false);
    game.platform = hinge;

    Object& water = root.addChild("Pool");
    auto& pool = water.add<ThrowPool>();
    pool.dinoInPool = water.addChild("DinoInPool", kHeadInPool);
    addDinoHead(*pool.dinoInPool, {.species = Species::Trike,
                                   .view = View::Front,
                                   .skin = palette::violet,
                                   .scale = kDinoScale,
                                   .order = kTankOrder + 1,
                                   .face = DinoFace::Joy});
    pool.dinoInPool->setActive(false);
    // The splash is a child of the pool object and not of the head, so it does not depend on the
    // head being active.
    pool.waterEffect = addDormantEffect(water, Effect::Splash, {.at = kHeadInPool, .scale = 0.9f});
    game.pool = pool;

    Object& rain = root.addChild("Drops");
    auto& drops = rain.add<ThrowDrops>();
    const float reach = mainCamera().halfExtent().x;
    for (int i = 0; i < kDrops; ++i) {
        // Each drop gets the middle of its own seventh of the view's width: i = 0 gives 1/14, and
        // i = 3 gives 0.5 and so x = 0. The heights repeat in steps of 0, 0.6 and 1.2, so that
        // neighbours do not start level.
        const float share = (i + 0.5f) / kDrops;
        Object& drop =
            rain.addChild("Drop", {-reach + 2 * reach * share, mainCamera().view().max.y + 0.5f + (i % 3) * 0.6f});
        auto& falling = drop.add<ThrowDrop>();
        falling.drop = drop.addSprite("fx/drop", {0, 0}, kDropOrder).object();
        falling.dropSprites = {"fx/drop", "fx/bubble"};
        drops.drops.emplace_back(falling);
    }
    game.drops = drops;
}

/// Things on the sand between the sling and the tank, and at its sides, clear of the throw.
void addBeach(Object& root) {
    // The sunshade, sandcastle and bucket are measured from the sides of the view, so they keep to
    // the edges on wide and narrow screens alike.
    const float edge = mainCamera().halfExtent().x;
    root.addSprite("swipe_throw/sunshade", {edge - 0.5f, -0.4f}, kSandOrder + 2).object().setScale(0.8f);
    root.addSprite("swipe_throw/sandcastle", {-edge + 1.1f, 0.9f}, kSandOrder + 1).object().setScale(1.05f);
    root.addSprite("swipe_throw/bucket", {-edge + 1.3f, -0.1f}, kSandOrder + 2).object().setScale(0.95f);
    root.addSprite("scenery/sand-ripples", {-0.6f, 1.2f}, kSandOrder);
    root.addSprite("scenery/sand-ripples", {1.4f, -0.2f}, kSandOrder).object().setScale({-0.8f, 0.8f});
    root.addSprite("scenery/starfish", {-1.1f, -0.9f}, kSandOrder + 1).object().setAngle(-14);
    root.addSprite("scenery/shell", {1.8f, 1.6f}, kSandOrder + 1).object().setScale(0.8f);
}

void buildScene(Object& root) {
    const bool squarer = screen::isSquarer();
    mainCamera().size = squarer ? kSquarerCameraSize : kCameraSize;
    mainCamera().setY(squarer ? kSquarerCameraY : kCameraY);
    addPlace(root, Place::Shore, {.horizon = kHorizon, .sky = Sky::Day, .frontOrder = kSlingOrder - 5, .props = false});
    addClouds(root, 8, 11, 4);
    addBeach(root);

    auto& game = addGame<ThrowGame>(root, {.progressBar = true});
    game.mainCamera = mainCamera().add<ThrowCamera>();
    game.sling = addSling(root);
    HintHand& hand = addHintHand(root, kSlingRest, kHandScale);
    hand.drag(kSlingRest, kSlingRest + kHintPull);
    game.hand = hand.object();
    game.target = addTarget(root);
    game.dino = addDunkedDino(root);
    addTank(root, game);
}

}  // namespace

void registerGame() {
    scenes::add("SwipeThrow", buildScene);
}

}  // namespace playnest::swipe_throw
