#include "games/air_hockey/AirHockeyLook.h"
#include "games/air_hockey/Game6AirHockeyGameplay.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "kit/ui/Widgets.h"

namespace playnest::air_hockey {
namespace {

constexpr int kPuckOrder = 0;
constexpr int kMalletOrder = 10;
constexpr int kSparkOrder = 20;
constexpr int kFrontOrder = 50;
constexpr int kScoreOrder = 70;
constexpr int kFanOrder = 80;
constexpr int kHandOrder = 90;

constexpr float kMalletRadius = 0.55f;
constexpr float kHeadScale = 0.32f;
/// The head rides on the knob, a little above the mallet's middle, as if it stood up from the table.
constexpr Vec2 kHeadOffset{0, 0.05f};
constexpr float kPuckRadius = 0.32f;
/// The dome inside the rim, as a share of the puck: its spots roll over it.
constexpr float kDomeShare = 0.62f;
/// A mallet keeps a puck's radius from the walls.
constexpr float kWallMargin = kMalletRadius + kPuckRadius;
constexpr float kPuckBounce = 0.9f;
constexpr float kPuckDamping = 0.25f;
/// Thick, so that a puck that a mallet squeezes into a wall comes back out on the inside.
constexpr float kWallThickness = 3;
constexpr float kGoalDepth = 1.0f;
/// How far the puck must be in before the goal counts.
constexpr float kGoalLineDepth = 0.35f;
/// Where the mallets wait, as a share of the rink's half height.
constexpr float kMalletHome = 0.6f;
constexpr float kHandScale = 0.8f;

/// A score plaque, as drawn at scale 1: its half size, and where the face and the count sit on it.
constexpr Vec2 kPlaqueHalf{0.94f, 0.44f};
constexpr float kPlaqueScale = 1.1f;
constexpr Vec2 kPlaqueFace{-0.57f, -0.02f};
constexpr Vec2 kPlaqueCount{0.29f, -0.03f};
constexpr float kCountSize = 0.46f;
/// Between a plaque and the screen's side, the top bar, and the rink's end.
constexpr float kPlaqueMargin = 0.08f;

/// The floor of the clearing begins a little above the rink's top end, under the goal, and the trees rise from there.
constexpr float kHorizonAboveRink = 0.6f;
constexpr float kFarTreesAbove = 0.5f;
constexpr float kNearTreesAbove = 0.25f;
constexpr float kCornerLeavesScale = 0.8f;

constexpr float kFanScale = 0.45f;
/// The tallest fan, at scale 1: they are made smaller where the corner is short.
constexpr float kTallestFan = 3.4f;
/// The fans may stand in front of the frame, but not of the surface: their heads stop this far beyond its end.
constexpr float kFanClearance = 0.1f;
/// The fans stand this far above the foot of the screen.
constexpr float kFanFeet = 0.14f;

struct Contestant {
    Species species;
    Color skin;
    /// Its head, still, for its score plaque.
    const char* face = "";
};

constexpr Contestant kChild{Species::Rex, palette::mint, "air_hockey/face-rex"};
constexpr std::array kEnemies{Contestant{Species::Trike, palette::sky, "air_hockey/face-trike"},
                              Contestant{Species::Stego, palette::blush, "air_hockey/face-stego"},
                              Contestant{Species::Crested, palette::orange, "air_hockey/face-crested"},
                              Contestant{Species::Flier, palette::violet, "air_hockey/face-flier"}};
constexpr std::array kFans{Contestant{Species::Hatchling, palette::sun},
                           Contestant{Species::LongNeck, palette::violet}};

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
        drawTable(variant.addChild("Table"), design, outline, size);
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
                                .at = kHeadOffset,
                                .scale = kHeadScale,
                                .order = 1,
                                .shadow = false});
    return mallet;
}

Particles& addSparks(Object& root) {
    ParticleStyle style;
    style.sprites = {"fx/spark", "fx/twinkle"};
    style.colors = {palette::sun, palette::cream, kWhite};
    style.speed = {2.5f, 6};
    style.life = {0.18f, 0.4f};
    style.scale = {0.6f, 1.1f};
    style.endScale = 0.2f;
    style.alignToMotion = true;
    style.drag = 4;
    style.fadeOut = 0.5f;
    style.autoPlay = false;
    return root.addChild("Sparks").add<Particles>(style, kSparkOrder);
}

