/*
 * Builds the play scene of the pipe puzzle and registers it together with its level menu. The
 * layout is worked out first, from the screen's clear height, and the header, board and clearing
 * are then placed by it. The board component is the hub: the builders hand it its regions,
 * prefabs, counters and buttons, while the controller receives the level, the board and the
 * mascot. The order in buildScene matters, because later steps read what earlier ones have set up.
 */
#include <fmt/format.h>

#include "games/pipeway/MainController.h"
#include "games/pipeway/PipewayHelp.h"
#include "games/pipeway/PipewaySound.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::pipeway {
namespace {

/// The world is as wide as the screen at 192 pixels a unit, so sheets show at their own size.
constexpr float kViewWidth = screen::kWidth / kPixelsPerUnit;
/// The board's width in board units, and in the world at its full size.
constexpr float kBoardWidth = 500;
constexpr float kBoardWorldWidth = kBoardWidth / kBoardUnitsPerWorldUnit;
constexpr float kTrayMargin = 0.2f;
/// Kept clear below the top bar, the counters and the buttons under the board, in world units.
constexpr float kBelowTopBar = 0.14f;
constexpr float kHeaderHeight = 0.85f;
constexpr float kHeaderGap = 0.12f;
constexpr float kFooterReserve = 1.25f;
// These two are offsets from the middle of the screen's bottom edge in the HUD's units, unlike the
// world units of the reserve above.
constexpr float kFooterButtonY = 130;
constexpr float kFooterButtonX = 300;

/// A screen with room for a clearing of at least this size, between the board and the buttons, has one, where
/// dinosaurs watch.
constexpr float kSmallestClearing = 0.85f;
/// How far the clearing reaches below its middle, and above it with the spectators' heads, at its own size.
constexpr float kClearingBelow = 1.1f;
constexpr float kClearingAbove = 1.4f;
constexpr float kClearingMargin = 0.15f;
constexpr float kLargestClearing = 1.1f;
/// What a tall screen has to spare, beyond the clearing, that goes above the counters.
constexpr float kTallShareAbove = 0.3f;

constexpr float kSparePipeScale = 0.8f;

// Drawing orders, from back to front. A hint lies over the bare cells but under the tiles, the
// ball passes over the stars, and stars in flight cross over the header. The pointing hand comes
// last, so that nothing here covers it.
constexpr int kClearingOrder = kGroundOrder + 20;
constexpr int kSpectatorOrder = kGroundOrder + 40;
constexpr int kFrontOrder = -40;
constexpr int kTrayOrder = 0;
constexpr int kCellOrder = 5;
constexpr int kHintOrder = 8;
constexpr int kTileOrder = 10;
constexpr int kStarOrder = 20;
constexpr int kBallOrder = 30;
constexpr int kHeaderOrder = 40;
constexpr int kFlyingOrder = 60;
constexpr int kDinoOrder = 80;
constexpr int kHandOrder = 90;
constexpr float kHandScale = 0.8f;

/// On the pause panel's board, below its row of buttons and half over its lower edge.
constexpr float kSwitchY = -500;
constexpr float kSwitchX = 95;
constexpr float kSwitchSize = 150;

// Shares of a cell's width: on a board of four, where a cell is 125 units, the ball is 45 across
// and a star 42.5.
constexpr float kBallShare = 0.36f;
constexpr float kStarShare = 0.34f;
constexpr float kDinoScale = 0.8f;
constexpr float kDinoX = 1.4f;
constexpr float kSlotSpacing = 0.62f;
constexpr float kSlotScale = 0.5f / 175 * kPixelsPerUnit;

// Where the parts stand, in world units, with x = 0 in the middle of the screen.
struct Layout {
    float boardScale;
    /// The board's lower left corner.
    Vec2 boardCorner;
    // The middle of the counters' plank, which stays directly above the tray wherever that ends
    // up.
    float headerY;
    /// The clearing's middle and its scale, on a screen tall enough for one.
    std::optional<std::pair<Vec2, float>> clearing;
};

/// The board as large as the screen leaves room for, between the counters under the top bar and the buttons. What a
/// tall screen has to spare below the board becomes a clearing.
Layout layOut(float topBarReach) {
    const Rect view = layout::clearView(topBarReach);
    const float tray = kBoardWorldWidth + 2 * kTrayMargin;
    const float top = view.max.y - kBelowTopBar;
    const float footer = view.min.y + kFooterReserve;
    const float room = top - kHeaderHeight - kHeaderGap - footer;
    // A short screen shrinks the tray and its margins together; a tall one does not enlarge them
    // beyond full size, and the rest becomes `spare`.
    const float scale = std::min(1.0f, room / tray);
    const float spare = std::max(0.0f, room - tray * scale);
    const float clearingHeight = kClearingBelow + kClearingAbove;
    // The margins, 0.15 above and below, come off first. With 3 units to spare the scale is (3 -
    // 0.3) / 2.5 = 1.08; with 4 it would be 1.48 and is held at 1.1. Little spare room makes this
    // small or even negative, which the next line sorts out.
    const float clearingScale = std::min(kLargestClearing, (spare - 2 * kClearingMargin) / clearingHeight);
    const bool tall = clearingScale >= kSmallestClearing;
    // With a clearing, three tenths of what it leaves over goes above the counters: 4 units to
    // spare leave 4 - 0.3 - 2.75 = 0.95, of which 0.285 goes there. Without one, the board just
    // moves down by 35 per cent of the spare room.
    const float above =
        tall ? (spare - 2 * kClearingMargin - clearingHeight * clearingScale) * kTallShareAbove : spare * 0.35f;
    const float trayTop = top - kHeaderHeight - kHeaderGap - above;
    const float boardSide = kBoardWorldWidth * scale;
    const float trayBottom = trayTop - tray * scale;
    Layout layout{.boardScale = scale,
                  .boardCorner = {-boardSide / 2, trayTop - kTrayMargin * scale - boardSide},
                  .headerY = trayTop + kHeaderGap + kHeaderHeight / 2};
    // The clearing reaches further above its origin than below, so the origin sits 0.15 times the
    // scale under the middle of the gap. That leaves equal room over the heads and under the sand.
    const float clearingY = (trayBottom + footer) / 2 + (kClearingBelow - kClearingAbove) / 2 * clearingScale;
    if (tall) layout.clearing = std::pair{Vec2{0, clearingY}, clearingScale};
    return layout;
}

/// Every shape that a tile may have, each with its picture; the name lists its openings.
void fillTables(TileTables& tables) {
    // Entry n of `tilePs` belongs to entry n of `tileSprites`, and the hint tables pair up in the
    // same way, so both lists of a pair must grow together.
    const std::vector<std::pair<TileType, std::string>> kinds{
        {TileType::Start, "start"}, {TileType::Goal, "goal"}, {TileType::Fixed, "fixed"}, {TileType::Normal, "tile"}};
    const std::vector<std::string> ends{"u", "d", "l", "r"};
    const std::vector<std::string> pipes{"ud", "lr", "ur", "ul", "dr", "dl", "udr", "udl", "ulr", "dlr", "udlr"};
    // Keeps the order of the letters, so "ud" gives Up and then Down. A letter other than u, d or
    // l counts as Right.
    const auto sides = [](std::string_view letters) {
        std::vector<Path> paths;
        for (const char letter : letters) {
            paths.push_back(letter == 'u'   ? Path::Up
                            : letter == 'd' ? Path::Down
                            : letter == 'l' ? Path::Left
                                            : Path::Right);
        }
        return paths;
    };
    for (const auto& [type, name] : kinds) {
        // A start or goal has a single opening, hence 4 shapes each; fixed and movable tiles have
        // 11 each, which makes 30 entries.
        const bool end = type == TileType::Start || type == TileType::Goal;
        for (const std::string& letters : end ? ends : pipes) {
            tables.tilePs.push_back({.type = type, .paths = sides(letters)});
            tables.tileSprites.push_back(fmt::format("pipeway/{}-{}", name, letters));
        }
    }
    // The ends of the hinted pipe have one neighbour and so one step.
    for (const std::string& letters : ends) {
        tables.hintPaths.push_back({GetPathVector(sides(letters).front())});
        tables.hintSprites.push_back("pipeway/hint-" + letters);
    }
    // A cell between the ends has two neighbours, so straight pieces and corners are enough, even
    // where the tile has three or four openings.
    for (const std::string_view letters : {"ud", "lr", "ur", "ul", "dr", "dl"}) {
        const std::vector<Path> paths = sides(letters);
        tables.hintPaths.push_back({GetPathVector(paths[0]), GetPathVector(paths[1])});
        tables.hintSprites.push_back(fmt::format("pipeway/hint-{}", letters));
    }
}

void buildTile(Object& object) {
    auto& tile = object.add<Tile>();
    tile.image = object.addSprite("pipeway/tile-ud", {0, 0}, kTileOrder);
    // 125 board units a side, which is one cell of a board of four by four.
    object.add<BoxCollider>(Vec2(kBoardWidth / 4)).asPressable();
}

void buildHintTile(Object& object) {
    auto& hint = object.add<TileHint>();
    hint.image = object.addSprite("pipeway/hint-ud", {0, 0}, kHintOrder);
    // The first and last keys are equal, so the glow does not jump when the clip starts again.
    object.add<Animator>().addClip(Clip("Glow", 1.2f).loop().opacity("", {{0, 0.65f}, {0.6f, 1}, {1.2f, 0.65f}}));
}

/// Sized in board units, for a board of `size` cells.
Template ballPrefab(float cell) {
    // `cell` is captured by value because the template builds its object after this function has
    // returned.
    return {"Ball", [cell](Object& object) {
                object.addSprite("pipeway/ball", {0, 0}, kBallOrder).setSize(Vec2(cell * kBallShare));
            }};
}

Template starPrefab(float cell) {
    return {"Star", [cell](Object& object) {
                object.addSprite("pipeway/star", {0, 0}, kStarOrder).setSize(Vec2(cell * kStarShare));
                object.add<Animator>().addClip(
                    Clip("Twinkle", 1.4f).loop().sway("star", 10).scale("star", {{0, 1}, {0.7f, 1.12f}, {1.4f, 1}}));
            }};
}

// Lays out the tray and the board from the same lower left corner. The tray is sized in world
// units, while everything under the board object is in board units and scaled down with it. `size`
// must be above zero, since the cell's width is divided by it.
Board& addBoard(Object& root, MainController& game, const Layout& layout, int size) {
    Object& tray = root.addChild("Tray", layout.boardCorner);
    const float side = kBoardWorldWidth * layout.boardScale;
    // The corner is the board's and not the tray's, so the picture is centred on the board and
    // made larger by a margin on each side.
    tray.addSprite("pipeway/tray", {side / 2, side / 2}, kTrayOrder)
        .setSize(Vec2(side + 2 * kTrayMargin * layout.boardScale));

    Object& object = root.addChild("Board", layout.boardCorner).setScale(layout.boardScale / kBoardUnitsPerWorldUnit);
    auto& board = object.add<Board>();
    object.add<AudioSource>();
    board.width = kBoardWidth;
    board.loopSound = "pipeway/roll";
    const float cell = kBoardWidth / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Adding a half moves from a cell's corner to its middle: with cells of 125, cell (1,
            // 0) is centred on (187.5, 62.5). The 4 units taken off leave a gap between
            // neighbours.
            object.addSprite("pipeway/cell", (Vec2(x, y) + 0.5f) * cell, kCellOrder).setSize(Vec2(cell - 4));
        }
    }
    board.hintRegion = object.addChild("HintRegion");
    board.tileRegion = object.addChild("TileRegion");
    board.ballRegion = object.addChild("BallRegion");
    // Hangs from the root and not from the board, so flying stars are not scaled with the board
    // and can sort above the header.
    board.starFlyingRegion = root.addChild("StarFlyingRegion").add<SortGroup>(kFlyingOrder).object();

    auto& tables = object.add<TileTables>();
    tables.tilePrefab = {"Tile", buildTile};
    tables.tileHintPrefab = {"TileHint", buildHintTile};
    // The ball and star templates are made for this cell size, so they fit just a board of this
    // `size`.
    tables.ballPrefab = ballPrefab(cell);
    tables.starPrefab = starPrefab(cell);
    fillTables(tables);
    game.board = board;
    return board;
}

