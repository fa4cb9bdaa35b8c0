#include "games/dino_math/DinoMathGame.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"

namespace playnest::dino_math {
namespace {

constexpr float kCameraSize = 5;
constexpr float kSquarerCameraSize = 5.5f;

constexpr Vec2 kCell{172, 172};
constexpr Vec2 kGap{10, 10};
constexpr int kColumns = 4;
constexpr float kPadSide = kColumns * kCell.x + (kColumns - 1) * kGap.x;
constexpr float kPadBelow = 28;
constexpr float kSquarerPadScale = 0.9f;
constexpr float kLongerPadRaise = 25;
/// A stone as drawn is a little wider than its cell, and is drawn smaller so that a gap of grass parts it from the
/// next.
constexpr float kStoneScale = 0.92f;
constexpr float kNumberSize = 110;
/// The stone's painted top lies a little above its middle.
constexpr Vec2 kNumberPlace{0, 10};

/// A little under the top bar, and a little above the pad.
constexpr float kBoardBelowBar = 8;
constexpr float kBoardGap = 10;
constexpr float kBoardWidth = 1030;
/// The board's wooden frame at its sides, top and ledge, and a margin inside it that keeps pictures off the slate's
/// rim.
constexpr float kFrameSide = 50;
constexpr float kFrameTop = 48;
constexpr float kFrameFoot = 62;
constexpr float kInnerMargin = 10;
/// On a squarer screen the board is low, and its frame is drawn thinner to leave the pictures more of it.
constexpr float kSquarerFrame = 0.7f;
/// The posts stand under the frame's sides, beside the stones, and reach down into the grass.
constexpr float kPostX = 452;
constexpr float kPostsUnderBoard = 60;
constexpr float kPostFoot = 70;
constexpr float kPostWidth = 64;
constexpr float kTuftScale = 1.6f;
/// The chalk lies on the ledge towards its right end; ivy climbs the foot of the left post.
constexpr Vec2 kChalkFromCorner{-190, 24};
constexpr float kIvyX = -478;
/// The meadow's far edge, as a share of the board's height above its foot: hills and trees peek out at its sides.
constexpr float kHorizonOnBoard = 0.3f;

constexpr float kLoopVolume = 0.6f;

constexpr std::array kPictures{"dino_math/dino-1", "dino_math/dino-2", "dino_math/dino-3", "dino_math/dino-4",
                               "dino_math/dino-5", "dino_math/dino-6", "dino_math/dino-7", "dino_math/dino-8"};

void buildRow(Object& object) {
    auto& row = object.add<DinoMathSegment>();
    row.audioSource = object.add<AudioSource>();
    row.ItemShowSnd = "dino_math/show";
    for (int spot = 0; spot < kRowLength; ++spot) {
        row.Points.emplace_back(object.addChild(fmt::format("Point-{}", spot)).add<Sprite>(kPictures[0]));
    }
}

/// A painted stone in the grass, which hops when it is the answer.
void buildNumberButton(Object& object) {
    auto& number = object.add<DinoMathNumberButton>();
    number.button = makeButton(object, kCell);
    Object& stone = faceOf(*number.button).addChild("Stone").setScale(kStoneScale);
    number.stone = stone;
    // A canvas draws in the order of the hierarchy: the glow behind the stone, the rim and tick over its number.
    number.Glow = stone.addChild("Glow").setActive(false);
    number.Glow->addSprite("dino_math/stone-glow");
    number.face = stone.addSprite("dino_math/stone");
    number.Wrong = stone.addSprite("dino_math/stone-wrong");
    number.Label = addLabel(stone, "Label", "", kNumberPlace, kNumberSize);
    number.Correct = stone.addChild("Correct").setActive(false);
    number.Correct->addSprite("dino_math/stone-right");
}

DinoMathNumbersPanel& addPad(Object& hud) {
    const float scale = screen::isSquarer() ? kSquarerPadScale : 1;
    const float raise = screen::isSquarer() ? 0 : kLongerPadRaise;
    Object& pad = anchor(hud.addChild("NumbersPanel"), anchors::Bottom, {0, kPadBelow + raise + scale * kPadSide / 2});
    pad.add<Box>(Vec2(kPadSide));
    pad.setScale(scale);
    pad.add<Grid>(kCell, kGap, kColumns);
    auto& panel = pad.add<DinoMathNumbersPanel>();
    panel.NumberButtonTemplate = {"Number", buildNumberButton};
    return panel;
}

/// Where the board stands: between the top bar and the pad, in the Hud's pixels.
struct BoardPlace {
    float top = 0, bottom = 0;
    /// Its frame's thickness, as a share of the frame at full size.
    float frame = 1;
};

BoardPlace boardPlace(const GameFrame& game, const Object& pad) {
    const bool squarer = screen::isSquarer();
    const float frame = squarer ? kSquarerFrame : 1;
    // A squarer screen is short of room for the pictures: there the frame's top rail tucks behind the top bar, and
    // only the slate keeps clear of it.
    const float tucked = squarer ? frame * kFrameTop : 0;
    return {.top = screen::height() / 2 - game.topBarReach() - kBoardBelowBar + tucked,
            .bottom = pad.localPosition().y + pad.scale().y * kPadSide / 2 + kBoardGap,
            .frame = frame};
}

/// The posts that carry the board, with a tuft of grass at the foot of each.
void addPosts(Object& posts, const BoardPlace& place) {
    const float top = place.bottom + kPostsUnderBoard;
    const float foot = -screen::height() / 2 + kPostFoot;
    for (const float x : {-kPostX, kPostX}) {
        Object& post = posts.addChild("Post", {x, top});
        post.addSprite("dino_math/post").setSize({place.frame * kPostWidth, top - foot});
        post.addChild("Tuft", {0, foot - top}).setScale(kTuftScale).addSprite("scenery/tuft");
    }
    posts.addChild("Ivy", {kIvyX, foot}).setScale(place.frame).addSprite("dino_math/ivy");
}

/// The slate between the top bar and the pad, on which questions are shown.
void addBoard(Object& hud, const BoardPlace& place, DinoMathGame& game) {
    const float frame = place.frame;
    const Vec2 size{kBoardWidth, place.top - place.bottom};
    Object& board = hud.addChild("Board", {0, (place.top + place.bottom) / 2}).setScale(frame);
    board.add<Box>(size / frame);
    board.add<Sprite>("dino_math/board").setSize(size / frame);
    board.addSprite("dino_math/chalk", Vec2{size.x / 2, -size.y / 2} / frame + kChalkFromCorner);
    const float innerTop = place.top - frame * kFrameTop - kInnerMargin;
    const float innerBottom = place.bottom + frame * kFrameFoot + kInnerMargin;
    game.QuestionArea = hud.addChild("QuestionArea", {0, (innerTop + innerBottom) / 2});
    game.room = {kBoardWidth - 2 * (frame * kFrameSide + kInnerMargin), innerTop - innerBottom};
}

/// The meadow's far edge, in the world: a little above the board's foot.
float horizonBehind(const BoardPlace& place) {
    const float canvasY = place.bottom + kHorizonOnBoard * (place.top - place.bottom);
    return canvasY * 2 * mainCamera().size / screen::height();
}

/// The star that shows the number just found while the board waits for the next question.
void addAnswer(DinoMathGame& game) {
    constexpr float kStarShare = 0.8f, kNumberShare = 0.34f;
    constexpr Vec2 kNumberOnStar{0, -14};
    const float side = kStarShare * std::min(game.room.x, game.room.y);
    Object& answer = game.QuestionArea->addChild("Answer").setScale(0).setActive(false);
    answer.addSprite("ui/star").setSize(Vec2(side));
    game.AnswerLabel = addLabel(answer, "Number", "", kNumberOnStar, kNumberShare * side, palette::ink);
    game.Answer = answer;
}

void buildPlus(Object& sign) {
    sign.add<Sprite>("dino_math/plus");
}

/// A dinosaur peeks in at the side of the screen and cheers, between the stones and the screen's edge, where it hides
/// none of them.
Object& addCheer(Object& hud, const Object& pad) {
    constexpr float kScale = 0.45f;
    /// It leans in round the edge, to show its face.
    constexpr float kLean = 12;
    /// How far the rex's snout reaches ahead of its feet as it leans and cheers; how far the stones' pictures reach
    /// past their cells, with their shadows; and the grass that the rex leaves between them and itself.
    constexpr float kSnoutReach = 390 * kScale;
    constexpr float kStoneOverhang = 14;
    constexpr float kClearance = 12;
    /// Where its feet come to, above the foot of the screen, and how far below it they wait.
    constexpr float kStandsAt = 160;
    constexpr float kHiddenBelow = 800 * kScale;
    const float padEdge = pad.scale().x * (kPadSide / 2 + kStoneOverhang);
    Object& cheer = hud.addChild("RightAnimation", {padEdge + kClearance + kSnoutReach, -screen::height() / 2});
    const float jump = kStandsAt + kHiddenBelow;
    Object& jumper = cheer.addChild("Jumper", {0, -kHiddenBelow});
    jumper.setLocalAngle(kLean);
    Dino& dino = addDino(jumper, {.species = Species::Rex, .scale = kScale, .facingLeft = true});
    cheer.add<Animator>()
        .addClip(Clip("Rest", 0.1f))
        .addClip(Clip("PlayRight", 1.9f)
                     .moveY("Jumper", {{0, 0}, {0.35f, jump, Ease::OutBack}, {1.5f, jump}, {1.9f, 0, Ease::InBack}})
                     .event(0.1f, [&dino] { dino.play(DinoClip::Cheer); })
                     .event(1.9f, [&cheer] { cheer.setActive(false); }));
    return cheer.setActive(false);
}

void buildScene(Object& root) {
    mainCamera().size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    auto& game = addGame<DinoMathGame>(root, {.progressBar = true, .leftOut = {Note::PauseShown}});
    Object& posts = game.Hud->addChild("Posts");  // first, so that the stones stand in front of them
    game.NumbersPanel = addPad(*game.Hud);
    const BoardPlace place = boardPlace(game, game.NumbersPanel->object());
    addPlace(root, Place::Meadow, {.horizon = horizonBehind(place), .sky = Sky::Day, .frontOrder = 0});

    game.AllDinos = {kPictures.begin(), kPictures.end()};
    game.SegmentPrefab = {"Row", buildRow};
    game.GroupPrefab = {"Group", [](Object& group) { group.add<DinoMathCompositeSegment>(); }};
    game.PlusSign = {"PlusSign", buildPlus};
    addPosts(posts, place);
    addBoard(*game.Hud, place, game);
    addAnswer(game);
    game.RightAnimation = addCheer(*game.Hud, game.NumbersPanel->object());
    game.loopSource = game.add<AudioSource>("dino_math/loop", true, kLoopVolume);
}

}  // namespace

void registerGame() {
    scenes::add("DinoMath", buildScene);
}

}  // namespace playnest::dino_math
