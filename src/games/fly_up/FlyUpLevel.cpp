/*
 * Turns a level's text into the pieces of a stage. Setting lines are split off first, and the rest
 * becomes a grid whose signs pick the builders; a builder adds an object with its colliders,
 * pictures and clips. Pipes get a pass of their own because they run up a column, while rails,
 * star lines and the finish run along a row. Object names are a contract: the craft tells by name
 * what it touched, and clips find their pictures by name. Speeds and rail widths are raw values,
 * which a critter's start() turns into its travel and stroke time.
 */
#include "games/fly_up/FlyUpLevel.h"

#include "games/fly_up/FlyUpPieces.h"
#include "kit/Palette.h"
#include "kit/effects/Effects.h"
#include "kit/play/LevelText.h"

namespace playnest::fly_up {
namespace {

/// Smaller than the pictures: a near miss is a miss.
constexpr Vec2 kSliderReach{0.66f, 0.42f};
constexpr float kSpikeReach = 0.36f;
constexpr float kStarReach = 0.32f;
constexpr float kMagnetReach = 0.4f;
/// The pictures' scales: large enough to read at a glance, while a star still only touches its neighbour in a line.
constexpr float kSliderScale = 1.25f;
constexpr float kSpikeScale = 1.2f;
constexpr float kBombScale = 1.25f;
constexpr float kStarScale = 1.05f;
constexpr float kMagnetScale = 0.95f;
/// A caught star bursts in sparkles wider than itself.
constexpr float kStarBurstScale = 0.7f;
/// A beetle turns this much short of its rail's ends, whatever its size.
constexpr float kSliderTurnShort = 0.25f;
/// The fuse lights as the craft comes this near, and a moment later the blast reaches this far: a craft that flies
/// straight at a bomb meets the blast, and one that passes well to the side does not.
constexpr float kFuseReach = 1.5f;
constexpr float kBlastReach = 1.05f;
constexpr float kBlastScale = 0.85f;
constexpr float kPipeWidth = 0.85f;
constexpr float kRailHeight = 0.12f;
/// Wider than any view, so the end cannot be missed.
constexpr Vec2 kEndReach{14, 0.6f};
/// Seconds a critter takes for each unit of its travel, unless the level says otherwise.
constexpr float kUsualPace = 1;

constexpr float kFuseSeconds = 0.3f;
// How long the blast can hurt, and also how long its picture holds before it begins to fade.
constexpr float kBlastSeconds = 0.35f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPuffGrowSeconds = 0.15f;

constexpr std::array kBalloonSkins{palette::berry, palette::sun, palette::sky, palette::mint};

class Grid : public TextGrid {
public:
    explicit Grid(std::vector<std::string> lines) : TextGrid(std::move(lines), '.') {}

