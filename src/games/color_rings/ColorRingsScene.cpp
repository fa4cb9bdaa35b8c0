#include "games/color_rings/GameController_Rings.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"

namespace playnest::color_rings {
namespace {

/// The world is as wide as the screen at 192 pixels a unit, so sheets show at their own size.
constexpr float kViewWidth = screen::kWidth / kPixelsPerUnit;
constexpr Coords kBoardCells{3, 3};
constexpr float kCell = 1.5f;
constexpr float kTrayMargin = 0.28f;
/// Kept clear for the top bar, and for the piece under the board.
constexpr float kTopReserve = 1.05f;
constexpr float kPieceReserve = 2.2f;
/// The board grows up to the width of the screen, less this at each side.
constexpr float kSideMargin = 0.1f;

/// A screen tall enough for a pond of at least this size, between the board and the piece, has one, and the piece waits
/// low, where a thumb rests.
constexpr float kSmallestPond = 0.8f;
constexpr float kBelowTopBar = 0.2f;
constexpr float kPieceAboveFoot = 1.95f;
/// How far the nest and a piece of two rings reach above the piece's middle, with the board at its own size.
constexpr float kNestHalfHeight = 0.82f;
/// The pond's picture, in units; it is enlarged to fill a taller band until it is as wide as the screen.
constexpr Vec2 kPondSize{5.42f, 2.15f};
constexpr float kLargestPond = kViewWidth / kPondSize.x;
/// Kept between the pond and the board above it, and the nest below it.
constexpr float kPondMargin = 0.15f;
constexpr float kFloatScale = 1.15f;
/// Shares of what a tall screen has left over: above the board, and between the board and the pond.
constexpr float kTallShareAboveBoard = 0.4f;
constexpr float kTallShareAbovePond = 0.3f;
constexpr float kPieceX = -0.55f;
constexpr float kPieceLift = 0.7f;
constexpr float kPieceReach = 0.95f;

constexpr int kPondOrder = kGroundOrder + 20;
constexpr int kFrontOrder = -40;
constexpr int kDinoOrder = -60;
constexpr int kTrayOrder = 0;
constexpr int kHollowOrder = 10;
constexpr int kOutlineOrder = 20;
constexpr int kRingOrder = 30;
constexpr int kFlashOrder = 40;
constexpr int kLineOrder = 150;
constexpr int kPieceOrder = 200;

constexpr float kDinoScale = 0.75f;
constexpr float kDinoHeight = 3.1f * kDinoScale;
constexpr float kDinoX = 1.75f;

/// Taller screens keep the banner, and move the interface below it.
constexpr float kShortestShapeWithBanner = 1.8f;

/// On the pause panel's board, below its row of buttons and half over its lower edge.
constexpr Vec2 kSwitchPlace{0, -500};
constexpr float kSwitchSize = 150;

constexpr Vec2 kScorePlace{-330, 0};
constexpr Vec2 kScoreSize{330, 130};

/// Five colours, then six; the first ones a little likelier, so that a small child meets matches sooner.
const std::vector<float> kColorWeights{1.2f, 1.2f, 1.1f, 1, 1, 0.9f, 0.9f, 0.9f};

Clip popIn() {
    return Clip("SetColor", 0.3f)
        .scale("", {{0, 0.6f}, {0.18f, 1.12f, Ease::OutQuad}, {0.3f, 1}})
        .opacity("", {{0, 1}});
}

Clip fadeOut() {
    return Clip("Fade", 0.35f).scale("", {{0, 1}, {0.35f, 1.35f}}).opacity("", {{0, 1}, {0.35f, 0}});
}

Ring& addRing(Object& cell, std::string_view sprite, int order) {
    Sprite& image = cell.addSprite(sprite, {0, 0}, order);
    auto& ring = image.add<Ring>();
    ring.image = image;
    ring.animator = image.add<Animator>().addClip(Clip("Rest", 0.1f)).addClip(popIn()).addClip(fadeOut());
    ring.Clear();
    return ring;
}

void buildCell(Object& object) {
    auto& cell = object.add<RingsController>();
    cell.outline = object.addSprite("color_rings/outline", {0, 0}, kOutlineOrder);
    cell.outline->setEnabled(false);
    cell.outline->add<Animator>().addClip(Clip("Glow", 0.9f).loop().scale("", {{0, 1}, {0.45f, 1.06f}, {0.9f, 1}}));
    cell.bigRing = addRing(object, "color_rings/ring-big", kRingOrder);
    cell.middleRing = addRing(object, "color_rings/ring-middle", kRingOrder + 1);
    cell.smallRing = addRing(object, "color_rings/ring-small", kRingOrder + 2);
    cell.animatedImage = object.addSprite("color_rings/flash", {0, 0}, kFlashOrder);
    cell.animatedImage->setOpacity(0);
    cell.animator = object.add<Animator>()
                        .addClip(Clip("Rest", 0.1f))
                        .addClip(Clip("Clear", 0.5f)
                                     .opacity("flash", {{0, 0}, {0.06f, 1}, {0.5f, 0}})
                                     .scale("flash", {{0, 0.7f}, {0.5f, 1.3f}}));
}

void buildPiece(Object& object) {
    object.add<SortGroup>(kPieceOrder);
    object.add<CircleCollider>(kPieceReach).asPressable();
    object.add<NextRingController>().verticalOffset = kPieceLift;
}

void buildLine(Object& object) {
    object.add<Sprite>("color_rings/beam", kLineOrder);
    object.add<Animator>().addClip(Clip("Sweep", 1).opacity("", {{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}}));
}

struct Layout {
    float boardScale;
    Vec2 boardCentre;
    Vec2 pieceCentre;
    /// The pond's middle and its scale, on a screen tall enough for one.
    std::optional<std::pair<Vec2, float>> pond;
};

float trayWidth() {
    return kCell * static_cast<float>(kBoardCells.x) + 2 * kTrayMargin;
}

/// As large as the screen's width allows.
float widestBoard() {
    return (kViewWidth - 2 * kSideMargin) / trayWidth();
}

/// The board as large as the screen leaves room for, between the top bar and the piece.
Layout layOutShort(float topReserve) {
    const Rect view = mainCamera().view();
    const float tray = trayWidth();
    const float room = view.size().y - topReserve - kPieceReserve;
    const float scale = std::min(widestBoard(), room / tray);
    const float spare = std::max(0.0f, room - tray * scale);
    const float boardTop = view.max.y - topReserve - spare * 0.45f;
    const float boardBottom = boardTop - tray * scale;
    return {.boardScale = scale,
            .boardCentre = {0, boardTop - tray * scale / 2},
            .pieceCentre = {kPieceX, boardBottom - kPieceReserve / 2 - spare * 0.2f}};
}

/// The board at the top, the piece low down, and a pond between them; what is left over goes above the board, to show
/// the sky and the volcano, and around the pond.
Layout layOutTall(float topReserve) {
    const Rect view = mainCamera().view();
    const float scale = widestBoard();
    const float tray = trayWidth() * scale;
    const Vec2 pieceCentre{kPieceX, view.min.y + kPieceAboveFoot};
    const float band = view.max.y - topReserve - tray - (pieceCentre.y + kNestHalfHeight * scale);
    const float pondScale = std::min(kLargestPond, (band - 2 * kPondMargin) / kPondSize.y);
    const float spare = band - kPondSize.y * pondScale - 2 * kPondMargin;
    const float boardTop = view.max.y - topReserve - spare * kTallShareAboveBoard;
    const float pondY = boardTop - tray - kPondMargin - spare * kTallShareAbovePond - kPondSize.y * pondScale / 2;
    return {.boardScale = scale,
            .boardCentre = {0, boardTop - tray / 2},
            .pieceCentre = pieceCentre,
            .pond = std::pair{Vec2{0, pondY}, pondScale}};
}

Layout layOut(float topBarReach) {
    const float topReserve = std::max(kTopReserve, topBarReach * layout::unitsPerPixel() + kBelowTopBar);
    const Layout tall = layOutTall(topReserve);
    return tall.pond->second >= kSmallestPond ? tall : layOutShort(topReserve);
}

bool hidesBanner() {
    return screen::shape() < kShortestShapeWithBanner;
}

GameController_Rings& addController(Object& root) {
    auto& game = addGame<GameController_Rings>(
        root, {.winPanel = WinPanel::Counted, .helpPanel = true, .hidesBanner = hidesBanner});
    game.setName(GameController_Rings::kGameId);
    game.bricksCount = kBoardCells;
    game.colorsProbabilities = kColorWeights;
    game.brickPrefab = {"Cell", buildCell};
    game.emptyBrickPrefab = {"Hollow", [](Object& hollow) { hollow.add<Sprite>("color_rings/hollow", kHollowOrder); }};
    game.nextRingPrefab = {"NextRing", buildPiece};
    game.lineVfx = {"LineVFX", buildLine};
    game.pickSound = "color_rings/pick";
    game.dropSound = "color_rings/drop";
    game.matchSound = "color_rings/match";
    game.matchSoundMulti = "color_rings/match-multi";
    game.endSound = "color_rings/end";

    Object& sounds = game.addChild("Sounds");
    auto& collection = sounds.add<SoundCollection>();
    auto& merging = sounds.add<PlaySfx>("color_rings/merge", 0.95f, 1.05f);
    merging.source = sounds.add<AudioSource>();
    collection.collection.push_back({SoundId::Merging, merging});
    game.soundCollection = collection;
    return game;
}

void addBoard(Object& root, GameController_Rings& game, const Layout& layout) {
    Object& board = root.addChild("Board", layout.boardCentre).setScale(layout.boardScale);
    const Vec2 field = kCell * Vec2(kBoardCells);
    game.fieldBg = board.addSprite("color_rings/tray", {0, 0}, kTrayOrder);
    game.fieldBg->setSize(field + 2 * kTrayMargin);
    game.fieldTransform = board.addChild("Field", -field / 2.0f);
    game.fieldSize = field;
    game.lineParent = board.addChild("Lines");
}

void addPieceArea(Object& root, GameController_Rings& game, const Layout& layout) {
    Object& area = root.addChild("NextRingParent", layout.pieceCentre).setScale(layout.boardScale);
    area.addSprite("color_rings/nest", {0, -0.15f}, kTrayOrder).setScale(1.25f);
    game.nextRingParent = area;

    // It lowers itself as it starts, and so begins at the piece.
    Object& hand = root.addChild("Hand", layout.pieceCentre + Vec2{0.15f, ColorringsHand::dropFor(screen::shape())});
    hand.addSprite("ui/hand", {0, 0}, kHintOrder);
    hand.add<ColorringsHand>();
}

void addMascot(Object& root, GameController_Rings& game) {
    const Rect view = mainCamera().view();
    Object& object = root.addChild("Mascot", {kDinoX, view.min.y - kDinoHeight - 0.1f});
    auto& mascot = object.add<ColorringsDino>();
    mascot.dinoSprite = addDino(
        object,
        {.species = Species::Rex, .view = View::Front, .scale = kDinoScale, .order = kDinoOrder, .shadow = false});
    mascot.dinoSprites = {{DinoFace::Happy, DinoClip::Wave}, {DinoFace::Surprised, DinoClip::HeadShake},
                          {DinoFace::Calm, DinoClip::Idle},  {DinoFace::MouthOpen, DinoClip::Wave},
                          {DinoFace::Joy, DinoClip::Cheer},  {DinoFace::Happy, DinoClip::Cheer}};
    mascot.dinoSounds = {"voice/happy-1", "voice/happy-2", "voice/giggle", "voice/surprised-1"};
    mascot.audioSource = object.add<AudioSource>();
    game.dino = mascot;
}

void addScore(GameController_Rings& game) {
    Object& score = game.TopBar->addChild("Score", kScorePlace);
    score.addSprite("ui/pill").setSize(kScoreSize).setSkin(palette::violet);
    score.addSprite("ui/star", {-kScoreSize.x / 2 + 40, 4}).setScale(0.62f);
    game.scoreText = addLabel(score, "ScoreText", "0", {36, 0}, 84);
}

/// Where a parent looks for it, and a child at play does not reach it.
void addSfxSwitch(GameController_Rings& game) {
    UIPauseGamePanel& pause = *game.PauseGame;
    Button& button = addButton(*pause.PanelHolder->find("Board"), "SfxButton", Vec2(kSwitchSize), kSwitchPlace);
    setClickSound(button, "");
    auto& sfx = game.addChild("SfxSwitch").add<SfxButton>();
    sfx.button = button;
    sfx.disc = faceOf(button).addSprite("ui/button");
    sfx.disc->setScale(kSwitchSize / kButtonSize);
    sfx.icon = sfx.disc->addSprite("color_rings/sound-on");
    sfx.content = pause.PanelHolder;
}

void addMeadow(Object& root, const Layout& layout) {
    const float horizon = layout.boardCentre.y + 0.8f;
    addPlace(root, Place::Meadow, {.horizon = horizon, .sky = Sky::Day, .frontOrder = kFrontOrder});
    const Rect view = mainCamera().view();
    root.addSprite("scenery/rainbow", {-0.4f, horizon - 0.4f}, kFarOrder + 5).setScale(0.9f);
    root.addSprite("color_rings/stacker", {view.min.x + 0.45f, layout.pieceCentre.y - 0.6f}, kMiddleOrder + 10);
}

Clip ripple(float start) {
    constexpr float kLoop = 3.6f;
    constexpr float kSpread = 1.8f;
    return Clip("Ripple", kLoop)
        .loop()
        .scale("", {{0, 0.3f}, {start, 0.3f}, {start + kSpread, 1.25f}, {kLoop, 1.25f}})
        .opacity("", {{0, 0}, {start, 0}, {start + 0.2f, 1}, {start + kSpread, 0}, {kLoop, 0}});
}

/// Rings that spread over the water, lily pads, reeds at its ends, and a hatchling afloat in a swimming ring.
void addPond(Object& root, GameController_Rings& game, const Layout& layout) {
    const auto [centre, scale] = *layout.pond;
    Object& pond = root.addChild("Pond", centre).setScale(scale);
    pond.addSprite("color_rings/pond", {0, 0}, kPondOrder);
    const std::array<std::pair<Vec2, float>, 3> ripples{
        {{{-1.3f, 0.1f}, 0}, {{1.25f, -0.2f}, 1.2f}, {{0.3f, 0.45f}, 2.3f}}};
    for (const auto& [at, start] : ripples) {
        pond.addSprite("color_rings/ripple", at, kPondOrder + 1).add<Animator>().addClip(ripple(start));
    }
    pond.addSprite("color_rings/lily", {-1.75f, -0.35f}, kPondOrder + 2).setScale(0.9f);
    pond.addSprite("color_rings/lily-flower", {1.9f, 0.25f}, kPondOrder + 2);
    pond.addSprite("color_rings/lily", {2.1f, -0.45f}, kPondOrder + 2).setScale({-0.7f, 0.7f});
    addPlant(pond, "scenery/reeds", {-2.45f, -0.05f}, 0.75f, kPondOrder + 3);
    addPlant(pond, "scenery/reeds", {2.55f, 0.15f}, -0.65f, kPondOrder + 3);

    Object& floater = pond.addChild("Floater", {-0.35f, -0.1f});
    floater.addSprite("color_rings/float-back", {0, 0}, kPondOrder + 4).setScale(kFloatScale);
    auto& hatchling = floater.add<PondHatchling>();
    hatchling.head = addDinoHead(
        floater, {.species = Species::Hatchling, .at = {0, 0.33f}, .scale = 0.45f, .order = kPondOrder + 5});
    hatchling.game = game;
    hatchling.board = layout.boardCentre;
    floater.addSprite("color_rings/float-front", {0, 0}, kPondOrder + 6).setScale(kFloatScale);
}

/// A hand drags a ring into the last cell of a row, the row clears, and a star comes.
void fillHelp(Object& frame) {
    constexpr float kPictureCell = kCell * kPixelsPerUnit;
    constexpr float kRowY = 250;
    constexpr Vec2 kPieceStart{0, -320};
    constexpr float kScale = 0.78f;
    frame.addChild("Grass").add<Fill>(HelpPanel::kPictureSize, Color::hex(0xbfe9a0));
    Object& picture = frame.addChild("Picture").setScale(kScale);
    const auto cell = [&](int column) { return Vec2{(column - 1) * kPictureCell, kRowY}; };
    const auto ring = [&](std::string_view size, int column, Color color, std::string name) {
        picture.addSprite(fmt::format("color_rings/ring-{}", size), cell(column))
            .setSkin(color)
            .setName(std::move(name));
    };

    picture.addSprite("color_rings/tray", {0, kRowY}).setSize({3 * kPictureCell + 80, kPictureCell + 80});
    for (int column = 0; column < 3; ++column) picture.addSprite("color_rings/hollow", cell(column));
    ring("big", 0, palette::berry, "Red0");
    ring("small", 0, palette::sky, "Blue");
    ring("small", 1, palette::berry, "Red1");
    ring("big", 1, palette::sun, "Yellow");
    ring("middle", 2, palette::berry, "Placed");
    picture.addSprite("color_rings/beam", cell(1)).setSkin(palette::berry).setName("Beam").setLocalAngle(90);
    picture.find("Beam")->setScale({1, 3.4f});
    picture.addSprite("ui/star", {0, kRowY + 10}).setName("Star");

    picture.addSprite("color_rings/nest", kPieceStart + Vec2{0, -20});
    Object& piece = picture.addChild("Piece", kPieceStart);
    piece.addSprite("color_rings/ring-middle").setSkin(palette::berry);
    piece.addSprite("ui/hand", {30, -120}).setName("Finger");

    const Vec2 drop = cell(2) - kPieceStart;
    auto& animator = picture.add<Animator>();
    animator.unscaled = true;
    animator.addClip(Clip("Show", 4.8f)
                         .loop()
                         .move("Piece", {{1.5f, {0, 0}}, {2.5f, drop}, {4.8f, drop}})
                         .show("Piece", {{0, true}, {2.6f, false}})
                         .sprite("Finger", {{0, "ui/hand"}, {1.35f, "ui/hand-pressed"}, {2.55f, "ui/hand"}})
                         .scale("Placed", {{0, 0}, {2.55f, 0}, {2.75f, 1, Ease::OutBack}})
                         .opacity("Beam", {{0, 0}, {2.9f, 0}, {3.1f, 1}, {3.8f, 0}})
                         .opacity("Red0", {{0, 1}, {3.1f, 1}, {3.5f, 0}, {4.6f, 0}, {4.8f, 1}})
                         .opacity("Red1", {{0, 1}, {3.1f, 1}, {3.5f, 0}, {4.6f, 0}, {4.8f, 1}})
                         .opacity("Placed", {{0, 1}, {3.1f, 1}, {3.5f, 0}})
                         .scale("Star", {{0, 0}, {3.2f, 0}, {3.55f, 1.4f, Ease::OutBack}, {4.4f, 1.4f}, {4.7f, 0}}));
}

void buildScene(Object& root) {
    mainCamera().size = kViewWidth * screen::shape() / 2;
    GameController_Rings& game = addController(root);
    const Layout layout = layOut(game.topBarReach());
    addMeadow(root, layout);
    if (layout.pond) addPond(root, game, layout);
    addBoard(root, game, layout);
    addPieceArea(root, game, layout);
    addMascot(root, game);
    addScore(game);
    addSfxSwitch(game);
    fillHelp(*game.Help->HelpPanelImage);
}

}  // namespace

void registerGame() {
    scenes::add("Game", buildScene);
}

}  // namespace playnest::color_rings
