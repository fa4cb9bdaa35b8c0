#include "games/air_hockey/Game6AirHockeyGameplay.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "kit/ui/Widgets.h"

namespace playnest::air_hockey {
namespace {

constexpr int kIceOrder = -200;
constexpr int kMarkingOrder = -190;
constexpr int kWallOrder = -100;
constexpr int kGoalOrder = -90;
constexpr int kPuckOrder = 0;
constexpr int kMalletOrder = 10;
constexpr int kScoreOrder = 70;
constexpr int kHandOrder = 60;
constexpr int kFrontOrder = 50;

constexpr float kMalletRadius = 0.55f;
constexpr float kHeadScale = 0.36f;
constexpr float kPuckRadius = 0.32f;
/// A mallet keeps a puck's radius from the walls.
constexpr float kWallMargin = kMalletRadius + kPuckRadius;
constexpr float kPuckBounce = 0.9f;
constexpr float kPuckDamping = 0.25f;
/// Thick, so that a puck that a mallet squeezes into a wall comes back out on the inside.
constexpr float kWallThickness = 3;
constexpr float kGoalDepth = 1.0f;
/// How far the puck must be in before the goal counts.
constexpr float kGoalLineDepth = 0.35f;
constexpr float kRailWidth = 0.3f;
constexpr float kInkWidth = 0.09f;
/// Where the mallets wait, as a share of the rink's half height.
constexpr float kMalletHome = 0.6f;
constexpr float kScoreSize = 0.45f;
/// Between the rink's end and the middle of a score.
constexpr float kRoomForScore = 0.75f;
constexpr float kScoreX = -2.65f;
constexpr float kBadgeX = -3.05f;
constexpr float kBadgeScale = 0.26f;
constexpr float kHandScale = 0.8f;

struct Contestant {
    Species species;
    Color skin;
};

constexpr Contestant kChild{Species::Rex, palette::mint};
constexpr std::array kEnemies{Contestant{Species::Trike, palette::sky}, Contestant{Species::Stego, palette::blush},
                              Contestant{Species::Crested, palette::orange},
                              Contestant{Species::Flier, palette::violet}};

struct DesignLook {
    Color rail;
    const char* ice;
};

constexpr std::array kLooks{DesignLook{palette::berry, "air_hockey/ice"},
                            DesignLook{palette::sky, "air_hockey/ice-mint"},
                            DesignLook{palette::orange, "air_hockey/ice-sun"}};

bool onEnd(Vec2 point, float halfHeight) {
    return std::abs(std::abs(point.y) - halfHeight) < 0.001f;
}

/// A solid wall along the outside of an edge, from `from` to `to`.
void addWall(Object& walls, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const Vec2 outward = glm::normalize(Vec2(along.y, -along.x));
    Object& wall = walls.addChild("Wall", (from + to) / 2.0f + outward * (kWallThickness / 2));
    wall.setAngle(angleOf(along));
    wall.add<BoxCollider>(Vec2(glm::length(along), kWallThickness)).friction = 0;
}

/// The walls round the outline, open at the goals, and a pocket behind each goal that holds its trigger.
void addWalls(Object& walls, const std::vector<Vec2>& outline, const RinkSize& size) {
    const float g = size.goalHalfWidth;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        if (!onEnd(from, size.halfHeight) || !onEnd(to, size.halfHeight)) {
            addWall(walls, from, to);
            continue;
        }
        const float side = from.x > to.x ? 1.0f : -1.0f;
        addWall(walls, from, {side * g, from.y});
        addWall(walls, {-side * g, to.y}, to);
    }
    for (const float end : {1.0f, -1.0f}) {
        const float mouth = end * size.halfHeight;
        const float back = mouth + end * kGoalDepth;
        addWall(walls, {-end * g, back}, {-end * g, mouth});
        addWall(walls, {end * g, mouth}, {end * g, back});
        addWall(walls, {end * g, back}, {-end * g, back});
        const float lineY = mouth + end * kGoalLineDepth;
        Object& post = walls.addChild(end > 0 ? "GoalPostEnemy" : "GoalPostPlayer", {0, (lineY + back) / 2});
        post.add<BoxCollider>(Vec2(2 * g, std::abs(back - lineY))).asTrigger();
    }
}

std::vector<Vec2> closed(std::vector<Vec2> points) {
    points.push_back(points.front());
    return points;
}

void addLine(Object& parent, std::vector<Vec2> points, float width, Color color, int order) {
    auto& line = parent.addChild("Line").add<Line>();
    line.points = std::move(points);
    line.width = width;
    line.color = color;
    line.order = order;
}

/// The ice, its markings, and the rail round it.
void drawRink(Object& ice, const std::vector<Vec2>& outline, const RinkSize& size, const DesignLook& look) {
    auto& surface = ice.add<Fan>(look.ice, kIceOrder);
    surface.ring = outline;
    addLine(ice, {{-size.halfWidth, 0}, {size.halfWidth, 0}}, 0.08f, look.rail.withAlpha(0.45f), kMarkingOrder);
    ice.addSprite("air_hockey/circle", {0, 0}, kMarkingOrder).setScale(size.scale);
    for (const float end : {1.0f, -1.0f}) {
        ice.addSprite("air_hockey/crease", {0, end * size.halfHeight}, kMarkingOrder)
            .setScale({size.scale, end * size.scale});
        ice.addSprite("air_hockey/goal", {0, end * size.halfHeight}, kGoalOrder)
            .setScale({size.scale, end * size.scale});
    }
    const float outside = kRailWidth / 2 + kInkWidth;
    std::vector<Vec2> rail;
    for (const Vec2 point : outline) rail.push_back(point * (1 + outside / glm::length(point)));
    addLine(ice, closed(rail), kRailWidth + 2 * kInkWidth, palette::ink, kWallOrder);
    addLine(ice, closed(rail), kRailWidth, look.rail, kWallOrder + 1);
    addLine(ice, closed(rail), kRailWidth / 3, kWhite.withAlpha(0.4f), kWallOrder + 2);
}

/// Four markers whose places give a Boundary.
void addMarkers(Object& parent, std::string name, const Boundary& area) {
    Object& holder = parent.addChild(std::move(name));
    holder.addChild("Up", {0, area.Up});
    holder.addChild("Down", {0, area.Down});
    holder.addChild("Left", {area.Left, 0});
    holder.addChild("Right", {area.Right, 0});
}

void addMarkerHolders(Object& markers, const RinkSize& size) {
    const float r = kMalletRadius * size.scale;
    const float left = -size.halfWidth + r;
    const float right = size.halfWidth - r;
    const float h = size.halfHeight;
    markers.addChild("GoalMouthPlayer", {0, -h});
    markers.addChild("GoalMouthEnemy", {0, h});
    addMarkers(markers, "PlayerBoundary", {.Up = -r, .Down = -h + r, .Left = left, .Right = right});
    addMarkers(markers, "EnemyBoundary", {.Up = h - r, .Down = r, .Left = left, .Right = right});
    addMarkers(markers, "PuckBoundary", {.Up = h, .Down = 0, .Left = -size.halfWidth, .Right = size.halfWidth});
}

Object& addRinkDesign(Object& root, Design design, std::string name) {
    Object& holder = root.addChild(std::move(name)).setActive(false);
    for (int i = 0; i < kVariantCount; ++i) {
        const RinkSize size = rinkSize(static_cast<Variant>(i));
        const std::vector<Vec2> outline = rinkOutline(design, size);
        Object& variant = holder.addChild(fmt::format("Variant{}", i)).setActive(false);
        drawRink(variant.addChild("Ice"), outline, size, kLooks[static_cast<int>(design)]);
        addWalls(variant.addChild("Walls"), outline, size);
        addMarkerHolders(variant.addChild("Markers"), size);
    }
    return holder;
}

Object& addMallet(Object& root, std::string name, const Contestant& who, Vec2 at, Ref<Dino>& face) {
    Object& mallet = root.addChild(std::move(name), at);
    mallet.add<Body>(BodyType::Kinematic);
    mallet.add<CircleCollider>(kMalletRadius).friction = 0;
    mallet.add<SortGroup>(kMalletOrder);
    mallet.addSprite("air_hockey/mallet").setSkin(who.skin);
    face = addDinoHead(mallet, {.species = who.species,
                                .view = View::Front,
                                .skin = who.skin,
                                .scale = kHeadScale,
                                .order = 1,
                                .shadow = false});
    return mallet;
}

Game6AirHockeyPuck& addPuck(Object& root) {
    Object& object = root.addChild("Puck", Game6AirHockeyPuck::kServeToPlayer).setActive(false);
    object.add<SortGroup>(kPuckOrder);
    auto& puck = object.add<Game6AirHockeyPuck>();
    puck.ballRadius = kPuckRadius;
    Object& ball = object.addChild("Ball");
    ball.addSprite("air_hockey/ball");
    constexpr std::array kSpots{Vec2{0, 0}, Vec2{0.2f, 0.1f}, Vec2{-0.18f, 0.14f}, Vec2{0.05f, -0.22f},
                                Vec2{-0.15f, -0.12f}};
    Object& spots = ball.addChild("Spots");
    for (const Vec2 at : kSpots) puck.spots.emplace_back(spots.addSprite("air_hockey/spot", at, 1).object());
    ball.addSprite("air_hockey/ball-shine", {0, 0}, 2);
    puck.sphere3D = ball;
    puck.particlesGoal = addDormantEffect(object, Effect::StarBurst, {.scale = 1.2f});
    puck.particlesAppear = addDormantEffect(object, Effect::Poof, {.scale = 0.6f});
    auto& trail = object.addChild("Trail").add<Trail>();
    trail.width = 1.6f * kPuckRadius;
    trail.seconds = 0.2f;
    trail.color = kWhite.withAlpha(0.6f);
    trail.order = -1;
    puck.trail = trail;

    auto& body = object.add<Body>();
    body.gravityScale = 0;
    body.linearDamping = kPuckDamping;
    body.fixedRotation = true;
    body.continuous = true;
    auto& collider = object.add<CircleCollider>(kPuckRadius);
    collider.bounciness = kPuckBounce;
    collider.friction = 0;
    return puck;
}

Text& addScore(Object& root, const Contestant& who, float y) {
    addDinoHead(root, {.species = who.species,
                       .view = View::Front,
                       .skin = who.skin,
                       .at = {kBadgeX, y},
                       .scale = kBadgeScale,
                       .order = kScoreOrder,
                       .shadow = false});
    Text& text = addLabel(root, "Score", "", {kScoreX, y}, kScoreSize);
    text.order = kScoreOrder;
    text.style.align = Align::Left;
    return text;
}

void buildScene(Object& root) {
    auto& game = addGame<Game6AirHockeyGameplay>(root, {.winPanel = WinPanel::Versus, .leftOut = {Note::Visit}});
    const Variant variant = variantFor(mainCamera().aspect());
    mainCamera().size = cameraSize(variant, game);
    const RinkSize size = rinkSize(variant);
    addPlace(root, Place::Meadow, {.horizon = size.halfHeight, .frontOrder = kFrontOrder, .props = false});

    game.holderNormal = addRinkDesign(root, Design::Normal, "RinkNormal");
    game.holderHex = addRinkDesign(root, Design::Hex, "RinkHex");
    game.holderTriangle = addRinkDesign(root, Design::Triangle, "RinkTriangle");

    const Contestant& enemy = rng::pick(kEnemies);
    const float home = kMalletHome * size.halfHeight;
    Ref<Dino> childFace, enemyFace;
    Object& player = addMallet(root, "Player", kChild, {0, -home}, childFace);
    game.player = player.add<Game6AirHockeyPlayerMovement>();
    game.player->rb = player.get<Body>();
    game.player->faceRenderer = childFace;
    game.player->wallMargin = kWallMargin * size.scale;

    Object& computer = addMallet(root, "Enemy", enemy, {0, home}, enemyFace);
    game.aiPlayer = computer.add<Game6AirHockeyAI>();
    game.aiPlayer->rb = computer.get<Body>();
    game.aiPlayer->faceRenderer = enemyFace;
    game.aiPlayer->wallMargin = kWallMargin * size.scale;

    game.ball = addPuck(root);
    game.ball->wallMargin = kWallMargin * size.scale;
    game.ball->gameplayManager = game;
    game.aiPlayer->Puck = game.ball->rb = game.ball->get<Body>();

    Object& sounds = root.addChild("Sounds");
    sounds.add<AudioSource>();
    sounds.add<Game6AirHockeyAudioManager>();

    const float scoreY = size.halfHeight + kRoomForScore;
    game.scoreTextEnemy = addScore(root, enemy, scoreY);
    game.scoreTextPlayer = addScore(root, kChild, -scoreY);
    game.Hand = addHintHand(root, {0, 0}, kHandScale, kHandOrder);
    game.Hand->setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("AirHockey", buildScene);
}

}  // namespace playnest::air_hockey
