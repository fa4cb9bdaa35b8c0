/*
 * Turns the text of a level into a stage, one character to a cell. What the dinosaur stands on and
 * what is drawn are made apart: colliders come from whole runs of solid cells, pictures from
 * single cells. Most pieces hang from a holder placed at the foot of their cell, which carries the
 * piece's component, while a child carries the picture and often the trigger. Clips reach those
 * children by name, so a renamed child needs its clips changed too.
 */
#include "games/block_jump/BlockJumpLevel.h"

#include "games/block_jump/BlockJumpPieces.h"
#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"
#include "kit/play/LevelText.h"
#include "kit/scenery/Scenery.h"

namespace playnest::block_jump {
namespace {

constexpr int kVineOrder = -5;
constexpr int kBlockOrder = 0;
constexpr int kGrassOrder = 2;
constexpr int kSignOrder = 3;
constexpr int kPropOrder = 10;
constexpr int kWallOrder = 20;
constexpr int kEnemyOrder = 30;

constexpr float kHalfBlock = kBlockSize / 2;
constexpr float kWallWidth = 0.9f;
/// Higher than any jump.
constexpr float kWallHeight = 400;
constexpr float kStartHeight = 0.37f;
/// Narrow, so that the dinosaur is well on the block when it acts.
constexpr Vec2 kSignReach{0.06f, 0.2f};
/// Smaller than the pictures: a near miss is a miss.
/// The sheet draws the hazards this much larger than the tutorial does, to be seen at once; parts fixed to them are
/// placed by it.
constexpr float kHazardArt = 1.35f;
/// The bat less, as it flies high over some floors, close under the top bar.
constexpr float kBatArt = 1.2f;
constexpr Vec2 kHazardSize{0.26f, 0.42f};
constexpr float kFlierRadius = 0.2f;
constexpr float kFlightHeight = 0.48f;
// Written for a canon that points right. The height also serves as that of the barrel, so the
// smoke stays level with it.
constexpr Vec2 kMuzzle{0.55f, 0.42f};
constexpr Vec2 kEndReach{1.5f, 2.4f};

constexpr std::array kStoneColors{Color::hex(0xffb45e), Color::hex(0xffd07a), Color::hex(0xff9c5a),
                                  Color::hex(0xffc26b), Color::hex(0xf9a870)};
constexpr std::array kStones{"block_jump/block",      "block_jump/block-spiral", "block_jump/block", "block_jump/block",
                             "block_jump/block-foot", "block_jump/block-crack",  "block_jump/block"};

/// Rows count upwards from the floor, which is row 0.
class Grid : public TextGrid {
public:
    explicit Grid(std::string_view text) : TextGrid(levelLines(text), '.') {}

