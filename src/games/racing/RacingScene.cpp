#include "games/racing/RacerGame.h"
#include "games/racing/RacerHint.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"

namespace playnest::racing {
namespace {

constexpr float kBaseFieldOfView = 60;
/// The meadow: the whole view is cleared to it, and the sky is drawn above the horizon.
constexpr Color kMeadowColor = Color::hex(0x58cf8b);

/// The sky goes behind the hills on the horizon.
constexpr int kSkyOrder = -130;
/// Flat things on the ground are drawn first, nearest last; everything standing comes after them.
constexpr int kGroundOrder = -100;
constexpr int kVergeOrder = -95;
constexpr int kRoadOrder = -90;
constexpr int kMarkingOrder = -80;
constexpr int kStandingOrder = 0;

constexpr float kRoadHalfWidth = 2.5f;
constexpr float kVergeWidth = 10;
/// The road's edges: the triggers lie beyond the outer lanes, where only a swerve off the road reaches.
constexpr Vec2 kEdgeSize{2, RacerStage::kSegmentLength};
constexpr float kEdgeX = 3.3f;
constexpr float kCarReach = 0.42f;
constexpr Vec2 kRampSize{1, 1.5f};
constexpr float kRampY = 30;
constexpr Vec2 kFinishSize{2 * kRoadHalfWidth + 3, 0.6f};
constexpr float kTurboReach = 0.5f;
constexpr float kEngineVolume = 0.2f;
constexpr float kTrailBehind = -0.2f;

constexpr float kButtonSize = 230;
constexpr Vec2 kButtonPlace{190, 190};

/// Fades out as the camera comes up to it, so that a tall thing over the road never fills the view.
class FadesNearCamera : public Component {
public:
    static constexpr float kClear = 12, kGone = 6;