// Returns the text, so that the caller can hand it to the board, which keeps the count.
Text& addCounter(Object& header, std::string name, std::string_view icon, Vec2 at, float iconScale) {
    Object& counter = header.addChild(name, at);
    counter.addSprite(icon, {-0.3f, 0}, kHeaderOrder + 1).setScale(iconScale);
    Text& text = counter.addChild(name + "Text", {0.22f, -0.02f}).add<Text>("0", houseLettering(0.42f));
    text.order = kHeaderOrder + 2;
    return text;
}

void addHeader(Object& root, Board& board, const Layout& layout) {
    Object& header = root.addChild("Header", {0, layout.headerY});
    header.addSprite("pipeway/plank", {0, 0}, kHeaderOrder).setSize({kViewWidth - 0.25f, kHeaderHeight});
    board.currentMoveText = addCounter(header, "CurrentMove", "panels/moves", {-2.05f, 0}, 0.9f);
    board.targetMoveText = addCounter(header, "TargetMove", "pipeway/flag", {0.95f, 0}, 0.62f);
    board.bestMoveText = addCounter(header, "BestMove", "ui/crown", {2.2f, 0}, 0.55f);
    for (int slot = 0; slot < 3; ++slot) {
        // The slots stand at x = -1.12, -0.5 and 0.12, between the move counter and the target.
        const Vec2 at{(static_cast<float>(slot) - 1) * kSlotSpacing - 0.5f, 0.02f};
        header.addSprite("ui/star-empty", at, kHeaderOrder + 1).setScale(kSlotScale);
        // The filled star lies over the empty one and starts hidden. The transforms are stored
        // from left to right, so index 0 is the first star.
        Object& star = header.addChild(fmt::format("HeaderStar-{}", slot + 1), at).setActive(false);
        star.addSprite("ui/star", {0, 0}, kHeaderOrder + 2).setScale(kSlotScale);
        board.headerStarTransforms.emplace_back(star);
    }
}

