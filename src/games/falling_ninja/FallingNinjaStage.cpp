/*
 * Turns a stage's text into objects, working from the ground up. Each line is one piece: boards,
 * sliders and ferries raise `top` by a storey, while stars, burrs and mud are placed relative to
 * the last board without raising it. The platforms are built at a small scale, with their effects
 * and spikes under a child that undoes it. The start comes last, above the highest board.
 */
#include "games/falling_ninja/FallingNinjaStage.h"

#include "games/falling_ninja/FallingNinjaPieces.h"
#include "kit/effects/Effects.h"
#include "kit/play/LevelText.h"

namespace playnest::falling_ninja {
namespace {

constexpr float kStorey = 2.6f;
/// A storey with a burr in it is this much higher.
constexpr float kBurrRoom = 0.8f;
constexpr float kBurrLook = 1.3f;
constexpr float kBoardDepth = 1.4f;
constexpr float kTravelWidth = 4.2f;
constexpr float kThickness = 0.4f;

/// At these two scales the width that a platform works out for its collider is exactly that of its picture.
constexpr float kPlatformScale = 0.25f;
// From `FallingNinjaPlatform::start()`: at `xScale` 0 the picture is 3 * 2 * 0.25 = 1.5 wide in
// the world, and the collider 1.5 + 3 + 1.5 = 6 before scaling, which is again 1.5. Changing one
// scale alone parts the two.
constexpr float kPictureScale = 1.5f / (1 - kPlatformScale);

constexpr int kRopeOrder = -5;
constexpr int kHazardOrder = 5;

Object& addSplinters(Object& parent, float width) {
    Object& effect = parent.addChild("explodeEffect").setActive(false);
    effect.add<Particles>(ParticleStyle{.sprites = {"falling_ninja/splinter"},
                                        .burst = 12,
                                        .area = {width, 0.2f},
                                        .direction = {20, 160},
                                        .speed = {1.5f, 4},
                                        .scale = {0.6f, 1.1f},
                                        .angle = {0, 360},
                                        .spin = {-400, 400},
                                        .gravity = {0, -14}},
                          kHazardOrder);
    return effect;
}

Object& addSpike(Object& parent, float x) {
    Object& spike = parent.addSprite("falling_ninja/spike", {x, 0}, kHazardOrder).setName("Spike");
    // Raised by half its height, so that it stands on the board's upper edge.
    spike.add<BoxCollider>(Vec2{0.36f, 0.4f}).asTrigger().at({0, 0.2f});
    spike.add<FallinNinjaEnemySpike>();
    spike.add<Animator>().addClip(
        Clip("Bristle", 0.8f).loop().squash("", {{0, {1, 1}}, {0.4f, {0.94f, 1.1f}}, {0.8f, {1, 1}}}));
    return spike;
}

void addPlatform(Object& stage, const LevelLine& piece, float y) {
    using StartSide = FallingNinjaPlatform::StartSide;
    // `listPlatforms` finds the platforms by this tag.
    Object& object = stage.addChild("Platform", {piece.number("x"), y}).setTag(kPlatformTag).setScale(kPlatformScale);
    auto& platform = object.add<FallingNinjaPlatform>();
    platform.xScale = static_cast<int>(piece.number("size"));
    platform.isMoving = piece.kind == "slider" || piece.kind == "ferry";
    platform.movingOnLanding = piece.kind == "ferry";
    platform.ignoreInHierarchy = piece.kind == "mud";
    platform.speed = piece.number("slowness");
    platform.MoveBounds = kTravelWidth;
    // Without a side the platform keeps `Center`; a word other than "left" means right.
    if (const std::string side = piece.word("from"); !side.empty()) {
        platform.startFrom = side == "left" ? StartSide::Left : StartSide::Right;
    }
    // In local units 0.4 becomes 1.6, and the shift of -0.8 puts the upper edge at `y`. The width
    // of 1 is replaced in `start()`.
    object.add<BoxCollider>(Vec2{1, kThickness / kPlatformScale}).at({0, -kThickness / kPlatformScale / 2});
    platform.graphics = object.addSprite("falling_ninja/" + piece.kind);
    // Boards are drawn deeper than they are solid, to be seen at once; they grow downwards from where one lands.
    platform.graphics->setScale({kPictureScale, kPictureScale * (piece.kind == "mud" ? 1 : kBoardDepth)});

    // 4 * 0.25 = 1, so whatever hangs here is measured in world units.
    Object& fittings = object.addChild("Fittings").setScale(1 / kPlatformScale);
    const float width = (platform.xScale + 3) * kPictureScale * kPlatformScale;
    platform.explodeEffect = addSplinters(fittings, width);
    platform.landingEffect = addDormantEffect(fittings, Effect::DustPuff, {.scale = 0.7f});
    if (const std::string side = piece.word("spike"); !side.empty()) {
        // Set 0.3 in from the end: on a board 1.5 wide it stands at 0.45 to one side.
        platform.Spike = addSpike(fittings, (side == "left" ? -1 : 1) * (width / 2 - 0.3f));
    }
    if (platform.ignoreInHierarchy) return;
    // A child of the stage, not of the platform, so that it stays still while the board slides
    // along it.
    platform.rope = stage.addSprite("falling_ninja/rope", {0, y - kThickness / 2}, kRopeOrder).setTiled({9, 0.125f});
}

void addBurr(Object& stage, const LevelLine& piece, float y) {
    Object& object = stage.addChild("Enemy", {piece.number("x"), y});
    object.add<CircleCollider>(0.27f).asTrigger();
    auto& enemy = object.add<FallingNinjaEnemy>();
    enemy.speed = piece.number("slowness");
    // A slowness of 0 means a burr that spins in place.
    enemy.isMoving = enemy.speed > 0;
    enemy.MoveBounds = kTravelWidth;
    // Drawn larger than it hurts, so that a child sees it at once and is not hit by what it cannot see.
    enemy.graphics = object.addSprite("falling_ninja/burr", {0, 0}, kHazardOrder);
    enemy.graphics->setScale(kBurrLook);
    // A sprite of its own, since the spin turns only `graphics` and the face should stay upright.
    object.addSprite("falling_ninja/burr-face", {0, 0}, kHazardOrder).setScale(kBurrLook);
}

void addStar(Object& stage, const LevelLine& piece, float y) {
    Object& object = stage.addChild("Star", {piece.number("x"), y});
    object.add<CircleCollider>(0.35f).asTrigger();
    auto& star = object.add<FallingNinjaStar>();
    star.graphics = object.addSprite("ui/star").setScale(0.6f);
    star.graphics->add<Animator>().addClip(Clip("Twinkle", 1.6f).loop().sway("", 12));
    // Hung on the star and not on `graphics`, which is hidden as soon as the burst starts.
    star.explodeEffect = addDormantEffect(object, Effect::StarBurst, {.scale = 0.7f});
}

}  // namespace

void buildStage(Object& stage, std::string_view text) {
    Object& ground = stage.addChild("GroundSensor");
    // Lowered by half its height, so that the ground's surface is at 0.
    ground.add<BoxCollider>(Vec2{30, 2}).at({0, -1});
    ground.add<FallingNijaEndPlatform>();

    // From the ground up: `top` is the middle of the upper edge of the last board.
    std::vector<std::string> lines = levelLines(text);
    // The text lists the highest piece first, so reversed it runs upwards.
    std::ranges::reverse(lines);
    Vec2 top{0};
    float storey = kStorey;
    for (const std::string& line : lines) {
        const LevelLine piece(line);
        if (piece.kind == "star") {
            addStar(stage, piece, top.y + kStorey - 0.85f);
        } else if (piece.kind == "burr") {
            // 2.3 above the last board. The next board then comes at 3.4 instead of 2.6, which
            // leaves 1.1 between it and the burr.
            addBurr(stage, piece, top.y + kStorey - 0.3f);
            storey = kStorey + kBurrRoom;
        } else if (piece.kind == "mud") {
            // Mud lies level with the last board and leaves `top` alone, so it needs an `x` clear
            // of that board.
            addPlatform(stage, piece, top.y);
        } else if (piece.kind == "board" || piece.kind == "slider" || piece.kind == "ferry") {
            // The exchange uses up a burr's extra room: boards at 2.6 and 5.2, then a burr, put
            // the next at 8.6 and the one after at 11.2.
            top = {piece.number("x"), top.y + std::exchange(storey, kStorey)};
            addPlatform(stage, piece, top.y);
        } else {
            logging::error("a stage has no such piece as \"{}\"", line);
        }
    }
    // `top` is now the highest board, and the feet start 0.8 above it, so the round opens with a
    // short drop.
    stage.addChild("PlayerPosition", top + Vec2(0, kFeetDrop + 0.8f));
}

}  // namespace playnest::falling_ninja
