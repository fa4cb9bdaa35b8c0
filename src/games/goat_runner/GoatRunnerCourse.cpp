/*
 * Turns the text of a stage into the objects of a run, from the start line to the far shore.
 * stageTemplate wraps the work in a function for later: GoatRunnerStage reads the text first, and
 * the helpers then ask it cell by cell what to place. Whatever is not water is joined into strips
 * of grass along a lane, and stones, ramps, arrows and lilies are added one cell at a time.
 * GoatRunnerPlayer recognises what it touches by the tags and names given here, so both sides have
 * to change together.
 */
#include "games/goat_runner/GoatRunnerCourse.h"

#include "games/goat_runner/GoatRunnerStage.h"
#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Layout.h"

namespace playnest::goat_runner {
namespace {

/// A little longer than its row, to forgive a late swipe.
constexpr Vec2 kGrassReach{1.4f, 1.5f};
constexpr Vec2 kStoneReach{0.9f, 0.5f};
/// A ramp throws from its lip.
constexpr Vec2 kRampReach{1, 0.1f};
constexpr Vec2 kRampLip{0, 0.5f};

/// The far shore fills the tallest view from wherever a runner stops.
constexpr Vec2 kMeadowSize{16, 24};
/// Much deeper than a jump, so that none clears it.
constexpr Vec2 kFinishSize{12, 12};
constexpr float kFinishLineY = 0.9f;
/// The trigger lies past the line, since a runner that has never jumped stops at once.
constexpr float kFinishInset = 0.9f;

constexpr float kLilyShare = 0.3f;
/// How far the pale water reaches past the ends of a strip.
constexpr float kSandbarMargin = 0.75f;
/// Crops stray this far from the middle of their lane.
constexpr float kShrubStray = 0.3f;
constexpr int kShrubKinds = 3;

/// A runner comes to rest on the blanket, and the close-up shows the dishes over its head, whatever its lane.
constexpr float kBlanketY = 4.15f;
constexpr float kTableY = 6.45f;
constexpr float kDishSpacing = 1.2f;

// With autoPlay off, the burst waits for the event in the ShrubEat clip.
ParticleStyle crumbs() {
    return {.sprites = {"goat_runner/leaf"},
            .burst = 5,
            .direction = {10, 170},
            .fan = true,
            .speed = {2.5f, 4},
            .life = 0.5f,
            .scale = {0.7f, 1.1f},
            .angle = {0, 360},
            .spin = {-300, 300},
            .gravity = {0, -7},
            .autoPlay = false};
}

void buildGrass(Object& tile, int kind) {
    tile.setTag(kGrassTag).add<BoxCollider>(kGrassReach).asTrigger();
    auto& node = tile.add<GoatRunnerGrassNode>();
    // The stray is worked out from the tile's position, so it needs no random draw. A sine stays
    // between -1 and 1, which keeps the plant within kShrubStray on either side.
    node.Shrub = tile.addChild("Shrub", {kShrubStray * std::sin(2.1f * tile.y() + tile.x()), -0.25f});
    node.Shrub->addSprite("goat_runner/stubble", {0, 0}, kPieceOrder - 2);
    Sprite& plant = node.Shrub->addSprite(fmt::format("goat_runner/shrub-{}", kind), {0, 0}, kPieceOrder - 1);
    sway(plant.setName("Plant"), 5, 2.4f);
    auto& leaves = tile.add<Particles>(crumbs(), kPieceOrder);
    // The plant swells to 1.25 and the leaves fly at that same moment, 0.06 s in; by 0.16 s it has
    // shrunk to nothing. The event holds the particles by reference, which works because they sit
    // on the same tile as the animator.
    node.animator = tile.add<Animator>()
                        .addClip(Clip("Growing", 1))
                        .addClip(Clip("ShrubEat", 0.16f)
                                     .blendIn(0)
                                     .scale("Plant", {{0, 1}, {0.06f, 1.25f}, {0.16f, 0}})
                                     .event(0.06f, [&leaves] { leaves.play(); }));
}

void addStrip(Object& stage, int lane, int firstRow, int rows) {
    // The origin of a strip is the near edge of its first row, half a row before that row's
    // centre, so everything below is measured from 0 to length.
    Object& strip = stage.addChild("Strip", GoatRunnerStage::centreOf(lane, firstRow) - Vec2(0, nodeHeight / 2));
    const float length = rows * nodeHeight;
    Sprite& sandbar = strip.addSprite("goat_runner/sandbar", {0, length / 2}, kWaterOrder + 1);
    sandbar.setSize({sandbar.size().x, length + 2 * kSandbarMargin});
    // The tiled middle reaches from the centre of the first row to the centre of the last, under
    // the two end pieces. With 3 rows it is 2 row heights long; with a single row nothing would be
    // left of it, and the two ends share one spot.
    if (rows > 1) {
        Sprite& turf = strip.addSprite("goat_runner/turf", {0, length / 2}, kTurfOrder);
        turf.setTiled({turf.size().x, length - nodeHeight});
    }
    strip.addSprite("goat_runner/turf-near", {0, nodeHeight / 2}, kTurfOrder);
    strip.addSprite("goat_runner/turf-far", {0, length - nodeHeight / 2}, kTurfOrder);

    auto& base = strip.add<GoarRunnerShrubBase>();
    base.rows = rows;
    for (int kind = 1; kind <= kShrubKinds; ++kind) {
        // The kind is captured by value, since the builders outlive this loop.
        base.BasePrefabs.push_back({"Grass", [kind](Object& tile) { buildGrass(tile, kind); }});
    }
}

void addStrips(GoatRunnerStage& stage, int lane) {
    // The loop goes one row past the last, because a strip is only added when water follows it. A
    // strip that touches the end of the stage therefore relies on cell() answering Water there.
    for (int row = 0, length = 0; row <= stage.rowCount(); ++row) {
        if (stage.cell(lane, row) != Cell::Water) {
            ++length;
        } else if (length > 0) {
            // For grass in rows 2 to 4 and water in row 5, length is 3 and the strip starts at row
            // 5 - 3 = 2. Stones, ramps and arrows count as grass too, so a strip runs on beneath
            // them.
            addStrip(stage.object(), lane, row - length, length);
            length = 0;
        }
    }
}

void addStone(Object& stage, Vec2 at) {
    Object& object = stage.addChild("Stone", at).setTag(kStoneTag);
    object.add<BoxCollider>(kStoneReach).asTrigger();
    // Both clips below find the sprite by the name Rock, so the name has to stay the same in all
    // three places.
    object.addSprite("goat_runner/stone", {0, -0.5f}, kPieceOrder).setName("Rock").setScale(1.15f);
    auto& stone = object.add<GoatRunnerStone>();
    stone.effect = addDormantEffect(object, Effect::StarBurst, {.scale = 0.9f});
    // Lurk loops until something plays Giggle, which leads back to Lurk by itself after 0.9 s.
    stone.animator =
        object.add<Animator>()
            .addClip(Clip("Lurk", 1.6f).loop().squash("Rock", {{0, {1, 1}}, {0.8f, {0.97f, 1.05f}}, {1.6f, {1, 1}}}))
            .addClip(
                Clip("Giggle", 0.9f).then("Lurk").sway("Rock", 8, 4).sprite("Rock", {{0, "goat_runner/stone-giggle"}}));
}

void addRamp(Object& stage, Vec2 at) {
    Object& ramp = stage.addChild(kRampName, at);
    // The trigger is a thin bar half a unit beyond the ramp's centre, so that the runner crosses
    // the picture before it is thrown.
    ramp.add<BoxCollider>(kRampReach).asTrigger().at(kRampLip);
    ramp.addSprite("goat_runner/ramp", {0, 0}, kPieceOrder);
    ramp.addSprite("goat_runner/chevrons", {0, 0}, kPieceOrder);
    ramp.add<Animator>().addClip(Clip("Beckon", 0.6f).loop().bob("chevrons", {0, 0.06f}));
}

// An arrow is only a hint: it has no collider. The picture points right at 0 degrees, and since
// the whole sign is turned, the bob along its own x always follows the way it points.
void addArrow(Object& stage, Vec2 at, float degrees) {
    Object& sign = stage.addChild("Sign", at).setAngle(degrees);
    sign.addSprite("goat_runner/arrow", {0, 0}, kPieceOrder);
    sign.add<Animator>().addClip(Clip("Beckon", 0.6f).loop().bob("arrow", {0.1f, 0}));
}

/// Here and there, and too soft to be taken for something to stand on.
void addLily(Object& stage, Vec2 at, int index) {
    // One scattered pair decides everything about a cell, and the index is different for each
    // cell. The same stage therefore gets the same lilies each time, as long as scattered depends
    // on nothing but the index.
    const Vec2 luck = layout::scattered(index);
    if (luck.x > kLilyShare) return;
    constexpr std::array kLilies{"goat_runner/lily",   "goat_runner/pads",   "goat_runner/frog",
                                 "goat_runner/rushes", "goat_runner/turtle", "goat_runner/boulders"};
    // The second share picks the picture: 0.5 gives 0.5 * 6 = 3, the rushes. It has to stay below
    // 1, since 1 would give 6, one past the last entry.
    const auto kind = static_cast<std::size_t>(luck.y * kLilies.size());
    // A first share that got this far lies between 0 and kLilyShare, so dividing by kLilyShare
    // stretches it to 0 to 1 again. The lily then strays at most 0.2 to either side: 0.15 gives no
    // shift, 0.3 gives 0.2.
    sway(stage.addSprite(kLilies[kind], at + Vec2(luck.x / kLilyShare - 0.5f, 0) * 0.4f, kShoreOrder - 1), 3);
}

void addPiece(GoatRunnerStage& stage, int lane, int row) {
    const Vec2 at = GoatRunnerStage::centreOf(lane, row);
    const auto isWater = [&](int step) { return stage.cell(lane, row + step) == Cell::Water; };
    switch (stage.cell(lane, row)) {
        case Cell::Stone: return addStone(stage.object(), at);
        case Cell::Ramp: return addRamp(stage.object(), at);
        case Cell::ArrowLeft: return addArrow(stage.object(), at, 180);
        case Cell::ArrowRight: return addArrow(stage.object(), at, 0);
        case Cell::ArrowUp: return addArrow(stage.object(), at, 90);
        // Plain grass needs nothing here, as addStrips has already laid it.
        case Cell::Shrub: return;
        case Cell::Water:
            // Water next to the end of a strip stays empty. In the first and last row this asks
            // for cells outside the stage, so cell() has to answer for those as well.
            if (isWater(-1) && isWater(1)) addLily(stage.object(), at, row * kLaneCount + lane);
    }
}

void addFeast(Object& shore) {
    for (const auto& [sprite, y] : {std::pair("goat_runner/blanket", kBlanketY), {"goat_runner/table", kTableY}}) {
        Sprite& cloth = shore.addSprite(sprite, {0, y}, kTurfOrder);
        cloth.setTiled({kMeadowSize.x, cloth.size().y});
    }
    constexpr std::array kDishes{"goat_runner/dish-cake", "goat_runner/dish-berries", "goat_runner/dish-melon"};
    constexpr int kDishesASide = 6;
    for (int i = 0; i <= 2 * kDishesASide; ++i) {
        // The 13 dishes are centred on the middle of the shore, from -6 * 1.2 = -7.2 to 7.2, and
        // so lie within the 16 units of the cloth.
        const float x = (i - kDishesASide) * kDishSpacing;
        shore.addSprite(kDishes[i % kDishes.size()], {x, kTableY + 0.1f}, kTurfOrder + 1);
        // Every second dish has a bush behind it, drawn one order below the cloth so that the
        // table hides its foot.
        if (i % 2) addPlant(shore, "scenery/bush", {x, kTableY + 0.2f}, 1.3f, kTurfOrder - 1);
    }
}

/// Behind the table, above what the close-up shows.
void addGuests(Object& shore) {
    constexpr int kFlowerCount = 24;
    for (int i = 0; i < kFlowerCount; ++i) {
        const Vec2 at = Rect{{-4.2f, 8.2f}, {4.2f, 18}}.at(layout::scattered(i));
        // The flowers are drawn below the two dinosaurs, and those below the bushes at the table.
        addPlant(shore, i % 2 ? "scenery/flowers" : "scenery/tuft", at, 0.9f, kTurfOrder - 3);
    }
    for (const float side : {-1.0f, 1.0f}) {
        addDino(shore, {.species = side < 0 ? Species::LongNeck : Species::Stego,
                        .view = View::Front,
                        .at = {side * 2.4f, 8.9f},
                        .scale = 0.75f,
                        .order = kTurfOrder - 2,
                        .rest = DinoClip::Dance});
    }
}

void addFarShore(Object& stage, float y) {
    Object& shore = stage.addChild("FarShore", {0, y});
    // A sprite is placed by its middle, so half the height is added: the meadow covers 0.5 to 24.5
    // above the shore's edge.
    shore.addSprite("goat_runner/meadow", {0, kMeadowSize.y / 2 + 0.5f}, kShoreOrder).setTiled(kMeadowSize);
    Sprite& edge = shore.addSprite("goat_runner/far-shore", {0, 0}, kShoreOrder);
    edge.setTiled({kMeadowSize.x, edge.size().y});

    Object& line = shore.addChild("Line", {0, kFinishLineY});
    Sprite& chequers = line.addSprite("goat_runner/chequers", {0, 0}, kTurfOrder);
    chequers.setTiled({kLaneCount * xStepSize, chequers.size().y});
    // The arch is one half drawn twice, the second time mirrored in x.
    for (const float side : {-1.0f, 1.0f}) line.addSprite("goat_runner/arch", {0, 0}, kPieceOrder).setScale({side, 1});
    // Half the trigger's height is added so that its near edge, not its middle, lies kFinishInset
    // past the line: 0.9 + 0.9 = 1.8 above the shore's edge. The name is what tells the player
    // that it has won.
    line.addChild(kFinishName, {0, kFinishInset + kFinishSize.y / 2}).add<BoxCollider>(kFinishSize).asTrigger();

    // Lane by lane, since a hop must come down on another tile than it left.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        Object& lawn = shore.addChild("Lawn", {GoatRunnerStage::centreOf(lane, 0).x, kFinishLineY});
        // Centred on the line and 2.2 high, a lawn reaches from 0.2 before the shore's edge to 2.0
        // beyond it. It thus overlaps the finish trigger, which begins at 1.8, and leaves no gap
        // without grass in front of it.
        lawn.setTag(kGrassTag).add<BoxCollider>(Vec2(kGrassReach.x, 2 * (kFinishLineY + 0.2f))).asTrigger();
    }
    addFeast(shore);
    addGuests(shore);
}

}  // namespace

// The text is moved into the builder, which keeps its own copy until the stage is instantiated.
Template stageTemplate(std::string name, std::string text) {
    return {std::move(name), [text = std::move(text)](Object& object) {
                auto& stage = object.add<GoatRunnerStage>();
                // The text has to be read before anything below asks for rows or cells.
                stage.read(text);
                // It has neither a tag nor a name that the player looks for, so touching it raises
                // hasDied, and that is what lets the run be steered. Without this trigger the
                // runner would stay where it is.
                object.addChild("StartLine").add<BoxCollider>(Vec2(kLaneCount * xStepSize, 1)).asTrigger();
                for (int lane = 0; lane < kLaneCount; ++lane) {
                    addStrips(stage, lane);
                    for (int row = 0; row < stage.rowCount(); ++row) addPiece(stage, lane, row);
                }
                // If row 0 is centred on 0, the last row is centred on rowCount - 1 heights and
                // ends half a height later: 10 rows put the shore at 9.5 heights.
                addFarShore(object, (stage.rowCount() - 0.5f) * nodeHeight);
            }};
}

}  // namespace playnest::goat_runner