Button& addFooterButton(Object& hud, std::string name, std::string_view icon, float x, Color color) {
    // `name` is read here before the next statement moves it away; swapping the two would lose the
    // place's name.
    Object& place = anchor(hud.addChild(name + "Place"), anchors::Bottom, {x, kFooterButtonY});
    Button& button = addButton(place, std::move(name), Vec2(kButtonSize));
    faceOf(button).addSprite("ui/button").setSkin(color);
    faceOf(button).addSprite(icon);
    return button;
}

// Needs the HUD that addGame has set up. The handlers refer to the board itself, so it must live
// as long as the buttons can be clicked.
void addFooter(MainController& game, Board& board) {
    Object& hud = *game.Hud;
    board.undoButton = addFooterButton(hud, "Undo", "pipeway/undo", -kFooterButtonX, palette::sky);
    board.hintButton = addFooterButton(hud, "Hint", "pipeway/bulb", 0, palette::sun);
    board.redoButton = addFooterButton(hud, "Redo", "pipeway/redo", kFooterButtonX, palette::sky);
    board.undoButton->onClick.subscribe(&board, [&board] { board.UndoMove(); });
    board.redoButton->onClick.subscribe(&board, [&board] { board.RedoMove(); });
    board.hintButton->onClick.subscribe(&board, [&board] { board.ShowHint(); });
}

