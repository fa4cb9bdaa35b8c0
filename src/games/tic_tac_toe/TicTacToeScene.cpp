/*
 * Builds the scene for one match: the table with its two sides and squares, the opening panel, the
 * help picture and the beach behind. buildScene() draws one opponent and passes it to each part
 * that shows it, so they agree. The table lives in the Hud and the beach in the world, so the
 * table must have its final scale and place before addBeach() measures from it. buildMark() makes
 * the counters for play, panel and help alike.
 */
#include "games/tic_tac_toe/Game5TicTacToeBoard.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"
#include "shell/services/GenericStats.h"

namespace playnest::tic_tac_toe {
namespace {

// Both the size of a square and the distance between centres, so neighbouring squares touch.
constexpr float kCell = 188;
constexpr float kBoardY = -280;
/// Where the two dinosaurs stand, behind the board's top edge.
constexpr Vec2 kDinoPlace{365, 215};
constexpr float kDinoScale = 0.72f;
constexpr Vec2 kIndicatorPlace{108, 345};
constexpr float kHorizonY = 400;
constexpr float kSquarerScale = 0.8f;
constexpr Vec2 kSquarerPlace{0, -50};

// The badge is the side's turn indicator; the counter is the sprite beneath the head on each of
// its marks.
struct Contestant {
    Species species;
    Color skin;
    const char* badge;
    const char* counter;
};

/// The child's counters are light and round, and every opponent's dark and square.
constexpr Contestant kChild{Species::Rex, palette::mint, "tic_tac_toe/badge-rex", "tic_tac_toe/counter-light"};
constexpr std::array<Contestant, 4> kEnemies{{
    {Species::Trike, palette::sky, "tic_tac_toe/badge-trike", "tic_tac_toe/counter-dark"},
    {Species::Stego, palette::blush, "tic_tac_toe/badge-stego", "tic_tac_toe/counter-dark"},
    {Species::Crested, palette::orange, "tic_tac_toe/badge-crested", "tic_tac_toe/counter-dark"},
    {Species::Flier, palette::berry, "tic_tac_toe/badge-flier", "tic_tac_toe/counter-dark"},
}};

DinoOptions portrayal(const Contestant& who, Vec2 at, float scale) {
    return {.species = who.species, .view = View::Front, .skin = who.skin, .at = at, .scale = scale};
}

// place() takes the first Dino it finds under a mark, so a mark must not be made without its head.
void buildMark(Object& mark, const Contestant& who) {
    mark.addSprite(who.counter);
    addDinoHead(mark, portrayal(who, {0, 0}, 0.37f));
}

// `side` is -1 for the left and 1 for the right. It mirrors x alone: the dinosaur's {365, 215}
// becomes {-365, 215}. The mark's builder keeps its own copy of `who`, since marks are made during
// play.
Game5TicTacToeBoard::Side addSide(Object& table, const Contestant& who, float side) {
    return {.dino = addDino(table, portrayal(who, kDinoPlace * Vec2(side, 1), kDinoScale)),
            .turnIndicator = table.addSprite(who.badge, kIndicatorPlace * Vec2(side, 1)).object(),
            .mark = {"Mark", [who](Object& mark) { buildMark(mark, who); }}};
}

std::vector<Game5TicTacToeBoard::Square> addBoard(Object& table) {
    Object& board = table.addChild("Board", {0, kBoardY});
    // Five cells of 188 and 110 more give 1050, a rim of 55 on each side.
    board.addSprite("tic_tac_toe/tray").setSize(Vec2(BoardT::kSide * kCell + 110));
    // The squares have a parent of their own, so place() can reorder them without lifting one
    // relative to the tray.
    Object& grid = board.addChild("Squares");
    std::vector<Game5TicTacToeBoard::Square> squares;
    for (int i = 0; i < BoardT::kCells; ++i) {
        const BoardPosition pos = BoardT::positionOf(i);
        // Rows run downwards while y points up: index 0 lies at (-376, 376), index 12 in the
        // middle and index 24 at (376, -376). The 2 is half of kSide, rounded down, and has to
        // change with it.
        Object& square = grid.addChild(fmt::format("Square-{}", i), Vec2(pos.y - 2, 2 - pos.x) * kCell);
        square.add<Box>(Vec2(kCell));
        // Alternating by index gives a checkerboard only because a row has an odd number of cells:
        // 0 and 5, one above the other, differ.
        squares.push_back(
            {square.add<Button>(), square.addSprite(i % 2 == 0 ? "tic_tac_toe/tile-shell" : "tic_tac_toe/tile-print")});
    }
    return squares;
}

void addBeach(Object& root, const Object& table) {
    // Turns a point on the table into the world point seen at the same place on the screen, so the
    // scenery lines up with the table whatever its scale.
    const auto inWorld = [&](Vec2 onTable) { return mainCamera().screenToWorld(table.toWorld(onTable)); };
    const float horizon = inWorld({0, kHorizonY}).y;
    addPlace(root, Place::Shore, {.horizon = horizon, .props = false});
    const Rect view = mainCamera().view();
    const float scale = view.size().x / screen::kWidth * kPixelsPerUnit;
    sway(root.addSprite("tic_tac_toe/parasol", {view.min.x + 0.15f, horizon - 1}, kMiddleOrder)
             .setScale(scale)
             .setLocalAngle(-16),
         1);
    addPlant(root, "scenery/palm", {view.max.x - 0.1f, horizon - 0.8f}, -1.05f * scale);
    // The shoreline follows the board's lower edge, but goes no further than 0.15 below the view,
    // which keeps the props in sight on short screens.
    const float shoreline = std::max(inWorld({0, kBoardY - 830}).y, view.min.y - 0.15f);
    root.addSprite("tic_tac_toe/castle", {view.min.x + 0.9f * scale, shoreline}, kMiddleOrder).setScale(scale);
    root.addSprite("tic_tac_toe/bucket", {view.max.x - 0.8f * scale, shoreline + 0.15f}, kMiddleOrder).setScale(scale);
    root.addSprite("scenery/starfish", {0.3f, shoreline + 0.35f}, kMiddleOrder);
}

// The panel starts hidden; startMatch() shows it for 4.5 seconds, the length of the clip. The clip
// finds its targets by name, so the names given to the children and to the tracks must match.
Object& addVsPanel(Object& hud, const Contestant& enemy) {
    Object& panel = hud.addChild("VsPanel").setActive(false);
    panel.add<Fill>(screen::size(), palette::ink.withAlpha(0.6f));
    panel.add<TouchArea>();
    Clip clip("Meet", 4.5f);
    // The child, with side -1, gets the upper banner at y 290. It slides in from x -1400, rests at
    // 0 from 0.6 seconds on, and leaves at 4.1 towards 1400; the enemy's does the reverse.
    const auto addBanner = [&](const std::string& name, const Contestant& who, float side, float enters) {
        Object& banner = panel.addChild(name, {0, -290 * side});
        banner.addSprite("tic_tac_toe/banner").setSkin(side < 0 ? palette::sun : Color::hex(0x6b4fa8));
        Dino& dino = addDino(banner, portrayal(who, {270 * side, -230}, 0.92f));
        buildMark(banner.addChild("Mark", {-270 * side, 0}).setScale(1.7f), who);
        clip.moveX(name, {{enters, 1400 * side},
                          {enters + 0.5f, 0, Ease::OutBack},
                          {4.1f, 0},
                          {4.45f, -1400 * side, Ease::InBack}})
            .event(enters, [] { playSound("sfx/whoosh-in"); })
            .event(enters + 0.5f, [&dino, side] {
                // The capture refers to the Dino itself, not to the local name, so it still holds
                // when the event fires after the builder has returned.
                dino.play(DinoClip::Cheer, DinoClip::Wave);
                playSound(side < 0 ? "voice/happy-1" : "voice/roar");
            });
    };
    addBanner("VsPlayer", kChild, -1, 0.1f);
    addBanner("VsEnemy", enemy, 1, 1.1f);
    Object& burst = panel.addSprite("tic_tac_toe/burst").setName("VsGraphics");
    addLabel(burst, "Vs", "VS", {0, 0}, 130);
    // Starts once the second banner has come to rest at 1.6 seconds, and shrinks as both banners
    // leave.
    clip.scale("VsGraphics", {{2.2f, 0}, {2.9f, 1, Ease::OutElastic}, {4.1f, 1}, {4.4f, 0, Ease::InBack}})
        .event(2.2f, [] { playSound("sfx/start"); })
        .event(4.1f, [] { playSound("sfx/whoosh-out"); })
        .opacity("", {{4.3f, 1}, {4.5f, 0}});
    panel.add<Animator>().addClip(clip);
    return panel;
}

/// A hand puts the fourth mark in a row, and wins a trophy.
void fillHelp(Object& picture, const Contestant& enemy) {
    picture.addChild("Sand").add<Fill>(HelpPanel::kPictureSize, palette::sand);
    // Centres four columns on x 0: they lie at -282, -94, 94 and 282.
    const auto cell = [](int column, int row) { return Vec2(column - 1.5f, -row - 0.1f) * kCell; };
    for (int i = 0; i < 8; ++i) picture.addSprite("tic_tac_toe/tile-print", cell(i % 4, i / 4));
    for (const int column : {0, 1, 2}) buildMark(picture.addChild("Mark", cell(column, 0)), kChild);
    for (const int column : {0, 2}) buildMark(picture.addChild("Mark", cell(column, 1)), enemy);
    buildMark(picture.addChild("Fourth", cell(3, 0)), kChild);
    Object& prize = picture.addChild("Prize", {0, 260});
    prize.addSprite("ui/rays").setScale(0.7f);
    prize.addSprite("ui/trophy").setScale(1.3f);
    picture.addSprite("ui/hand", cell(3, 0)).setName("Hand");
    // The tracks share one clock: the fourth mark starts to grow at 0.95 seconds, when the hand is
    // smallest, and the prize follows at 1.3, just after the mark has reached full size.
    picture.add<Animator>().addClip(
        Clip("Show", 3.2f)
            .loop()
            .move("Hand", {{0, {-30, -150}}, {0.8f, {0, 0}}, {1.2f, {0, 0}}, {1.7f, {-30, -150}}})
            .scale("Hand", {{0.8f, 1}, {0.95f, 0.8f}, {1.1f, 1}})
            .scale("Fourth", {{0.95f, 0}, {1.25f, 1, Ease::OutBack}, {3, 1}, {3.2f, 0}})
            .scale("Prize", {{1.3f, 0}, {1.7f, 1, Ease::OutBack}, {3, 1}, {3.2f, 0}}));
}

void buildScene(Object& root) {
    // The options ask for the panels the match uses: the versus panel at its end and the help
    // before it.
    auto& game = addGame<Game5TicTacToeBoard>(root, {.winPanel = WinPanel::Versus, .helpPanel = true});
    const Contestant& enemy = rng::pick(kEnemies);

    Object& table = game.Hud->addChild("Table");
    // Scale and place are settled here, ahead of addBeach(), which converts table points through
    // them.
    if (screen::isSquarer()) table.setScale(kSquarerScale);
    if (screen::isSquarer() && GenericStats::HasAds()) table.setLocalPosition(kSquarerPlace);
    game.child = addSide(table, kChild, -1);
    game.enemy = addSide(table, enemy, 1);
    game.allBoardSquares = addBoard(table);
    game.VsPanel = addVsPanel(*game.Hud, enemy);
    fillHelp(*game.Help->HelpPanelImage, enemy);
    addBeach(root, table);
}

}  // namespace

void registerGame() {
    scenes::add("TicTacToe", buildScene);
}

}  // namespace playnest::tic_tac_toe
