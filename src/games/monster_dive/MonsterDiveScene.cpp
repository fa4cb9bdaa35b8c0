/*
 * Builds the whole scene in code and registers it under a name. buildScene sets the camera, then
 * adds the game, the dinosaur, the monster, the walls and the hand, and gives the game references
 * to them. The bubble patterns are kept as templates over lists of points, and their bubbles do
 * not exist until the game instantiates one. Object names, the bubble tag and the clip names must
 * match the strings in the components, since collisions, searches and triggers go by them.
 */
#include <numbers>

#include "games/monster_dive/MonsterDiveGame.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"

namespace playnest::monster_dive {
namespace {

constexpr float kCameraSize = 5;

constexpr int kFrontOrder = -20;
constexpr int kMonsterOrder = 10;
constexpr int kBubbleOrder = 20;
constexpr int kDinoOrder = 30;

constexpr Vec2 kPlayerStart{0, 2.4f};
constexpr float kDinoScale = 0.42f;
constexpr float kDinoReach = 0.55f;
constexpr Vec2 kMonsterHome{0, -0.7f};
/// In the monster's own space, which is scaled down to about a third.
constexpr float kMonsterReach = 1.5f;
constexpr float kBubbleReach = 0.42f;
constexpr float kWallThickness = 1;

/// Every pattern keeps within this of the middle, so that the narrowest phone shows it whole, and below the band
/// that presses cannot reach.
constexpr float kWidest = 1.7f;
constexpr float kLowest = -3.6f;
constexpr float kHighest = 2.4f;

constexpr std::array kFloaters{"monster_dive/float-berry", "monster_dive/float-sun", "monster_dive/float-mint"};
constexpr std::array kStars{"monster_dive/star-gold", "monster_dive/star-pink", "monster_dive/star-sky"};
constexpr std::array kFaces{"monster_dive/face-cross", "monster_dive/face-silly", "monster_dive/face-wink",
                            "monster_dive/face-grin"};

/// @name Bubbles
void buildStar(Object& object) {
    auto& star = object.add<MonsterDiveStar>();
    // Shows the first star until start picks one of Sprites, one order above the bubble around it.
    star.graphics = object.addSprite(kStars[0], {0, 0}, kBubbleOrder + 1);
    star.Sprites = {kStars.begin(), kStars.end()};
    star.explodeEffect = addDormantEffect(object, Effect::StarBurst, {.scale = 0.5f});
}

void buildBubble(Object& object) {
    object.setTag("MonsterDiveBubble");
    object.add<CircleCollider>(kBubbleReach).asTrigger();
    auto& bubble = object.add<MonsterDiveBubble>();
    bubble.graphics = object.addSprite("monster_dive/bubble", {0, 0}, kBubbleOrder);
    bubble.audioSource = object.add<AudioSource>();
    bubble.StarTemplate = {"Star", buildStar};
}

Template groupOf(std::string name, std::vector<Vec2> points) {
    // The points are captured by value because the template outlives this call; a reference would
    // dangle by the time a group is built.
    return {std::move(name), [points](Object& object) {
                object.add<MonsterDiveBubbleGroup>();
                for (const Vec2 point : points) instantiate({"Bubble", buildBubble}, object, point);
            }};
}

std::vector<Vec2> ring(int count) {
    const Vec2 middle{0, (kLowest + kHighest) / 2};
    const float radius = std::min(kWidest, (kHighest - kLowest) / 2);
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // Divided by count and not count - 1, so that the last point does not fall on the first.
        // With twelve, point 0 is at the top, (0, 1.1), and point 3 at the right, (1.7, -0.6).
        const float turn = 2 * std::numbers::pi_v<float> * i / count;
        points.push_back(middle + radius * Vec2{std::sin(turn), std::cos(turn)});
    }
    return points;
}

std::vector<Vec2> columns(int perColumn) {
    std::vector<Vec2> points;
    for (int i = 0; i < perColumn; ++i) {
        // Needs at least two per column, as one would divide by zero. Six gives heights from -3.6
        // to 2.4 in steps of 1.2, twelve bubbles in all.
        const float y = blend(kLowest, kHighest, 1.0f * i / (perColumn - 1));
        points.push_back({-kWidest * 0.75f, y});
        points.push_back({kWidest * 0.75f, y});
    }
    return points;
}

std::vector<Vec2> wave(int count) {
    std::vector<Vec2> points;
    const float middle = (kLowest + kHighest) / 2;
    for (int i = 0; i < count; ++i) {
        // One full sine across the width around a middle of -0.6, so heights stay between -2.8 and
        // 1.6. The count must be at least two here as well.
        const float share = 1.0f * i / (count - 1);
        points.push_back(
            {blend(-kWidest, kWidest, share), middle + 2.2f * std::sin(share * 2 * std::numbers::pi_v<float>)});
    }
    return points;
}

std::vector<Vec2> rows() {
    std::vector<Vec2> points;
    for (const float y : {kHighest, (kLowest + kHighest) / 2, kLowest}) {
        for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) points.push_back({x, y});
    }
    return points;
}

