#include "games/basketball/BasketballCrowd.h"
#include "games/basketball/BasketballGame.h"
#include "kit/effects/Effects.h"
#include "kit/ui/HintHand.h"
#include "kit/ui/Widgets.h"

namespace playnest::basketball {
namespace {

/// The court, in world units: x across, y up, z away from the camera. The floor is at kFloorY.
constexpr Vec3 kCameraAt{0, 0.6f, -10};
constexpr float kFloorY = -1.6f;
constexpr Vec3 kBallAt{0, -0.5f, -5};
constexpr float kBallRadius = 0.2f;

constexpr float kHoopZ = 3.3f;
constexpr float kRimY = 1.7f;
constexpr float kRimRadius = 0.55f;
constexpr float kRimThickness = 0.05f;
/// The net narrows below the rim: a ball touches it only off the middle.
constexpr float kNetY = kRimY - 0.35f;
constexpr float kNetRadius = 0.45f;
/// Below the net, where only a ball that came down through the hoop can be.
constexpr float kSensorY = kRimY - 0.62f;
constexpr Vec3 kSensorSize{0.4f, 0.12f, 0.4f};
constexpr float kBoardZ = kHoopZ + kRimRadius + 0.15f;
constexpr float kBoardY = kRimY + 0.55f;
constexpr Vec3 kBoardSize{2.1f, 1.4f, 0.08f};
constexpr float kPoleZ = kBoardZ + 0.35f;

constexpr Vec3 kRabbitAt{-1.05f, kFloorY, -3.8f};

/// The rabbit's and the ball's pictures are drawn larger than they are seen, to stay sharp near the camera.
constexpr float kRabbitArtScale = 0.35f;
constexpr float kBallPictureScale = kBallRadius * kPixelsPerUnit / 120;
/// Where the rabbit's body stands on its feet, and how far it bobs up and down as it runs, in its sheet.
constexpr Vec2 kRabbitBodyAt = px(0, -30);
constexpr float kRunBob = 0.12f;
/// The foot of the rabbit's face, outline and all, above the pivot of its body, in its sheet.
constexpr float kRabbitChin = 300 - 27;
/// At the hoop the ball is seen at well under half its size near the camera; drawn this much larger, it stays in
/// sight and still passes the rim with room to spare.
constexpr float kFarBallGrowth = 0.55f;
constexpr int kTrailLength = 5;

/// What lies behind the court is drawn before it, far to near: the park, the floor, then the stands that stand on it.
constexpr int kParkOrder = -1000;
constexpr int kFloorOrder = -980;
constexpr int kScoreboardOrder = -960;
constexpr int kStandsOrder = -950;

constexpr float kBackdropZ = 30;
/// The middle of the painted floor, which runs from in front of the ball to behind the pole.
constexpr float kCourtZ = 4;
constexpr float kBackdropScale = 9;
constexpr float kSwipeAreaTop = 0.82f;

/// The pictures turn on the court's floor: they lie in the x-z plane.
constexpr Vec2 kOnTheFloor{90, 0};

Object& addSolid(Object& parent, std::string name, Vec3 at) {
    Object& object = parent.addChild(std::move(name));
    object.setPosition3(at);
    return object;
}

Sprite& addFlat(Object& parent, std::string_view sprite, Vec3 at) {
    Object& object = parent.addChild(std::string(sprite));
    object.setPosition3(at).setTilt(kOnTheFloor);
    Sprite& picture = object.addSprite(sprite);
    picture.facesCamera = false;
    return picture;
}

void addCourt(Object& root) {
    root.addChild("Backdrop")
        .setPosition3({0, kFloorY, kBackdropZ})
        .setScale(kBackdropScale)
        .addSprite("basketball/park", {0, 0}, kParkOrder);
    addFlat(root, "basketball/court", {0, kFloorY, kCourtZ}).order = kFloorOrder;
    Object& floor = addSolid(root, "Floor", {0, kFloorY - 0.5f, 0});
    floor.add<BoxCollider3d>(Vec3{40, 1, 60}).bounciness = 0.5f;
}

/// The stands, behind the court and wider than the view on every shape but the squarest, where the park shows beside
/// them.
constexpr float kStandsZ = 10;
/// Where those who watch stand on the three tiers, in the stands' sheet: a row a tier, nearest last.
constexpr std::array kTierTops{-390.0f, -260.0f, -130.0f};
constexpr float kFanSpacing = 200;
constexpr std::array kFanSprites{"fan-rex",   "fan-trike", "fan-long-neck", "fan-crested",
                                 "fan-stego", "fan-flier", "fan-hatchling"};
/// The scoreboard stands on two posts above the stands, just over the backboard as the camera sees it.
constexpr float kScoreboardZ = kStandsZ + 0.5f;
constexpr float kScoreboardScale = 0.75f;
/// How far the scoreboard's picture reaches below its middle and above it, in its sheet.
constexpr float kScoreboardBelow = 150, kScoreboardAbove = 155;
constexpr float kOverTheBoard = 0.1f;
/// The lamps' places on the scoreboard, in its sheet: two rows of five.
constexpr float kLampSpacing = 112, kLampRowY = 52;

/// Where the camera's eye is once the scene has started.
float eyeHeight() {
    return kCameraAt.y + BasketballGameController::cameraRaise();
}

/// The middle of the scoreboard: its foot is seen just over the backboard's top.
float scoreboardHeight() {
    const float eye = eyeHeight();
    const float boardTop = kBoardY + kBoardSize.y / 2;
    const float overBoard = eye + (boardTop - eye) * (kScoreboardZ - kCameraAt.z) / (kBoardZ - kCameraAt.z);
    return overBoard + kOverTheBoard + kScoreboardBelow / kPixelsPerUnit * kScoreboardScale;
}

/// The top of the scoreboard, which the view must show below the top bar.
float scoreboardTop() {
    return scoreboardHeight() + kScoreboardAbove / kPixelsPerUnit * kScoreboardScale;
}

void addFans(Object& stands, BasketballCrowd& crowd) {
    for (std::size_t row = 0; row < kTierTops.size(); ++row) {
        // Each row is shifted by half a place from the one behind it, so that every face shows.
        const float shift = row % 2 == 0 ? 0 : kFanSpacing / 2;
        for (int place = -3; place <= 3; ++place) {
            const std::size_t index = (row * 3 + static_cast<std::size_t>(place + 3)) % kFanSprites.size();
            Object& fan = stands.addChild("Fan", px(shift + kFanSpacing * static_cast<float>(place), kTierTops[row]));
            fan.addSprite(std::string("basketball/") + kFanSprites[index], {0, 0},
                          kStandsOrder + 1 + static_cast<int>(row));
            // Every other one faces the other way, and every third holds up a pennant.
            if ((place + static_cast<int>(row)) % 2 != 0) fan.setScale({-1, 1});
            if ((place + 3 + static_cast<int>(row)) % 3 == 1) {
                Object& flag = fan.addChild("Flag", px(-50, -70));
                flag.addSprite("basketball/flag", {0, 0}, kStandsOrder + 1 + static_cast<int>(row));
                crowd.flags.push_back(flag);
            }
            crowd.fans.push_back(fan);
        }
    }
}

void addScoreboard(Object& root, BasketballCrowd& crowd) {
    Object& board = root.addChild("Scoreboard");
    board.setPosition3({0, scoreboardHeight(), kScoreboardZ}).setScale(kScoreboardScale);
    for (const float side : {-1.0f, 1.0f})
        board.addSprite("basketball/scoreboard-post", px(side * 200, 100), kScoreboardOrder);
    board.addSprite("basketball/scoreboard", {0, 0}, kScoreboardOrder + 1);
    for (const float rowY : {-kLampRowY, kLampRowY}) {
        for (int column = -2; column <= 2; ++column) {
            Object& lamp = board.addChild("Lamp", px(kLampSpacing * static_cast<float>(column), rowY));
            lamp.addSprite("basketball/lamp", {0, 0}, kScoreboardOrder + 2);
            crowd.lamps.push_back(lamp);
        }
    }
}

BasketballCrowd& addStands(Object& root) {
    Object& stands = root.addChild("Stands");
    stands.setPosition3({0, kFloorY, kStandsZ});
    stands.addSprite("basketball/stands", {0, 0}, kStandsOrder);
    stands.addSprite("basketball/awning", {0, 0}, kStandsOrder);
    auto& crowd = stands.add<BasketballCrowd>();
    crowd.aSource = stands.add<AudioSource>();
    addFans(stands, crowd);
    stands.addSprite("basketball/rail", px(0, -70), kStandsOrder + 1 + static_cast<int>(kTierTops.size()));
    addScoreboard(root, crowd);
    return crowd;
}

/// The pole and all that it carries, which move sideways with it.
Object& addHoop(Object& root, BasketballGameController& game) {
    Object& pole = root.addChild("Pole");
    pole.setPosition3({0, kFloorY, kPoleZ});
    pole.addSprite("basketball/pole");

    Object& board = addSolid(pole, "BasketballBoard", {0, kBoardY, kBoardZ});
    board.add<BoxCollider3d>(kBoardSize).bounciness = 0.45f;
    board.addSprite("basketball/board");

    Object& rim = addSolid(pole, "BasketballRim", {0, kRimY, kHoopZ});
    rim.add<RingCollider3d>(kRimRadius, kRimThickness, 24).bounciness = 0.4f;
    // Drawn in two halves, so that a ball going through is behind the front one.
    addSolid(pole, "RimBack", {0, kRimY, kHoopZ + kRimRadius}).addSprite("basketball/rim-back");
    addSolid(pole, "RimFront", {0, kRimY, kHoopZ - kRimRadius}).addSprite("basketball/rim-front");

    Object& net = addSolid(pole, "BasketballNet", {0, kNetY, kHoopZ});
    net.add<RingCollider3d>(kNetRadius, kRimThickness, 16).bounciness = 0.1f;
    game.NetPicture = addSolid(pole, "NetPicture", {0, kRimY, kHoopZ - kRimRadius + 0.02f});
    game.NetPicture->addSprite("basketball/net");

    Object& sensor = addSolid(pole, "Hoop", {0, kSensorY, kHoopZ});
    sensor.add<BoxCollider3d>(kSensorSize).isTrigger = true;
    game.PointListener = sensor.add<BasketBallPointListener>();
    return pole;
}

void addBall(Object& root, BasketballGameController& game) {
    Object& shadow = root.addChild("BallShadow");
    shadow.setPosition3({kBallAt.x, kFloorY + 0.01f, kBallAt.z}).setTilt(kOnTheFloor);
    shadow.setScale(kBallPictureScale * 2).addSprite("basketball/shadow").facesCamera = false;

    Object& object = root.addChild("TheBall");
    object.setPosition3(kBallAt).setActive(false);
    object.add<SphereCollider3d>(kBallRadius).bounciness = 0.6f;
    Body3d& body = object.add<Body3d>();
    body.useGravity = false;
    body.mass = 1;
    auto& ball = object.add<BasketBallBall>();
    ball.body = body;
    ball.aSource = object.add<AudioSource>();
    ball.shadow = shadow;
    ball.picture = object.addChild("Picture").setScale(kBallPictureScale).addSprite("basketball/ball");
    ball.farGrowth = kFarBallGrowth;
    for (int i = 0; i < kTrailLength; ++i) {
        Sprite& ghost = root.addSprite("basketball/ball-ghost");
        ghost.object().setName("BallTrail").setActive(false);
        ball.trail.push_back(ghost);
    }
    ball.restDepth = kBallAt.z;
    ball.hoopDepth = kHoopZ;
    game.Ball = body;
    game.BallSounds = ball;
}

Animator& addRabbitClips(Object& figure, BasketballRabbitAnimation& sounds) {
    const Ref<BasketballRabbitAnimation> voice = sounds;
    Clip idle = Clip("Idle", 2.4f).loop().squash("Body", {{0, {1, 1}}, {1.2f, {1.03f, 0.97f}}, {2.4f, {1, 1}}});
    idle.sway("Head", 3).sway("EarLeft", 6, 1).sway("EarRight", 6, 1, 0.3f);
    Clip hop = Clip("ComeIn", 0.6f).then("Idle").moveY("Body", {{0, 0}, {0.3f, 0.4f}, {0.6f, 0}});
    hop.sway("EarLeft", 14, 2).sway("EarRight", 14, 2, 0.25f).event(0.05f, [voice] { voice->DoReady(); });
    Clip run =
        Clip("GoOff", 0.3f).loop().bob("Body", {0, kRunBob}, 2).sway("ArmLeft", 40).sway("ArmRight", 40, 1, 0.5f);
    run.sway("FootLeft", 30).sway("FootRight", 30, 1, 0.5f).sway("EarLeft", 10, 2).sway("EarRight", 10, 2, 0.5f);
    run.event(0, [voice] { voice->DoSpeed(); });
    Clip back = Clip("BackInPlace", 0.4f).then("Idle").moveY("Body", {{0, 0}, {0.2f, 0.2f}, {0.4f, 0}});
    Clip happy =
        Clip("Happy", 2.2f).then("Idle").moveY("Art", {{0, 0}, {0.25f, 0.7f}, {0.5f, 0}, {0.8f, 0.5f}, {1.1f, 0}});
    happy.rotate("ArmLeft", {{0, 0}, {0.2f, -150}, {1.8f, -150}, {2.2f, 0}});
    happy.rotate("ArmRight", {{0, 0}, {0.2f, 150}, {1.8f, 150}, {2.2f, 0}});
    happy.sway("EarLeft", 18, 4).sway("EarRight", 18, 4, 0.5f).event(0.1f, [voice] { voice->DoHit(); });
    Clip sad = Clip("Sad1", 2).then("Idle").rotate("Head", {{0, 0}, {0.4f, -12}, {1.6f, -12}, {2, 0}});
    sad.rotate("EarLeft", {{0, 0}, {0.4f, 55}, {1.6f, 55}, {2, 0}});
    sad.rotate("EarRight", {{0, 0}, {0.4f, -55}, {1.6f, -55}, {2, 0}});
    sad.squash("Body", {{0, {1, 1}}, {0.4f, {1.06f, 0.92f}}, {1.6f, {1.06f, 0.92f}}, {2, {1, 1}}});
    sad.event(0.1f, [voice] { voice->DoMiss(); });
    Clip push = Clip("MovePole", 1.6f).then("Idle").bob("Body", {0, 0.08f}, 4).sway("ArmLeft", 25, 3);
    push.event(0.7f, [voice] { voice->DoMetalDrag(); });
    return figure.add<Animator>()
        .addClip(idle)
        .addClip(hop)
        .addClip(run)
        .addClip(back)
        .addClip(happy)
        .addClip(sad)
        .addClip(push);
}

/// The nearest depth at which what stands on the floor keeps its feet in sight, with the camera at rest or tilted up
/// by `tiltDegrees`.
float nearestWithFeetInSight(float tiltDegrees) {
    constexpr float kFeetClearance = 70;  // interface pixels above the foot of the screen
    const float drop = eyeHeight() - kFloorY;
    const float slope = std::tan(toRadians(mainCamera().fieldOfView) / 2) * (1 - 2 * kFeetClearance / screen::height());
    const float below = std::atan(slope) - toRadians(tiltDegrees);
    return kCameraAt.z + drop / std::tan(below);
}

/// Where the ball waits, seen from the camera at rest: the rise of the line of sight to it, per unit of distance ahead.
float ballSightSlope(float heightOnTheBall) {
    return (kBallAt.y + heightOnTheBall - eyeHeight()) / (kBallAt.z - kCameraAt.z);
}

/// The lowest that the rabbit's face comes as it runs, above the floor.
float rabbitChinHeight() {
    return (kRabbitChin / kPixelsPerUnit + kRabbitBodyAt.y - kRunBob) * kRabbitArtScale;
}

/// Where the rabbit runs in and out with a ball: behind the ball's place, as near as its face may come and still be
/// seen above the ball, which it carries in front of its tummy.
float handOverDepth() {
    constexpr float kAboveTheBall = 12;  // interface pixels between the ball and the rabbit's chin
    const float slope = ballSightSlope(kBallRadius) + kAboveTheBall / mainCamera().pixelsPerUnit(1);
    return kCameraAt.z + (kFloorY + rabbitChinHeight() - eyeHeight()) / slope;
}

/// The rabbit waits at the left edge of the view, whatever its shape, where its feet stay in sight as the camera
/// follows a throw.
Vec3 rabbitAt() {
    constexpr float kFromEdge = 0.5f;
    const float z = std::max(kRabbitAt.z, nearestWithFeetInSight(BasketballGameController::kThrowTiltDegrees));
    const float distance = z - kCameraAt.z;
    const float halfWidth = screen::kWidth / 2 / mainCamera().pixelsPerUnit(distance);
    return {std::max(kRabbitAt.x, kFromEdge - halfWidth), kRabbitAt.y, z};
}

/// A cart of spare balls at the front of the court, beside the rabbit's depth and cut by the right edge of the view.
void addBallCart(Object& root) {
    constexpr float kCartScale = 0.42f;
    constexpr float kIntoTheView = 0.3f;
    constexpr float kBehindTheRabbit = 0.6f;
    const float z = rabbitAt().z + kBehindTheRabbit;
    const float halfWidth = screen::kWidth / 2 / mainCamera().pixelsPerUnit(z - kCameraAt.z);
    root.addChild("BallCart")
        .setPosition3({halfWidth - kIntoTheView, kFloorY, z})
        .setScale(kCartScale)
        .addSprite("basketball/ball-cart");
}

BasketBallRabbitController& addRabbit(Object& root, Object& ball, Object& pole) {
    Object& object = root.addChild("Rabbit");
    object.setPosition3(rabbitAt());
    auto& rabbit = object.add<BasketBallRabbitController>();
    auto& sounds = object.add<BasketballRabbitAnimation>();
    sounds.aSource = object.add<AudioSource>();

    Object& figure = object.addChild("Figure");
    figure.addSprite("basketball/rabbit-shadow").setScale(kRabbitArtScale);
    Object& art = figure.addChild("Art").setScale(kRabbitArtScale);
    art.addSprite("basketball/rabbit-foot", px(-70, -20)).setName("FootLeft");
    art.addSprite("basketball/rabbit-foot", px(70, -20)).setName("FootRight");
    Object& body = art.addChild("Body", kRabbitBodyAt);
    body.addSprite("basketball/rabbit-arm", px(110, -200)).setName("ArmRight");
    body.addSprite("basketball/rabbit-body");
    Object& head = body.addChild("Head", px(0, -300));
    head.addSprite("basketball/rabbit-ear", px(-60, -250)).setName("EarLeft").setLocalAngle(14);
    head.addSprite("basketball/rabbit-ear", px(60, -250)).setName("EarRight").setLocalAngle(-14);
    head.addSprite("basketball/rabbit-head");
    body.addSprite("basketball/rabbit-arm", px(-110, -200)).setName("ArmLeft").setScale({-1, 1});
    // It carries the ball in front of its tummy, on the line of sight to the ball's place and as large as the ball is
    // seen there, so that the ball does not move as it changes hands.
    const float handOver = handOverDepth();
    const float distance = handOver - kCameraAt.z;
    const float carriedHeight = eyeHeight() + ballSightSlope(0) * distance - kFloorY;
    const Vec2 carried = Vec2{0, carriedHeight / kRabbitArtScale} - kRabbitBodyAt;
    const float carriedScale = kBallPictureScale * distance / (kBallAt.z - kCameraAt.z) / kRabbitArtScale;
    body.addChild("CarriedBall", carried).setScale(carriedScale).setActive(false).addSprite("basketball/ball");

    rabbit.Figure = figure;
    rabbit.Rabbit1Animation = addRabbitClips(figure, sounds);
    rabbit.Ball = ball;
    rabbit.BallBody = ball.get<Body3d>();
    rabbit.Pole = pole;
    // The ball is handed over once the camera has settled.
    rabbit.handOverDepth = handOver;
    rabbit.poleDepth = kPoleZ - 0.6f;
    rabbit.floorHeight = kFloorY;
    return rabbit;
}

BasketBallTouchListener& addSwipeArea(Object& hud) {
    Object& object = hud.addChild("SwipeArea");
    object.add<Box>(Vec2{screen::kWidth, screen::height() * kSwipeAreaTop}, anchors::Bottom);
    anchor(object, anchors::Bottom);
    auto& listener = object.add<BasketBallTouchListener>();
    listener.area = object.add<TouchArea>();
    return listener;
}

UiBasketballPanelAddOn& addMissedLine(BasketballGameController& game) {
    constexpr Vec2 kLineAt{0, -395};
    Object& board = *game.EndGame->PanelHolder->find("Board");
    auto& addOn = board.add<UiBasketballPanelAddOn>();
    addOn.ThrowsMissed = addLabel(board, "ThrowsMissed", "", kLineAt, 54, palette::ink);
    addOn.ThrowsMissed->setActive(false);
    return addOn;
}

/// The narrowest view, and so the largest court, that still shows the whole hoop wherever the pole goes, the ball where
/// it waits with room for the hand below it, and the scoreboard below the top bar.
float framedFieldOfView(float topBarReach) {
    constexpr float kBesideTheBoard = 0.1f;  // world units
    constexpr float kBelowTheTopBar = 20;    // interface pixels
    constexpr float kBelowTheBall = 110;     // interface pixels, for the hand that shows the swipe
    const float height = screen::height();
    const float across = (BasketBallRabbitController::kPoleReach + kBoardSize.x / 2 + kBesideTheBoard) /
                         (kBoardZ - kCameraAt.z) / mainCamera().aspect();
    const float up = (scoreboardTop() - eyeHeight()) / (kScoreboardZ - kCameraAt.z) /
                     (1 - 2 * (topBarReach + kBelowTheTopBar) / height);
    const float down =
        (eyeHeight() - (kBallAt.y - kBallRadius)) / (kBallAt.z - kCameraAt.z) / (1 - 2 * kBelowTheBall / height);
    return 2 * toDegrees(std::atan(std::max({across, up, down})));
}

void buildScene(Object& root) {
    Camera& camera = mainCamera();
    camera.perspective = true;
    camera.background = Color::hex(0x9fdcf7);
    camera.object().setPosition3(kCameraAt);
    addCourt(root);

    auto& game = addGame<BasketballGameController>(
        root, {.progressBar = true, .leftOut = {Note::Visit}, .endPanelStopsTime = false});
    camera.fieldOfView = framedFieldOfView(game.topBarReach());
    addBallCart(root);
    Object& pole = addHoop(root, game);
    addBall(root, game);
    game.Rabbit = addRabbit(root, game.Ball->object(), pole);
    game.TouchInput = addSwipeArea(*game.Hud);
    game.ScoreFx = addDormantEffect(game.Hud, Effect::StarBurst, {.scale = 2});
    game.RimSparkle = addDormantEffect(game.Hud, Effect::Sparkle, {.scale = 3});
    game.Crowd = addStands(root);
    game.PanelAddOn = addMissedLine(game);
    game.ButtonBack = game.TopBar->find("PauseButton");
    game.Hand = addHintHand(game.Hud);
    game.Hand->setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("Basketball", buildScene);
}

}  // namespace playnest::basketball