/// The puck: a spinning rim round a dome whose spots roll, inside an object that squashes on a hard hit.
Game6AirHockeyPuck& addPuck(Object& root) {
    Object& object = root.addChild("Puck", Game6AirHockeyPuck::kServeToPlayer).setActive(false);
    object.add<SortGroup>(kPuckOrder);
    auto& puck = object.add<Game6AirHockeyPuck>();
    puck.ballRadius = kPuckRadius;
    Object& ball = object.addChild("Ball");
    Object& squash = ball.addChild("Squash");
    Object& look = squash.addChild("Look");
    look.addSprite("air_hockey/puck-shadow", {0, 0}, -1);
    Object& rim = look.addChild("Rim");
    rim.addSprite("air_hockey/puck-rim");
    look.addSprite("air_hockey/ball", {0, 0}, 1);
    constexpr std::array kSpots{Vec2{0, 0}, Vec2{0.2f, 0.1f}, Vec2{-0.18f, 0.14f}, Vec2{0.05f, -0.22f},
                                Vec2{-0.15f, -0.12f}};
    Object& spots = look.addChild("Spots").setScale(kDomeShare);
    for (const Vec2 at : kSpots) puck.spots.emplace_back(spots.addSprite("air_hockey/spot", at, 2).object());
    look.addSprite("air_hockey/ball-shine", {0, 0}, 3);
    puck.sphere3D = ball;
    puck.squash = squash;
    puck.unturned = look;
    puck.rim = rim;
    puck.particlesGoal = addDormantEffect(object, Effect::StarBurst, {.scale = 1.2f});
    puck.particlesAppear = addDormantEffect(object, Effect::Poof, {.scale = 0.6f});
    puck.sparks = addSparks(root);
    auto& trail = object.addChild("Trail").add<Trail>();
    trail.width = 1.7f * kPuckRadius;
    trail.seconds = 0.22f;
    trail.color = palette::berry.withAlpha(0.3f);
    trail.order = -2;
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

/// Half the view's width and height, and how far down the top bar reaches over the plaque's columns, in units.
struct Room {
    Vec2 half;
    float barOverLeft;
};

Room roomOf(const GameFrame& frame) {
    const float unitsPerPixel = 2 * mainCamera().size / screen::height();
    const float plaqueColumns = 2 * kPlaqueHalf.x * kPlaqueScale / unitsPerPixel;
    return {.half = {mainCamera().size * mainCamera().aspect(), mainCamera().size},
            .barOverLeft = frame.topBarReach(0, plaqueColumns) * unitsPerPixel};
}

/// A plaque with a side's face and its count, in the corner beside a goal: the top one below the top bar, and both
/// clear of the surface, shrunk if the corner is short.
Text& addScore(Object& root, const Contestant& who, float end, const Room& view, const RinkSize& size) {
    const float top = view.half.y - view.barOverLeft - kPlaqueMargin;
    const float scale = std::min(kPlaqueScale, (top - size.halfHeight) / (2 * kPlaqueHalf.y));
    const Vec2 at{-view.half.x + kPlaqueMargin + kPlaqueHalf.x * scale, end * (top - kPlaqueHalf.y * scale)};
    Object& plaque = root.addChild(end > 0 ? "EnemyScore" : "PlayerScore", at).setScale(scale);
    plaque.add<SortGroup>(kScoreOrder);
    plaque.addSprite("air_hockey/plaque").setSkin(who.skin);
    plaque.addSprite(who.face, kPlaqueFace, 1).setSkin(who.skin);
    Text& text = addLabel(plaque, "Score", "", kPlaqueCount, kCountSize, palette::ink);
    text.order = 2;
    return text;
}

/// The child's fans, in the corner beside its goal, on the floor in front of the table.
void addFans(Object& root, const Room& view, const RinkSize& size) {
    const float left = kGoalFrameHalfWidth * size.scale;
    const float right = view.half.x;
    const float room = view.half.y - kFanFeet - size.halfHeight - kFanClearance;
    const float scale = std::min(kFanScale, room / kTallestFan);
    Object& stand = root.addChild("Fans");
    auto& fans = stand.add<AirHockeyFans>();
    for (std::size_t i = 0; i < kFans.size(); ++i) {
        const float x = blend(left, right, (i + 0.7f) / (kFans.size() + 0.4f));
        Dino& fan = addDino(stand, {.species = kFans[i].species,
                                    .view = View::Front,
                                    .skin = kFans[i].skin,
                                    .at = {x, -view.half.y + kFanFeet},
                                    .scale = scale,
                                    .order = kFanOrder,
                                    .facingLeft = i == 0});
        fans.fans.emplace_back(fan);
    }
    fans.cheer = addDormantEffect(stand, Effect::Confetti,
                                  {.at = {(left + right) / 2, -view.half.y + kFanFeet + 0.8f}, .scale = 0.6f});
}

/// A clearing in the jungle where the table stands: the trees far behind its top end, the floor all round it, and
/// leaves in front at the bottom corners. Nothing behind the table moves, so the window keeps it as one still picture
/// under the play.
void addClearing(Object& root, float horizon) {
    Object& clearing = root.addChild("Clearing");
    addSky(clearing, Sky::Jungle);
    addBand(clearing, "scenery/jungle-far", horizon + kFarTreesAbove, {.order = kFarOrder});
    addBand(clearing, "scenery/jungle-near", horizon + kNearTreesAbove, {.order = kFarOrder + 30});
    addBand(clearing, "scenery/jungle-floor", horizon, {.order = kGroundOrder, .fill = "scenery/jungle-fill"});
    addCornerPlants(clearing, kFrontOrder, "scenery/corner-leaves", kCornerLeavesScale);
}

void buildScene(Object& root) {
    auto& game = addGame<Game6AirHockeyGameplay>(root, {.winPanel = WinPanel::Versus, .leftOut = {Note::Visit}});
    const Variant variant = variantFor(mainCamera().aspect());
    mainCamera().size = cameraSize(variant, game);
    const RinkSize size = rinkSize(variant);
    addClearing(root, size.halfHeight + kHorizonAboveRink);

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

    const Room view = roomOf(game);
    game.scoreTextEnemy = addScore(root, enemy, 1, view, size);
    game.scoreTextPlayer = addScore(root, kChild, -1, view, size);
    addFans(root, view, size);
    game.Hand = addHintHand(root, {0, 0}, kHandScale, kHandOrder);
    game.Hand->setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("AirHockey", buildScene);
}

}  // namespace playnest::air_hockey