std::vector<Vec2> zigzag(int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // Runs from the top down, left on even points and right on odd ones. Ten points make nine
        // steps of about 0.67.
        points.push_back({i % 2 ? kWidest * 0.8f : -kWidest * 0.8f, blend(kHighest, kLowest, 1.0f * i / (count - 1))});
    }
    return points;
}

std::vector<Template> bubbleGroups() {
    return {groupOf("Ring", ring(12)), groupOf("Columns", columns(6)), groupOf("Wave", wave(12)),
            groupOf("Rows", rows()), groupOf("Zigzag", zigzag(10))};
}

/// @name The swimmers
MonsterDivePlayer& addPlayer(Object& root) {
    Object& object = root.addChild("Player", kPlayerStart);
    auto& player = object.add<MonsterDivePlayer>();
    player.rigidBody = object.add<Body>(BodyType::Kinematic);
    object.add<CircleCollider>(kDinoReach).asTrigger();
    player.audioSource = object.add<AudioSource>();

    // The idle float moves this child, so that it does not fight the tweens that move the player's
    // own object.
    Object& bob = object.addChild("Bob");
    bob.add<Animator>().addClip(Clip("Float", 1.8f).loop().bob("", {0, 0.08f}).sway("", 3));
    Dino& dino = addDino(bob, {.species = Species::Hatchling,
                               .view = View::Front,
                               .skin = palette::sky,
                               .at = {0, -0.55f},
                               .scale = kDinoScale,
                               .order = kDinoOrder,
                               .shadow = false});
    player.Floater = dino.hang(DinoSocket::Belly, kFloaters[0], {0, -0.05f}, 1);
    player.Floaters = {kFloaters.begin(), kFloaters.end()};
    // Lasts as long as the cool-down in HitCollDown, so the dizzy spell ends when the dinosaur can
    // be hit again. The two falls turn one and a half times, in opposite directions, over the same
    // 1.5 s as the slide in hitBy.
    dino.addClip(Clip("Disy", MonsterDivePlayer::kCoolDownSeconds).sway("Head", 12, 2).sway("Figure", 8, 2),
                 DinoFace::Dizzy)
        .addClip(Clip("DieLeft", 1.5f).rotate("Figure", {{0, 0}, {1.5f, 540}}), DinoFace::Ouch)
        .addClip(Clip("DieRight", 1.5f).rotate("Figure", {{0, 0}, {1.5f, -540}}), DinoFace::Ouch)
        .on("PlayerWon", DinoClip::Dance);
    player.dino = dino;
    player.animator = dino.animator();
    player.swimSnd = {"monster_dive/swim-1", "monster_dive/swim-2"};
    player.ExplosionEffect = {"Explosion", [](Object& effect) {
                                  addEffect(effect, Effect::StunStars, {.scale = 0.8f});
                                  addEffect(effect, Effect::Poof, {.scale = 0.6f});
                                  effect.destroy(MonsterDivePlayer::kCoolDownSeconds);
                              }};
    return player;
}

