#include "games/colorballs/ColorballsGame.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"

namespace playnest::colorballs {
namespace {

/// The world is as wide on every screen, and taller on a longer one.
constexpr float kHalfWidth = 3.2f;

constexpr int kBoardOrder = -40;
constexpr int kTableOrder = -30;
constexpr int kTubeBackOrder = -10;
constexpr int kBallOrder = ColorballsBall::kInTubeOrder;
constexpr int kGlassOrder = 10;
constexpr int kWatcherOrder = -50;

/// From the bottom of the view.
constexpr float kTableTop = 0.95f;
/// From the table's top to the middle of a tube's bottom slot.
constexpr float kSlotAboveTable = 0.62f;
constexpr float kTubeSpacing = 2.05f;
/// Half the inside of a tube, and from its top slot to its mouth.
constexpr float kTubeHalfWidth = 0.6f;
constexpr float kMouthAboveTopSlot = 0.75f;
/// The mouth reaches above the glass, so that a ball dropped over a tube falls in.
constexpr float kMouthReach = 0.6f;
constexpr float kHorizonAboveTable = 2.2f;

/// The picture's tubes are smaller copies of those in play.
constexpr float kTargetScale = 0.4f;
constexpr float kTargetX = 0.55f;
/// Below the top bar, and at least this far above the top of a big tube, for carrying balls across.
constexpr float kTopBarHeight = 1.1f;
constexpr float kCarryRoom = 1.0f;
constexpr float kBoardHalfHeight = 1.05f;
constexpr Vec2 kTargetBottom{0, -0.62f};

/// Beside the board, half behind it.
constexpr Vec2 kWatcherPlace{-1.6f, -0.25f};
constexpr float kWatcherTilt = 14;
constexpr float kWatcherScale = 0.62f;

constexpr float kHandBallAlpha = 0.8f;

/// The caption sits in the top bar's row on a tablet, and is raised by less on longer screens.
constexpr Vec2 kCaptionPlace{-490, -180};
constexpr float kCaptionSize = 64;

float tubeTop(std::string_view kind) {
    return (capacityOf(kind) - 1) * kSlotPitch + kMouthAboveTopSlot;
}

void buildTube(Object& object, std::string_view kind, bool inPlay) {
    auto& tube = object.add<ColorballsTube>();
    for (int slot = 0; slot < capacityOf(kind); ++slot) {
        tube.tubePositions.emplace_back(
            object.addChild(fmt::format("Slot-{}", slot), {0, slot * kSlotPitch}).add<ColorBallsSpot>());
    }
    const std::string sprite = fmt::format("colorballs/tube-{}", kind);
    object.addSprite(sprite + "-back", {0, 0}, kTubeBackOrder);
    object.addSprite(sprite + "-glass", {0, 0}, kGlassOrder);
    if (!inPlay) {
        object.setScale(kTargetScale);
        return;
    }
    const float top = tubeTop(kind) + kMouthReach;
    const float bottom = -kBallRadius;
    object.addChild("tubeCollider", {0, (top + bottom) / 2})
        .add<BoxCollider>(Vec2{2 * kTubeHalfWidth, top - bottom})
        .asTrigger();
}

Template tubeTemplate(std::string_view kind, bool inPlay) {
    return {"Tube", [kind, inPlay](Object& tube) { buildTube(tube, kind, inPlay); }};
}

void buildBall(Object& object) {
    auto& ball = object.add<ColorballsBall>();
    ball.graphic = object.addSprite("colorballs/ball-1", {0, 0}, kBallOrder);
    ball.graphic->setName("graphic");
    ball.collider = object.add<CircleCollider>(kBallRadius).asPressable();
    object.add<Body>(BodyType::Kinematic);
    ball.audioSource = object.add<AudioSource>();
}

void buildPictureBall(Object& object) {
    object.add<Sprite>("colorballs/ball-1", kBallOrder);
}

void addTable(Object& root, float top) {
    root.addSprite("colorballs/table", {0, top}, kTableOrder);
}

/// The board with the picture, high enough to leave room for carrying balls over the tubes.
ColorballsResult& addResult(Object& root, float bigTubeTop) {
    const Rect view = mainCamera().view();
    const float highest = view.max.y - kTopBarHeight - kBoardHalfHeight;
    const float centre = std::min(highest, (highest + bigTubeTop + kCarryRoom + kBoardHalfHeight) / 2);
    Object& board = root.addChild("Result", {kTargetX, centre});
    board.addSprite("colorballs/board", {0, 0}, kBoardOrder);
    auto& result = board.add<ColorballsResult>();
    for (int i = 0; i < kTubes; ++i) {
        result.tubePositions[i] =
            board.addChild(fmt::format("Anchor-{}", i), kTargetBottom + Vec2((i - 1) * kTubeSpacing * kTargetScale, 0));
    }
    result.longPrefab = tubeTemplate(kBigTube, false);
    result.shortPrefab = tubeTemplate(kSmallTube, false);
    result.ballPrefab = {"Ball", buildPictureBall};
    result.startY = view.max.y + 1;
    result.audioSource = board.add<AudioSource>();
    return result;
}

Dino& addWatcher(Object& board) {
    Dino& head = addDinoHead(board, {.species = Species::Crested,
                                     .view = View::Front,
                                     .skin = palette::mint,
                                     .at = kWatcherPlace,
                                     .scale = kWatcherScale,
                                     .order = kWatcherOrder});
    head.setLocalAngle(kWatcherTilt);
    return head;
}

void buildScene(Object& root) {
    mainCamera().size = kHalfWidth * screen::shape();
    const Rect view = mainCamera().view();
    const float tableTop = view.min.y + kTableTop;
    addPlace(root, Place::Meadow, {.horizon = tableTop + kHorizonAboveTable, .props = true});
    addTable(root, tableTop);

    auto& game = addGame<ColorballsGame>(root);
    const float slotY = tableTop + kSlotAboveTable;
    for (int i = 0; i < kTubes; ++i) {
        game.tubePositions[i] = root.addChild(fmt::format("TubePosition-{}", i), {(i - 1) * kTubeSpacing, slotY});
    }
    game.longPrefab = tubeTemplate(kBigTube, true);
    game.shortPrefab = tubeTemplate(kSmallTube, true);
    game.ballPrefab = {"Ball", buildBall};
    game.result = addResult(root, slotY + tubeTop(kBigTube));
    game.watcher = addWatcher(game.result->object());
    game.nextLevelEffect = addFireworksFinale(root);
    game.hand = addHintHand(root);
    game.hand->setActive(false);
    game.handBall = root.addSprite("colorballs/ball-1", {0, 0}, kHintOrder - 1);
    game.handBall->setColor(kWhite.withAlpha(kHandBallAlpha)).setActive(false);

    game.levelText = addLabel(game.TopBar, "LevelText", "",
                              kCaptionPlace + Vec2(0, ColotballsCamera::captionRaise(screen::shape())), kCaptionSize);
    game.levelText->style.align = Align::Left;
}

}  // namespace

void registerGame() {
    scenes::add("Colorballs", buildScene);
}

}  // namespace playnest::colorballs