    // Column 4 is the middle, at x 0, and rows count upwards. Column 6 of row 2 lies at x (6 - 4)
    // * 0.5 = 1 and y 4 + 2 = 6. The column is a float so that the middle of a run can fall
    // between two columns.
    static Vec2 place(float column, int row) {
        return {(column - kMiddleColumn) * kColumnWidth, kFirstRow + row * kRowHeight};
    }
};

/// A run of signs along a row, from its first column to its last.
struct Run {
    int first, last;
    // Dividing by 2.0f keeps the half: columns 2 to 5 have their middle at 3.5.
    float middle() const { return (first + last) / 2.0f; }
    // Measured between the centres of the end columns, so a lone sign has length 0.
    float length() const { return (last - first) * kColumnWidth; }
};

// Widens from the given column to both sides for as long as the cells hold one of the signs; the
// column itself is not tested. No bounds are checked here, so this counts on at() giving none of
// the signs beyond the grid's edges.
Run runAt(const Grid& grid, int column, int row, std::string_view signs) {
    Run run{column, column};
    while (signs.find(grid.at(run.first - 1, row)) != std::string_view::npos) --run.first;
    while (signs.find(grid.at(run.last + 1, row)) != std::string_view::npos) ++run.last;
    return run;
}

/// Settings are lines that begin with a word; the rest is the grid.
struct Level {
    float pace = kUsualPace;
    std::vector<std::string> lines;
};

// Setting lines may stand anywhere, since they are taken out before rows are counted, and a later
// pace replaces an earlier one. std::stof throws when no number follows the word.
Level readSettings(std::string_view text) {
    Level level;
    for (std::string& line : levelLines(text)) {
        if (line.starts_with("pace ")) {
            level.pace = std::stof(line.substr(5));
        } else {
            level.lines.push_back(std::move(line));
        }
    }
    return level;
}

// Hung on the piece and not on its graphics, because a hit hides the graphics at the moment this
// effect plays.
Object& addBreak(Object& piece) {
    return addDormantEffect(piece, Effect::Poof, {.scale = 0.7f});
}

/// The visible track, and the see-through bounds that the critter measures its travel by.
Sprite& addRail(Object& stage, Object& piece, Vec2 at, float width) {
    // The track is laid on the stage, since the piece slides and would carry it along.
    stage.addSprite("fly_up/rail", at, kRailOrder).setTiled({width, kRailHeight * 2});
    Sprite& bounds = piece.addChild("MoveBounds").addSprite("fly_up/rail", {0, 0}, kRailOrder);
    bounds.setSize({width, kRailHeight});
    return bounds;
}

// Each S in a run builds its own critter on the same stretch, so S~~S gives two that start from
// opposite ends. An S at an end begins there; one in between begins at the middle of the run, not
// at its own column. A lone S counts as a left end, but has no travel and stays where it is.
void addSlider(Object& stage, const Grid& grid, int column, int row, float pace) {
    const Run run = runAt(grid, column, row, "~S");
    Object& piece = stage.addChild("Enemy", Grid::place(run.middle(), row));
    auto& slider = piece.add<FlyUpEnemy>();
    slider.startFrom = column == run.first  ? StartSide::Left
                       : column == run.last ? StartSide::Right
                                            : StartSide::Center;
    // start() multiplies this by half the travel, so the factor of two makes the pace seconds per
    // unit. For S~~~~ the run is 2 long and half the travel is (2 - 0.25) / 2 = 0.875; at pace 1 a
    // stroke of 1.75 units takes 2 * 0.875 = 1.75 seconds.
    slider.speed = pace * 2;
    slider.graphics = piece.addChild("graphics");
    Sprite& beetle = slider.graphics->addSprite("fly_up/slider", {0, 0}, kPieceOrder);
    beetle.setName("Beetle").setScale(kSliderScale);
    const float width = beetle.size().x * kSliderScale;
    // The beetle's width is added here because travelOf subtracts it again; both must use the
    // scaled width.
    slider.MoveBounds = addRail(stage, piece, piece.position(), run.length() - kSliderTurnShort + width);
    slider.graphics->add<Animator>().addClip(Clip("Buzz", 0.5f).loop().bob("Beetle", {0, 0.05f}).sway("Beetle", 6));
    // The craft knows a critter by this collider's name and then looks for the critter's component
    // on the parent, so it has to stay a direct child of the piece.
    piece.addChild("EnemyCollider").add<BoxCollider>(kSliderReach).asTrigger();
    slider.FXBreak = addBreak(piece);
}

// A lone X spins in place. An X in a run of dashes swings across it and starts from the middle,
// whichever column the X stands in.
void addSpike(Object& stage, const Grid& grid, int column, int row, float pace) {
    const Run run = runAt(grid, column, row, "-X");
    Object& piece = stage.addChild("Spike", Grid::place(run.middle(), row));
    auto& spike = piece.add<FlyUpSpikeEnemy>();
    spike.isMoving = run.first != run.last;
    // Not doubled as for a slider: a swing from side to side takes this times half the travel, so
    // at the same pace a spike crosses a given travel in half the time.
    spike.speed = pace;
    spike.graphics = piece.addChild("graphics");
    Sprite& ball = spike.graphics->addSprite("fly_up/spike", {0, 0}, kPieceOrder);
    ball.setScale(kSpikeScale);
    const float width = ball.size().x * kSpikeScale;
    spike.MoveBounds = addRail(stage, piece, piece.position(), run.length() + width);
    if (!spike.isMoving) spike.MoveBounds->setSize({width, kRailHeight});
    piece.addChild("EnemyCollider").add<CircleCollider>(kSpikeReach).asTrigger();
    spike.FXBreak = addBreak(piece);
}

/// The blast's picture grows, holds and fades.
void puffUp(Component& owner, Object& puff) {
    puff.setActive(true);
    puff.setScale(kBlastScale / 3).setOpacity(1);
    owner.tween(puff).scale(kBlastScale, kPuffGrowSeconds).ease(Ease::OutBack);
    // The delay counts from the blast, alongside the growth: the puff has its full size after 0.15
    // seconds, holds until 0.35 and is hidden at 0.85, just as the Explode clip ends.
    owner.tween(puff).opacity(0, kFadeSeconds).delay(kBlastSeconds).then([&puff] { puff.setActive(false); });
}

// Two trigger circles share the work. The one on the piece lights the fuse and is switched off by
// doing so; the one on the child hurts, and is active only while the Explode clip shows it.
void addBomb(Object& stage, Vec2 at) {
    Object& piece = stage.addChild("Bomb", at);
    piece.add<CircleCollider>(kFuseReach).asTrigger();
    auto& bomb = piece.add<FlyUpEnemyBomb>();
    bomb.audioSource = piece.add<AudioSource>();
    bomb.bombExplodeSnd = "fly_up/bomb";
    piece.addSprite("fly_up/bomb", {0, 0}, kPieceOrder).setName("Body").setScale(kBombScale);
    piece.addSprite("fly_up/spark", px(70, -92) * kBombScale, kPieceOrder + 1).setName("Spark").setScale(kBombScale);
    // This spelling is matched by the craft's triggerBegan and by the clip's show track, so a
    // rename has to change all of them together.
    Object& blast = piece.addChild("BombExposion");
    blast.add<CircleCollider>(kBlastReach).asTrigger();
    blast.setActive(false);
    Object& puff = piece.addChild("Puff");
    puff.addSprite("fly_up/blast", {0, 0}, kBlastOrder);
    puff.setActive(false);
    // Times on the clip count from the lighting of the fuse. The blast comes at 0.3, its collider
    // goes at 0.65, and the clip lasts 1.15 seconds, which leaves the picture time to fade when it
    // no longer hurts.
    const float boom = kFuseSeconds;
    piece.add<Animator>()
        .addClip(Clip("Idle", 1.2f).loop().bob("Body", {0, 0.06f}).scale("Spark", {{0, 1}, {0.3f, 1.4f}, {0.6f, 1}}))
        .addClip(
            Clip("Explode", boom + kFadeSeconds + kBlastSeconds)
                .squash("Body",
                        {{0, {1, 1}}, {boom / 3, {1.15f, 0.9f}}, {boom * 2 / 3, {0.92f, 1.12f}}, {boom, {1.3f, 1.3f}}})
                .scale("Spark", {{0, 1}, {boom / 3, 1.8f}, {boom * 2 / 3, 1}, {boom, 2}})
                .show("Body", {{0, true}, {boom, false}})
                .show("Spark", {{0, true}, {boom, false}})
                .show("BombExposion", {{0, false}, {boom, true}, {boom + kBlastSeconds, false}})
                .event(boom, [&bomb] { bomb.playBombExplodeSND(); })
                .event(boom, [&bomb, puff = Ref<Object>(puff)] { puffUp(bomb, *puff); }))
        .on("Explode", "Explode");
}

// A recipe instead of a star, since FlyUpStars makes one from it for each point of its line. The
// circle sits on the star itself, where DoCollect looks for it to switch it off.
Template starOf() {
    return {"Star", [](Object& star) {
                star.add<CircleCollider>(kStarReach).asTrigger();
                auto& single = star.add<FlyUpSingleStar>();
                single.graphics = star.addChild("graphics");
                single.graphics->addSprite("fly_up/star", {0, 0}, kPieceOrder).setName("Shine").setScale(kStarScale);
                single.graphics->add<Animator>().addClip(
                    Clip("Twinkle", 1.4f).loop().scale("Shine", {{0, 0.9f}, {0.7f, 1.05f}, {1.4f, 0.9f}}));
                single.explodeEffect = addDormantEffect(star, Effect::StarBurst, {.scale = kStarBurstScale});
            }};
}

// The object stands at the run's first star and the points are offsets from it, which FlyUpStars
// adds to its position. Columns 2 to 4 put it at x -1 with offsets 0, 0.5 and 1.
void addStarLine(Object& stage, const Run& run, int row) {
    Object& line = stage.addChild("StarLine", Grid::place(run.first, row));
    auto& stars = line.add<FlyUpStars>();
    stars.Star = starOf();
    Line& drawn = line.add<Line>();
    drawn.local = true;
    for (int column = run.first; column <= run.last; ++column)
        drawn.points.push_back({(column - run.first) * kColumnWidth, 0});
}

void addMagnet(Object& stage, Vec2 at) {
    Object& magnet = stage.addChild("magnetGraphic", at);
    magnet.add<FlyUpMagnet>();
    magnet.add<CircleCollider>(kMagnetReach).asTrigger();
    magnet.addSprite("fly_up/magnet", {0, 0}, kPieceOrder).setName("Magnet").setScale(kMagnetScale);
    magnet.add<Animator>().addClip(Clip("Bob", 1.2f).loop().bob("Magnet", {0, 0.1f}).sway("Magnet", 8));
}

// Both end rows belong to the pipe at their full height. Rows 2 to 4 lie at y 6 to 8, so the pipe
// reaches from 5.5 to 8.5: it is 3 long and centred at 7.
void addPipe(Object& stage, int column, int bottom, int top) {
    const Vec2 low = Grid::place(column, bottom) - Vec2{0, kRowHeight / 2};
    const float length = (top - bottom + 1) * kRowHeight;
    Object& pipe = stage.addChild("TurboPipe", low + Vec2{0, length / 2});
    pipe.add<BoxCollider>(Vec2{kPipeWidth, length}).asTrigger();
    pipe.addSprite("fly_up/pipe", {0, 0}, kPipeOrder).setSize({kPipeWidth * 1.1f, length});
    for (const float end : {-length / 2, length / 2}) pipe.addSprite("fly_up/pipe-rim", {0, end}, kPipeOrder + 2);
    // Arrows climb the tube, to say which way it carries.
    Clip climb("Climb", 1);
    climb.loop();
    for (int i = 0; i < static_cast<int>(length); ++i) {
        const std::string name = fmt::format("Arrow{}", i);
        pipe.addSprite("fly_up/chevron", {0, -length / 2 + i + 0.5f}, kPipeOrder + 1).setName(name).setScale(0.6f);
        // In one loop an arrow climbs exactly the gap to the next arrow, so the jump back to the
        // start does not show.
        climb.moveY(name, {{0, 0}, {1, kRowHeight, Ease::Linear}});
    }
    pipe.add<Animator>().addClip(climb);
}

void addCloud(Object& stage, Vec2 at) {
    Object& cloud = stage.addChild("Cloud", at);
    cloud.add<FlyUpCloud>();
    // The height picks one of three pictures, so a level gets the same clouds at each build: in
    // row 0, at y 4, it is 1 + 4 % 3 = 2.
    cloud.addSprite(fmt::format("scenery/cloud-{}", 1 + static_cast<int>(std::abs(at.y)) % 3), {0, 0}, kCloudOrder)
        .setOpacity(0.9f);
}

/// A garland between two balloons: reaching it wins.
void addFinish(Object& stage, int row) {
    // Centred on the stage whatever column the sign stands in. What wins is this wide collider;
    // the picture is a separate object, and that one carries the tag.
    Object& end = stage.addChild("LevelEnd", Grid::place(kMiddleColumn, row));
    end.add<BoxCollider>(kEndReach).asTrigger();
    Object& finish = stage.addChild("Finish", end.position()).setTag("Finish");
    finish.addSprite("fly_up/finish", {0, 0.3f}, kPieceOrder - 1).setName("Garland");
    for (int side : {-1, 1}) {
        finish.addSprite("fly_up/balloon", {side * 2.7f, 0.2f}, kPieceOrder)
            .setSkin(kBalloonSkins[(side + 1) % kBalloonSkins.size()])
            .setName(side < 0 ? "Left" : "Right");
    }
    finish.add<Animator>().addClip(
        Clip("Sway", 2.4f).loop().bob("Left", {0, 0.12f}).bob("Right", {0, 0.12f}, 1, 0.5f).sway("Garland", 2));
}

void addPipes(Object& stage, const Grid& grid) {
    for (int column = 0; column < grid.columns(); ++column) {
        for (int row = 0; row < grid.rows(); ++row) {
            // Only the lowest cell of a pipe, with no pipe sign below it, starts one, and the scan
            // upwards takes in the rest. A gap in the column therefore makes two pipes.
            if (grid.at(column, row) != '|' || grid.at(column, row - 1) == '|') continue;
            int top = row;
            while (grid.at(column, top + 1) == '|') ++top;
            addPipe(stage, column, row, top);
        }
    }
}

}  // namespace

void buildStage(Object& stage, std::string_view text) {
    stage.add<FlyUpStage>();
    const Level level = readSettings(text);
    const Grid grid(level.lines);
    addPipes(stage, grid);
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            const Vec2 at = Grid::place(column, row);
            switch (grid.at(column, row)) {
                case 'S': addSlider(stage, grid, column, row, level.pace); break;
                case 'X': addSpike(stage, grid, column, row, level.pace); break;
                case 'B': addBomb(stage, at); break;
                case 'M': addMagnet(stage, at); break;
                case 'c': addCloud(stage, at); break;
                case '*':
                    // Only the first star of a run builds the line; the others find a star on
                    // their left and are passed over.
                    if (grid.at(column - 1, row) != '*') addStarLine(stage, runAt(grid, column, row, "*"), row);
                    break;
                case '=':
                    if (grid.at(column - 1, row) != '=') addFinish(stage, row);
                    break;
                // Pipe signs, already built above, and rail signs, which the critters read through
                // runAt, end up here. A rail with no critter on it thus draws nothing.
                default: break;
            }
        }
    }
}

}  // namespace playnest::fly_up