MonsterDiveEnemy& addMonster(Object& root) {
    Object& object = root.addChild("Enemy", kMonsterHome).setScale(MonsterDiveEnemy::kBaseScale);
    // The reach follows the object's scale: 1.5 * 0.35 = 0.525 at the start, then between 0.42 and
    // 0.63 as doMoveEvemy changes the size.
    object.add<CircleCollider>(kMonsterReach).asTrigger();
    object.add<SortGroup>(kMonsterOrder);
    auto& monster = object.add<MonsterDiveEnemy>();
    monster.audioSource = object.add<AudioSource>();
    Object& figure = object.addChild("Figure");
    for (int i = 0; i < 5; ++i) {
        // Five arms, from -1.2 to 1.2. The mirroring sits on the arm, apart from the tentacle
        // sprite that the wriggle clip sways by name.
        const float x = -1.2f + 0.6f * i;
        figure.addChild(fmt::format("Arm{}", i), {x, -1})
            .setScale({i % 2 ? -1.0f : 1.0f, 1})
            .addSprite("monster_dive/tentacle")
            .setName(fmt::format("Tentacle{}", i));
    }
    figure.addSprite("monster_dive/monster");
    // Not face 0, which changeFace leaves out until the monster stomps off.
    monster.Face = figure.addSprite(kFaces[1], {0, 0.1f});
    monster.PossibleFaces = {kFaces.begin(), kFaces.end()};
    monster.enemySounds = {"monster_dive/monster-1", "monster_dive/monster-2"};
    Clip wriggle = Clip("Wriggle", 1.4f).loop().bob("Figure", {0, 0.12f});
    for (int i = 0; i < 5; ++i) wriggle.sway(fmt::format("Tentacle{}", i), 14, 1, 0.2f * i);
    object.add<Animator>().addClip(wriggle);
    return monster;
}

/// @name The water's edges
Object& addWall(Object& root, std::string name, Vec2 at, Vec2 size) {
    Object& wall = root.addChild(std::move(name), at);
    wall.add<BoxCollider>(size);
    wall.addSprite("ui/white").setSize(size);
    return wall;
}

void buildScene(Object& root) {
    Camera& camera = mainCamera();
    // Set before the walls are measured, since their sizes and the top wall's place come from
    // camera.size.
    camera.size = screen::isSquarer() ? MonsterDiveCamera::kSquarerSize : kCameraSize;
    camera.add<MonsterDiveCamera>();
    addPlace(root, Place::Seabed, {.frontOrder = kFrontOrder});

    // The two lives here must agree with the player's LivesCount, which update compares with the
    // heart row.
    auto& game = addGame<MonsterDiveGame>(
        root, {.winPanel = WinPanel::Timed, .failPanel = true, .progressBar = true, .lives = 2});
    game.Player = addPlayer(root);
    game.Enemy = addMonster(root);
    game.BubbleGroups = bubbleGroups();
    const float wide = 2 * camera.size / screen::shape() + 2 * kWallThickness;
    const float high = 2 * camera.size + 2 * kWallThickness;
    // The side and bottom walls begin in the middle and are put in place by fitWalls. The top wall
    // is not moved there, so it gets its height here: 5 + 0.5 = 5.5 for a camera size of 5.
    game.LeftWall = addWall(root, "LeftWall", {0, 0}, {kWallThickness, high});
    game.RightWall = addWall(root, "RightWall", {0, 0}, {kWallThickness, high});
    game.TopWall = addWall(root, "TopWall", {0, camera.size + kWallThickness / 2}, {wide, kWallThickness});
    game.BottomWall = addWall(root, "BottomWall", {0, 0}, {wide, kWallThickness});
    game.Hand = addHintHand(root);
    game.Hand->setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("MonsterDive", buildScene);
}

}  // namespace playnest::monster_dive