// Adds one toggle to the pause panel, whose holder must have a child named "Board". The disc is
// scaled by the ratio of the two button sizes, so that the picture matches the smaller or larger
// press area.
template <std::derived_from<ToggleButton> Toggle>
void addSwitch(UIPauseGamePanel& pause, std::string name, float x) {
    Button& button = addButton(*pause.PanelHolder->find("Board"), std::move(name), Vec2(kSwitchSize), {x, kSwitchY});
    // It clicks through the holder's effects instead.
    setClickSound(button, "");
    auto& toggle = button.add<Toggle>();
    toggle.button = button;
    toggle.disc = faceOf(button).addSprite("ui/button");
    toggle.disc->setScale(kSwitchSize / kButtonSize);
    toggle.icon = toggle.disc->addSprite("");
    toggle.content = pause.PanelHolder;
}

/// Where a parent looks for them, and a child at play does not reach them.
void addSwitches(MainController& game) {
    // The centres are 190 apart and each switch is 150 wide, which leaves 40 between them.
    addSwitch<ButtonMusicToggle>(*game.PauseGame, "ButtonMusicToggle", -kSwitchX);
    addSwitch<ButtonSoundToggle>(*game.PauseGame, "ButtonSoundToggle", kSwitchX);
}

void addMascot(Object& root, MainController& game) {
    // Reads the camera's view, so the camera must have its size by now.
    const Rect view = mainCamera().view();
    Object& object = root.addChild("Dino", {kDinoX, view.min.y + 0.1f});
    object.add<SortGroup>(kDinoOrder);
    object.add<AudioSource>();
    auto& dino = object.add<PipewayDino>();
    dino.dino = addDino(object, {.species = Species::Trike, .view = View::Front, .scale = kDinoScale});
    game.dino = dino;
}