    // Sign blocks count as solid too: they join the platform runs, and the block under one grows
    // no turf.
    bool solid(int column, int row) const {
        return std::string_view("#<>=").find(at(column, row)) != std::string::npos;
    }
    /// The middle of a cell's lower edge.
    static Vec2 foot(int column, int row) { return Vec2(column + 0.5f, row - 1) * kBlockSize; }
};

Object& addHiddenEffect(Object& parent, Effect effect, float height = 0) {
    return addDormantEffect(parent, effect, {.at = {0, height}, .scale = 0.8f});
}

// Blocks

void addPlatform(Object& stage, const Rect& area) {
    // The camera looks for this tag to find the highest floor, and expects the position to be the
    // middle of the collider. Without friction, a body pressed against the side of a block is not
    // held there.
    stage.addChild("Platform", area.centre()).setTag("BlockPlatform").add<BoxCollider>(area.size()).friction = 0;
}

/// One collider for each run of blocks, since feet catch on seams.
void addPlatforms(Object& stage, const Grid& grid) {
    // The ground is a single slab with its surface at height 0, reaching out under both side
    // walls. It covers row 0, so the loop below starts at row 1.
    addPlatform(stage, {{-kWallWidth, kStageBottom}, {grid.columns() * kBlockSize + kWallWidth, 0}});
    for (int row = 1; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            const int first = column;
            while (grid.solid(column, row)) ++column;
            // With columns 2 to 4 solid in row 1, first is 2 and column has stopped at 5, which
            // gives a box from (2, 0) to (5, 1) in blocks. A run at the right edge makes the loop
            // ask for the column after the last, so that cell must not read as solid.
            if (column > first) addPlatform(stage, {Vec2(first, row - 1) * kBlockSize, Vec2(column, row) * kBlockSize});
        }
    }
}

// Only draws the block; its collider comes from addPlatforms. The look depends on nothing but the
// cell, so a level looks the same each time it is built.
void addStone(Object& stage, const Grid& grid, int column, int row) {
    const Vec2 middle = Grid::foot(column, row) + Vec2(0, kHalfBlock);
    // Column 2 in row 1 gives 6 + 11 = 17, so picture 17 % 7 = 3 and colour 17 % 5 = 2. With 7
    // pictures and 5 colours, the pairing repeats only after 35 steps.
    const int variety = column * 3 + row * 11;
    stage.addSprite(kStones[variety % kStones.size()], middle, kBlockOrder)
        .setSkin(kStoneColors[variety % kStoneColors.size()]);
    // The turf shares the block's middle, so it needs an order of its own to be kept apart from
    // the block.
    if (!grid.solid(column, row + 1)) stage.addSprite("block_jump/turf", middle, kGrassOrder).flipX = column % 2;
    // Creepers hang from blocks with nothing solid beneath, and only from some: column 3 in row 5
    // gives 9 + 55 = 64, a multiple of 4, so it may have one.
    if (row > 0 && !grid.solid(column, row - 1) && variety % 4 == 0) {
        addPlant(stage, "block_jump/creeper", Grid::foot(column, row), column % 3 ? 0.8f : -1.1f, kVineOrder);
    }
}

void addSignBlock(Object& stage, Vec2 foot, std::string tag, Color color, std::string_view sign, float facing = 1) {
    Sprite& block = stage.addSprite("block_jump/block", foot + Vec2(0, kHalfBlock), kSignOrder).setSkin(color);
    // The trigger is centred on the block's top face, so half of its 0.2 height stands above the
    // surface, where the feet of a walker pass.
    block.setTag(std::move(tag)).add<BoxCollider>(kSignReach).asTrigger().at({0, kHalfBlock});
    block.addSprite(sign, {0, 0}, kSignOrder).setName("Sign").setScale({facing, 1});
    block.add<Animator>().addClip(Clip("Beckon", 0.8f).loop().scale("Sign", {{0, 1}, {0.4f, 1.14f}, {0.8f, 1}}));
}

/// The wall's own position is at its outer face.
Object& addStageWall(Object& stage, std::string name, float innerFace, float outwards) {
    // For the left wall the inner face is 0 and outwards is -1: the wall sits at -0.9, and its
    // collider, moved back by 0.45, fills -0.9 to 0. The camera takes its limits from this outer
    // position.
    Object& wall = stage.addChild(std::move(name), {innerFace + outwards * kWallWidth, 0});
    wall.add<BoxCollider>(Vec2(kWallWidth, kWallHeight)).asTrigger().at({-outwards * kWallWidth / 2, 0});
    addWall(stage, "block_jump/totem", wall.x(), {.order = kWallOrder});
    return wall;
}

// Hazards

Object& addStandingHazard(Object& holder, std::string name, std::string_view sprite) {
    Object& graphics = holder.addSprite(sprite, {0, 0}, kEnemyOrder).setName(std::move(name));
    // Raised by half its height, so that the trigger stands on the floor as the picture does.
    graphics.add<BoxCollider>(kHazardSize).asTrigger().at({0, kHazardSize.y / 2});
    graphics.add<Animator>().addClip(
        Clip("Breathe", 1.2f).loop().squash("", {{0, {1, 1}}, {0.6f, {1.05f, 0.94f}}, {1.2f, {1, 1}}}));
    return graphics;
}

void addSpikes(Object& holder) {
    auto& spikes = holder.add<BlockJumpSpikes>();
    spikes.Graphics = addStandingHazard(holder, "Spikes", "block_jump/spikes");
    // Hung from the holder and not from Graphics, so the burst does not depend on the picture
    // staying active.
    spikes.HitFx = addHiddenEffect(holder, Effect::StarBurst, kHalfBlock);
}

// Returns the picture so that a caller can fix more parts to it, as addSnappingPlant does with the
// head.
Object& addPricklyPlant(Object& holder, std::string name, std::string_view sprite) {
    auto& plant = holder.add<BlockJumpPlant>();
    plant.Graphics = addStandingHazard(holder, std::move(name), sprite);
    plant.ExplodeFx = addHiddenEffect(holder, Effect::Poof, kHalfBlock);
    return *plant.Graphics;
}

void addSnappingPlant(Object& holder) {
    Object& plant = addPricklyPlant(holder, "Plant", "block_jump/plant");
    plant.addSprite("block_jump/plant-head", px(30, -92) * kHazardArt, kEnemyOrder).setName("Head");
    // The head draws back over 0.7 seconds, snaps shut in 0.1 and rests until the second is over.
    plant.add<Animator>().addClip(Clip("Snap", 1).loop().rotate("Head", {{0, 0}, {0.7f, -34}, {0.8f, 0}}));
}

void buildBall(Object& ball) {
    ball.add<Sprite>("block_jump/ball");
    ball.add<CircleCollider>(kFlierRadius).asTrigger();
    ball.add<Animator>().addClip(Clip("Wobble", 0.5f).loop().sway("", 12));
    ball.add<BlockJumpCanonBall>().ExplosionFX = addHiddenEffect(ball, Effect::StarBurst);
}

void addCanon(Object& holder, float facing) {
    constexpr float kShot = BlockJumpCanon::kFuseSeconds;
    // Mirrors the whole holder, so barrel, wheel and smoke turn together and their offsets need no
    // sign of their own.
    auto& canon = holder.setScale({facing, 1}).add<BlockJumpCanon>();
    // Stores only the recipe for a ball; buildBall is not run here.
    canon.CanonBullet = {"CanonBullet", buildBall};
    canon.audioSource = holder.add<AudioSource>();
    canon.CanonGraphics = holder.addSprite("block_jump/canon", {0, kMuzzle.y}, kPropOrder).object();
    holder.addSprite("block_jump/canon-wheel", {0, 0}, kPropOrder);
    // The barrel is shortest 0.05 seconds before the shot, longest at the shot, then recoils by
    // 0.15 and is back half a second after it. The keys follow kFuseSeconds, but the reload must
    // last at least that half second for the recoil to fit in the clip.
    canon.CanonGraphics->add<Animator>()
        .addClip(Clip("Rest", 1))
        .addClip(
            Clip("Fire", kShot + BlockJumpCanon::kReloadSeconds)
                .squash("",
                        {{0, {1, 1}}, {kShot - 0.05f, {0.8f, 1.3f}}, {kShot, {1.2f, 0.85f}}, {kShot + 0.4f, {1, 1}}})
                .moveX("", {{kShot, 0}, {kShot + 0.1f, -0.15f}, {kShot + 0.5f, 0}}));
    canon.CanonFireFX = addDormantEffect(holder, Effect::Poof, {.at = kMuzzle, .scale = 0.5f});
}

// Roamers

template <class Kind>
Kind& addRoamer(Object& holder, float way, float height) {
    // The holder marks the left end of the way and the right border lies `way` further on.
    // Graphics is a separate child, so it can move between the borders without carrying them
    // along. Kind must offer these three members.
    auto& roamer = holder.add<Kind>();
    roamer.LeftBorder = holder.addChild("LeftBorder");
    roamer.RightBorder = holder.addChild("RightBorder", {way, 0});
    roamer.Graphics = holder.addChild("Graphics", {0, height});
    return roamer;
}

void addBat(Object& holder, float way) {
    auto& bat = addRoamer<BlockJumpBat>(holder, way, kFlightHeight);
    bat.Graphics->setName("Bat").add<CircleCollider>(kFlierRadius).asTrigger();
    // The body bobs on this inner child, which leaves the position of Graphics, and the trigger on
    // it, untouched by the clip.
    Object& figure = bat.Graphics->addChild("Figure");
    figure.addSprite("block_jump/bat-wing", px(34, 0) * kBatArt, kEnemyOrder).setName("Right");
    // The left wing is the right one under a mirrored parent, so the same sway in the clip moves
    // both wings symmetrically.
    figure.addChild("Mirror")
        .setScale({-1, 1})
        .addSprite("block_jump/bat-wing", px(34, 0) * kBatArt, kEnemyOrder)
        .setName("Left");
    figure.addSprite("block_jump/bat", {0, 0}, kEnemyOrder);
    bat.Graphics->add<Animator>().addClip(
        Clip("Flap", 0.45f).loop().sway("Left", 28).sway("Right", 28).bob("Figure", {0, -0.04f}));
    bat.ExplodeFx = addHiddenEffect(holder, Effect::Poof, kFlightHeight);
}

void addGhost(Object& holder, float way) {
    auto& ghost = addRoamer<BlockJumpGhost>(holder, way, kFlightHeight);
    Object& body = ghost.Graphics->addSprite("block_jump/ghost", {0, 0}, kEnemyOrder).setName("GhostBody");
    // Unlike the bat's, this trigger sits on the part that bobs, so it floats along with the
    // picture.
    body.add<CircleCollider>(kFlierRadius).asTrigger();
    body.add<Animator>().addClip(Clip("Float", 1.6f).loop().bob("", {0, 0.05f}).sway("", 6, 1, 0.25f));
    ghost.HitFX = addHiddenEffect(holder, Effect::StarBurst, kFlightHeight);
    ghost.SmokeFX = addHiddenEffect(holder, Effect::Poof, kFlightHeight);
}

// Harmless things

/// Something that wobbles when the dinosaur brushes past.
void addTicklish(Object& parent, std::string name, std::string_view sprite, const Clip& rest) {
    Object& thing = parent.addSprite(sprite, {0, 0}, kPropOrder).setName(std::move(name));
    thing.add<BoxCollider>(Vec2(kHalfBlock)).asTrigger().at({0, kHalfBlock / 2});
    // The wobble hands back to the resting clip by its name, so each thing returns to its own idle
    // movement.
    thing.add<Animator>().addClip(rest).addClip(
        Clip("Touch", 0.6f)
            .squash("", {{0, {1, 1}}, {0.12f, {1.2f, 0.7f}}, {0.35f, {0.9f, 1.2f}}, {0.6f, {1, 1}}})
            .then(rest.name()));
}

void addSnail(Object& holder, float way) {
    // The body hangs from the roamer's Graphics, not from the holder, so that it goes wherever
    // Graphics goes. Height 0 keeps it on the floor.
    addTicklish(*addRoamer<BlockJumpSnail>(holder, way, 0).Graphics, "SnailBody", "block_jump/snail",
                Clip("Creep", 1).loop().squash("", {{0, {1, 1}}, {0.5f, {1.1f, 0.94f}}, {1, {1, 1}}}));
}

void addSpeedIcon(Object& holder) {
    Object& icon = holder.addSprite("block_jump/speed", {0, kFlightHeight}, kEnemyOrder).setName("SpeedIcon");
    // A radius of half a block makes the trigger as wide as the cell.
    icon.add<CircleCollider>(kHalfBlock).asTrigger();
    icon.add<Animator>().addClip(Clip("Hover", 1.2f).loop().bob("", {0, 0.06f}).sway("", 8, 1, 0.25f));
    icon.add<BlockJumpSpeedUpIcon>().CollectFX = addHiddenEffect(icon, Effect::StarBurst);
}

/// The friend stands under a gate, and looks towards the middle of the level.
void addEnd(Object& holder, float facing) {
    auto& end = holder.setName("GameEnd").add<BlockJumpGameEnd>();
    // Reaches 0.75 to either side of the gate, so the meeting place, 0.7 from the middle, lies
    // just inside it.
    holder.add<BoxCollider>(kEndReach).asTrigger().at({0, kEndReach.y / 2});
    holder.addSprite("block_jump/gate", {0, 0}, kVineOrder);
    addEffect(holder, Effect::Sparkle, {.at = {0, 2.7f}, .loop = true});
    Dino& dino = addDino(holder, {.species = Species::Crested,
                                  .skin = palette::violet,
                                  .at = {-0.55f * facing, 0},
                                  .scale = 0.5f,
                                  .order = kPropOrder,
                                  .facingLeft = facing < 0,
                                  .name = "Friend"});
    dino.addEvent(DinoClip::Idle, 1, [&dino] { dino.play(DinoClip::Wave); });
    end.AnimGraphics = dino.on("GoHappy", DinoClip::Dance).animator();
    // On the opposite side of the gate from the friend, towards the middle of the level: with
    // facing 1 the friend is at -0.55 and this at 0.7, which leaves 1.25 between them.
    end.MeetingPlace = holder.addChild("MeetingPlace", {0.7f * facing, 0});
    end.Hearts = addDormantEffect(holder, Effect::Hearts, {.at = {0, 1.5f}, .scale = 0.7f, .loop = true});
}

// Counts the dashes directly to the right of the piece: "b---." gives three blocks. With no dash
// the way is 0 and both borders fall on the same spot.
float roamingWay(const Grid& grid, int column, int row) {
    int blocks = 0;
    while (grid.at(column + blocks + 1, row) == '-') ++blocks;
    return blocks * kBlockSize;
}

void addCell(BlockJumpStage& root, const Grid& grid, int column, int row) {
    Object& stage = root.object();
    const Vec2 foot = Grid::foot(column, row);
    // Makes the holder on demand, so cells that need none, such as blocks and empty ones, add no
    // spare object.
    const auto holder = [&]() -> Object& { return stage.addChild("Piece", foot); };
    switch (const char cell = grid.at(column, row)) {
        case '#': return addStone(stage, grid, column, row);
        case '<': return addSignBlock(stage, foot, "BlockBackLeft", palette::sky, "block_jump/arrow", -1);
        case '>': return addSignBlock(stage, foot, "BlockBackRight", palette::sky, "block_jump/arrow");
        case '=': return addSignBlock(stage, foot, "BlockPause", palette::berry, "block_jump/pause");
        // The marker is lifted off the floor because the game copies its position straight to the
        // dinosaur. If a level has several, the last one visited is kept.
        case 'S': root.PlayerStart = stage.addChild("PlayerStart", foot + Vec2(0, kStartHeight)); return;
        // In a level 20 columns wide, column 9 gives 18 < 20 and faces right, while column 10
        // gives 20 and faces left.
        case 'E': return addEnd(holder(), 2 * column < grid.columns() ? 1 : -1);
        case '*': return addSpeedIcon(holder());
        case '^': return addSpikes(holder());
        case 'c': addPricklyPlant(holder(), "Cactus", "block_jump/cactus"); return;
        case 'p': return addSnappingPlant(holder());
        case 'L': return addCanon(holder(), -1);
        case 'R': return addCanon(holder(), 1);
        case 'b': return addBat(holder(), roamingWay(grid, column, row));
        case 'g': return addGhost(holder(), roamingWay(grid, column, row));
        case 's': return addSnail(holder(), roamingWay(grid, column, row));
        case 'f': return addTicklish(holder(), "Fence", "block_jump/fence", Clip("Rest", 1));
        case 'w': return addTicklish(holder(), "Flower", "block_jump/flower", Clip("Nod", 2.4f).loop().sway("", 5));
        // A dash has no piece of its own; roamingWay reads it for the roamer on its left.
        case '-':
        case '.': return;
        // An unknown character is logged and its cell left empty, and the rest of the level is
        // still built.
        default: logging::error("{} has an unknown piece '{}'", stage.name(), cell);
    }
}

}  // namespace

// Expects an object that carries no stage yet. The BlockJumpStage is added first because the
// walls, and later the start marker, are stored in it as they are made.
void buildStage(Object& stage, std::string_view text) {
    const Grid grid(text);
    auto& root = stage.add<BlockJumpStage>();
    root.LeftWall = addStageWall(stage, "LeftWall", 0, -1);
    root.RightWall = addStageWall(stage, "RightWall", grid.columns() * kBlockSize, 1);
    // Only a position, with no collider: the camera reads its height as the lowest edge of the
    // view.
    root.BottomWall = stage.addChild("BottomWall", {0, kStageBottom});
    addPlatforms(stage, grid);
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) addCell(root, grid, column, row);
    }
}

// With six rows to a storey, 14 rows give 13 / 6 + 1 = 3 floors, on rows 0, 6 and 12, while 12
// rows give 11 / 6 + 1 = 2. A grid without rows still counts as one floor.
int floorCount(std::string_view grid) {
    // Floors lie on rows 0, 6, 12 and so on; what stands on the top one takes the row above it.
    return std::max(0, Grid(grid).rows() - 1) / kStoreyRows + 1;
}

}  // namespace playnest::block_jump