    void lateUpdate() override {
        const float ahead = mainCamera().toView(pose().origin).z;
        setOpacity(std::clamp((ahead - kGone) / (kClear - kGone), 0.0f, 1.0f));
    }
};

/// Flat on the road, in its plane.
Sprite& addFlat(Object& parent, std::string_view sprite, Vec2 at, int order) {
    Sprite& flat = parent.addSprite(sprite, at, order);
    flat.facesCamera = false;
    return flat;
}

/// Trees, bushes and flowers along both sides, a little different on every segment.
void addRoadside(Object& segment, int seed) {
    constexpr std::array kProps{"scenery/palm",       "scenery/tree", "scenery/bush",  "scenery/flowers",
                                "scenery/berry-bush", "scenery/fern", "scenery/rocks", "scenery/mushrooms"};
    constexpr int kPerSide = 8;
    for (int i = 0; i < 2 * kPerSide; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const int pick = (i * 5 + seed * 3) % std::ssize(kProps);
        const float along = RacerStage::kSegmentLength * (i / 2 + 0.3f * (pick % 3)) / kPerSide;
        const float out = kRoadHalfWidth + 1.3f + 0.7f * ((i + seed) % 4);
        segment.addSprite(kProps[pick], {side * out, along}, kStandingOrder).setScale(pick < 2 ? 1.3f : 1);
    }
    segment.addSprite("racing/flag", {-kRoadHalfWidth - 0.4f, RacerStage::kSegmentLength / 2}, kStandingOrder);
    segment.addSprite("racing/cone", {kRoadHalfWidth + 0.4f, RacerStage::kSegmentLength * 0.8f}, kStandingOrder);
}

/// The road and its verges over `length`, pinned at the far end so that the piece is drawn until the camera has
/// passed all of it.
void addRoad(Object& parent, float length) {
    addFlat(parent, "racing/road", {0, length}, kRoadOrder).setTiled({2 * kRoadHalfWidth, length});
    for (const float side : {-1.0f, 1.0f}) {
        addFlat(parent, "racing/verge", {side * kRoadHalfWidth, length}, kVergeOrder)
            .setTiled({kVergeWidth, length})
            .object()
            .setScale({side, 1});
    }
}

/// Road behind the start, where the camera waits during the count-down, with the starting line.
void addStartApron(Object& root) {
    constexpr float kApronLength = 20;
    constexpr float kStartLineY = 0.8f;
    Object& apron = root.addChild("StartApron", {0, -kApronLength});
    addRoad(apron, kApronLength);
    addFlat(root, "racing/finish", {0, kStartLineY}, kMarkingOrder);
}

void buildSegment(Object& segment) {
    const int seed = rng::integer(0, 8);
    const Vec2 length{0, RacerStage::kSegmentLength};
    addRoad(segment, length.y);
    for (const float side : {-1.0f, 1.0f}) {
        segment.add<BoxCollider>(kEdgeSize).asTrigger().at({side * kEdgeX, length.y / 2});
    }
    Object& ramp = segment.addChild("Ramp", {0, kRampY});
    addFlat(ramp, "racing/ramp", {0, -kRampSize.y / 2}, kMarkingOrder);
    ramp.add<BoxCollider>(kRampSize).asTrigger();
    addRoadside(segment, seed);
}

void buildFinish(Object& finish) {
    addFlat(finish, "racing/finish", {0, 0}, kMarkingOrder);
    finish.addSprite("racing/arch", {0, 0.4f}, kStandingOrder).object().add<FadesNearCamera>();
    finish.add<BoxCollider>(kFinishSize).asTrigger();
}

Object& addSparks(Object& parent, std::string name, Vec2 at) {
    Object& sparks = parent.addChild(std::move(name), at);
    sparks.addSprite("racing/spark").setScale(0.6f).setName("Spark");
    sparks.add<Animator>().addClip(
        Clip("Fizz", 0.2f).loop().scale("Spark", {{0, 0.6f}, {0.1f, 1.2f}, {0.2f, 0.6f}}).sway("Spark", 30, 2));
    sparks.setActive(false);
    return sparks;
}

void buildEnemy(Object& object, int type) {
    object.add<Body>(BodyType::Kinematic);
    object.add<CircleCollider>(kCarReach).asTrigger();
    object.addSprite(fmt::format("racing/car-{}", type), {0, 0}, kStandingOrder).setName("Car");
    object.add<Animator>().addClip(
        Clip("Rumble", 0.3f).loop().squash("Car", {{0, {1, 1}}, {0.15f, {1.03f, 0.97f}}, {0.3f, {1, 1}}}));
    auto& enemy = object.add<RacerEnemy>();
    enemy.EnemyType = type;
    enemy.audioSource = object.add<AudioSource>();
}

void buildTurbo(Object& object) {
    object.add<CircleCollider>(kTurboReach).asTrigger();
    auto& turbo = object.add<RacerTurbo>();
    turbo.LoopEffect = object.addChild("LoopEffect");
    turbo.LoopEffect->addSprite("racing/turbo-glow", {0, 0}, kStandingOrder - 1).setName("Glow");
    turbo.LoopEffect->add<Animator>().addClip(
        Clip("Pulse", 0.8f).loop().scale("Glow", {{0, 0.9f}, {0.4f, 1.1f}, {0.8f, 0.9f}}));
    turbo.TurboGraphics = object.addChild("TurboGraphics");
    turbo.TurboGraphics->addSprite("racing/turbo", {0, 0}, kStandingOrder).setName("Badge");
    turbo.TurboGraphics->add<Animator>().addClip(Clip("Bob", 0.8f).loop().bob("Badge", {0, 0.08f}));
    turbo.ExplodeEffect = object.addChild("ExplodeEffect");
    Sprite& burst = turbo.ExplodeEffect->addSprite("racing/turbo-burst", {0, 0}, kStandingOrder + 1);
    burst.setName("Burst");
    turbo.ExplodeEffect->add<Animator>().addClip(
        Clip("Burst", 0.6f).scale("Burst", {{0, 0.4f}, {0.3f, 1.3f}}).opacity("Burst", {{0, 1}, {0.6f, 0}}));
    turbo.ExplodeEffect->setActive(false);
}

RacerCarController& addCar(Object& root) {
    Object& object = root.addChild("Car");
    Object& body = object.addChild("Player");
    body.add<Body>(BodyType::Kinematic);
    body.add<CircleCollider>(kCarReach).asTrigger();
    auto& graphics = body.add<RaceCarGraphics>();
    graphics.audioSource = body.add<AudioSource>();
    graphics.TrailGraphics = body.addChild("Trail", {0, kTrailBehind});
    graphics.TrailGraphics->addSprite("racing/flame", {0, 0}, kStandingOrder).setName("Flame");
    graphics.TrailGraphics->add<Animator>().addClip(
        Clip("Flicker", 0.16f).loop().squash("Flame", {{0, {1, 1}}, {0.08f, {0.85f, 1.3f}}, {0.16f, {1, 1}}}));
    graphics.TrailGraphics->setActive(false);
    graphics.figure = body.addSprite("racing/car-player", {0, 0}, kStandingOrder).setName("Car");
    body.add<Animator>().addClip(
        Clip("Rumble", 0.25f).loop().squash("Car", {{0, {1, 1}}, {0.12f, {1.03f, 0.97f}}, {0.25f, {1, 1}}}));
    graphics.LSparks = addSparks(body, "LSparks", {-0.55f, 0.1f});
    graphics.RSparks = addSparks(body, "RSparks", {0.55f, 0.1f});
    graphics.FrontSparks = addSparks(body, "FrontSparks", {0, 0.6f});

    auto& car = object.add<RacerCarController>();
    car.CarGraphics = graphics;
    car.audioSource = object.add<AudioSource>("racing/engine", true, kEngineVolume);
    return car;
}

constexpr float kHorizonAhead = 160;
/// The sky is one plain colour, standing on the horizon and reaching past the top of the view. Below it the view
/// is cleared to the meadow, which covers far more of the screen than the sky: a meadow lying on the ground would be
/// cut into thousands of triangles and filled over most of the screen. A strip of meadow standing on the horizon hides
/// the feet of the hills.
constexpr Vec2 kSkySize{600, 4 * kHorizonAhead};
constexpr Vec2 kMeadowStripSize{600, 16};
/// The kit's bands are 8 units wide.
constexpr float kMountainsScale = 14, kMountainsWidth = 8 * kMountainsScale;
constexpr float kHillsScale = 12, kHillsWidth = 8 * kHillsScale;

/// The sky and the hills on the horizon, which keep their distance as the car drives on.
void addHorizon(Object& root, RacerCamera& camera) {
    Object& hills = root.addChild("Horizon");
    hills.addSprite("racing/sky", {-kSkySize.x / 2, 0}, kSkyOrder).setSize(kSkySize);
    hills.addSprite("racing/field", {-kMeadowStripSize.x / 2, 0}, kGroundOrder).setSize(kMeadowStripSize);
    // Side by side, so that they fill the width of the widest view.
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        hills.addSprite("scenery/mountains", {x * kMountainsWidth, 0}, kGroundOrder - 20).setScale(kMountainsScale);
        hills.addSprite("scenery/hills-far", {x * kHillsWidth, -10}, kGroundOrder - 10).setScale(kHillsScale);
    }
    mainCamera().onAimed.subscribe(hills, [&hills, &camera] {
        hills.setPosition({0, camera.rigPosition().y + RacerCamera::kCameraOffset.y + kHorizonAhead});
    });
}

Button& addSideButton(RacerGame& game, bool left) {
    Button& button = addIconButton(game.Hud, left ? "LeftButton" : "RightButton", left ? Icon::Left : Icon::Right,
                                   {.at = {left ? kButtonPlace.x : -kButtonPlace.x, kButtonPlace.y},
                                    .anchor = left ? anchors::BottomLeft : anchors::BottomRight,
                                    .color = palette::orange,
                                    .size = kButtonSize,
                                    .clickSound = ""});
    button.onClick.subscribe(&game, left ? &RacerGame::turnLeft : &RacerGame::turnRight);
    return button;
}

void buildScene(Object& root) {
    Camera& view = mainCamera();
    view.perspective = true;
    view.fieldOfView = kBaseFieldOfView;
    view.background = kMeadowColor;

    auto& camera = view.add<RacerCamera>();
    RacerCarController& car = addCar(root);
    camera.target = car.object();
    camera.targetRacer = car;
    car.camera = camera;

    auto& game = addGame<RacerGame>(
        root, {.winPanel = WinPanel::Timed, .progressBar = true, .countDown = true, .endPanelStopsTime = false});
    game.Player = car;
    Object& stageObject = root.addChild("Stage");
    auto& stage = stageObject.add<RacerStage>();
    stage.SegmentPrefab = {"RoadSegment", buildSegment};
    stage.StageEndPrefab = {"FinishLine", buildFinish};
    stage.TurboPrefab = {"Turbo", buildTurbo};
    for (int type = 1; type <= 4; ++type) {
        stage.EnemyPrefabs.push_back({"Enemy", [type](Object& enemy) { buildEnemy(enemy, type); }});
    }
    stage.camera = camera;
    game.Stage = stage;
    addHorizon(root, camera);
    addStartApron(root);
    auto& hint = game.add<RacerHint>();
    hint.car = car;
    hint.left = addSideButton(game, true);
    hint.right = addSideButton(game, false);
    hint.hand = addHintHand(game.Hud);
    hint.hand->setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("Racing", buildScene);
}

}  // namespace playnest::racing