/// A sandy clearing with spare pipes lying about, where two small dinosaurs watch the ball.
void addClearing(Object& root, Board& board, const Layout& layout) {
    // Needs a layout with a clearing, which buildScene checks before the call. The positions below
    // are at the clearing's own size and scale with it.
    const auto [centre, scale] = *layout.clearing;
    Object& clearing = root.addChild("Clearing", centre).setScale(scale);
    clearing.addSprite("scenery/clearing", {0, 0}, kClearingOrder);
    addPlant(clearing, "scenery/bush", {-2.75f, 0.3f}, 0.8f, kClearingOrder + 1);
    addPlant(clearing, "scenery/flowers", {2.55f, -0.6f}, 0.9f, kClearingOrder + 1);
    clearing.addSprite("pipeway/spare-pipes", {1.3f, -0.05f}, kClearingOrder + 2).setScale(kSparePipeScale);

    const auto spectator = [&](Species species, Vec2 at, float size) {
        Object& object = clearing.addChild("Spectator", at);
        auto& watcher = object.add<PipewaySpectator>();
        watcher.dino =
            addDino(object, {.species = species, .view = View::Front, .scale = size, .order = kSpectatorOrder});
        // Each spectator is given the board, as it is the ball there that it watches.
        watcher.board = board;
    };
    spectator(Species::Hatchling, {-1.55f, -0.6f}, 0.62f);
    spectator(Species::Crested, {-0.2f, -0.3f}, 0.5f);
}

void buildScene(Object& root) {
    // Comes first, because later steps measure the camera's view.
    mainCamera().size = kViewWidth * screen::shape() / 2;
    auto& game = addGame<MainController>(
        root, {.home = kMenuScene, .levelCount = kLevelCount, .winPanel = WinPanel::Counted, .levelLabel = "Level "});
    // The controller must exist by now: it tells how far down the top bar reaches, and below,
    // which stage to load.
    const Layout layout = layOut(game.topBarReach());
    addPlace(root, Place::Meadow, {.horizon = layout.headerY - 0.6f, .sky = Sky::Day, .frontOrder = kFrontOrder});
    // Loaded before the board is built, because the level's size sets the number and width of the
    // cells. A level that cannot be read still gives a scene, with an empty board.
    game.level = loadLevel(game.StageIndex);
    Board& board = addBoard(root, game, layout, game.level.size);
    addHeader(root, board, layout);
    addFooter(game, board);
    addSwitches(game);
    if (layout.clearing) addClearing(root, board, layout);
    addMascot(root, game);
    auto& help = board.add<SlideHelp>();
    help.board = board;
    help.hand = addHintHand(root, {0, 0}, kHandScale, kHandOrder);
    // The hand stays hidden until the help has something to show.
    help.hand->setActive(false);
}

}  // namespace

// The menu leads to the play scene by its name, and the play scene names the menu as its home, so
// both names must match on the two sides. Both also take the same level count.
void registerGame() {
    scenes::add(kGameScene, buildScene);
    addLevelSelect({.scene = kMenuScene,
                    .TargetScene = kGameScene,
                    .LevelsCount = kLevelCount,
                    .isInt = true,
                    .card = "cards/card-pipeway",
                    .theme = LevelTheme::Meadow});
}

}  // namespace playnest::pipeway
