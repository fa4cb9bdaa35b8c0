#include "games/pacman/PacmanGarden.h"

#include "games/pacman/PacmanGame.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"

namespace playnest::pacman {
namespace {

/// How much of the outer hedge, in tiles across and down, the screen may cut off: a little of its leaves at the sides,
/// none at the foot, where the bushes show their roots.
constexpr Vec2 kHedgeOverhang{0.6f, 0};
/// The share of the spare height that lies above the maze.
constexpr float kSkyShare = 0.55f;
/// The horizon hides behind the maze, by this share of the camera's size, to leave room for the sky.
constexpr float kHorizonDrop = 0.14f;
constexpr int kFrontOrder = kHedgeOrder + 1;

struct Season {
    Sky sky;
    Color hedge, bloom, light;
};

/// Five stages each.
constexpr Season kSeasons[] = {
    {Sky::Day, palette::leaf, kWhite, kWhite},
    {Sky::Dawn, Color::hex(0xd96fae), kWhite, Color::hex(0xfff0ec)},
    {Sky::Night, Color::hex(0x2b9aa0), Color::hex(0xffb3e0), Color::hex(0xb4bdf5)},
};

/// The middles of the bushes that make up the hedges, in tiles: on each hedge cell, and between those that touch.
std::vector<Vec2> bushesOf(const Maze& maze) {
    std::vector<Vec2> bushes;
    for (int y = 0; y < 2 * maze.rows(); ++y) {
        for (int x = 0; x < 2 * maze.columns(); ++x) {
            const int left = x / 2, right = (x + 1) / 2, top = y / 2, bottom = (y + 1) / 2;
            if (maze.isHedge(left, top) && maze.isHedge(right, top) && maze.isHedge(left, bottom) &&
                maze.isHedge(right, bottom)) {
                bushes.push_back(maze.offsetOf(x / 2.0f, y / 2.0f));
            }
        }
    }
    return bushes;
}

/// Layer by layer, so that the bushes grow together under one outline. `tile` is a unit of the parent's space.
void addHedges(Object& parent, const Maze& maze, const Season& season, float tile) {
    constexpr const char* kFoliage[] = {"pacman/foliage-1", "pacman/foliage-2", "pacman/foliage-3"};
    constexpr float kBloomShare = 0.16f;
    Object& hedges = parent.addChild("Hedges");
    const std::vector<Vec2> bushes = bushesOf(maze);
    for (const char* layer : {"pacman/hedge-foot", "pacman/hedge-top"}) {
        for (const Vec2 bush : bushes) hedges.addSprite(layer, bush * tile, kHedgeOrder).setSkin(season.hedge);
    }
    for (int index = 0; const Vec2 bush : bushes) {
        const Vec2 chance = layout::scattered(index++);
        if (chance.x < kBloomShare) {
            hedges.addSprite("pacman/bloom", bush * tile, kHedgeOrder).setSkin(season.bloom).flipX = chance.y < 0.5f;
        } else {
            hedges.addSprite(kFoliage[static_cast<int>(chance.y * std::size(kFoliage))], bush * tile, kHedgeOrder);
        }
    }
}

void addMaze(Object& parent, const Maze& maze, const Season& season, float tile) {
    constexpr Color kGravel = Color::hex(0xf0cf8e);
    parent.addChild("Floor").add<Fill>(Vec2(maze.columns() - 1, maze.rows() - 1) * tile, kGravel, kFloorOrder);
    addHedges(parent, maze, season, tile);
}

/// `barPixels` is how far down the top bar reaches.
void aimCamera(const Maze& maze, float barPixels) {
    const float height = screen::height() - barPixels;
    const Vec2 tiles = Vec2(maze.columns(), maze.rows()) - kHedgeOverhang;
    const float tilePixels = std::min(screen::kWidth / tiles.x, height / tiles.y);
    const float middle = tiles.y * tilePixels / 2 + (height - tiles.y * tilePixels) * (1 - kSkyShare);
    const float unitsPerPixel = kBlockSize / tilePixels;
    mainCamera().size = screen::height() / 2 * unitsPerPixel;
    mainCamera().setY((screen::height() / 2 - middle) * unitsPerPixel);
}

/// Clipped dinosaurs look over the far hedge, and the gardener's things lie before the near one.
void addOrnaments(Object& garden, Vec2 corner, const Season& season, float barPixels) {
    const Rect view = layout::viewIn(garden);
    const float size = view.size().x / 8;
    const auto stand = [&](const char* sprite, Vec2 at, float scale, int order) -> Sprite& {
        Sprite& ornament = garden.addSprite(sprite, at, order).setColor(season.light);
        ornament.setScale(Vec2(scale, std::abs(scale)) * size);
        return ornament;
    };
    // The less room there is under the top bar, the lower they duck behind the hedge.
    const float barEdge = view.max.y - view.size().y * barPixels / screen::height();
    const float back = std::min(corner.y + 0.3f, barEdge - 1.3f * size);
    if (back > corner.y - 0.7f) {
        stand("pacman/arch", {0, back}, 1, kFloorOrder - 1).setSkin(season.hedge);
    }
    // The tall ones would stand behind the level label and the hearts.
    if (barEdge - corner.y > 1.3f * size) {
        sway(stand("pacman/topiary-long-neck", {-2.7f * size, back}, 1, kFloorOrder - 1).setSkin(season.hedge), 1);
        sway(stand("pacman/topiary-stego", {2.6f * size, back}, -1, kFloorOrder - 1).setSkin(season.hedge), 1);
    }

    // They need a lawn to stand on, which a squarer screen does not have.
    const float front = -corner.y - 0.5f - 1.25f * size;
    const bool hasLawn = front > view.min.y;
    if (hasLawn) {
        stand("pacman/pond", {0.2f * size, front + 0.3f * size}, 1, kFrontOrder);
        stand("pacman/barrow", {-2.5f * size, front}, 1, kFrontOrder);
        stand("pacman/watering-can", {2.6f * size, front + 0.1f * size}, -1, kFrontOrder);
    }
    const float bed = std::min(view.min.y, hasLawn ? front - 0.5f * size : -corner.y - 0.85f * size);
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
        sway(stand("pacman/flower-bed", {x * size, bed}, x < 0 ? 1 : -1, kFrontOrder), 1.5f);
    }
    // A squarer screen has lawn at the sides instead.
    if (view.max.x - corner.x < 0.9f) return;
    for (int index = 0; index < 2 * corner.y; ++index) {
        const float side = index % 2 == 0 ? -1 : 1;
        stand("pacman/flower-bed", {side * (corner.x + 0.4f + 0.7f * size), corner.y - 1.2f - index}, side * 0.6f,
              kFloorOrder - 1);
    }
}

/// Keeps the help picture's dinosaur under the swiping hand, and lets it eat the meat at the end.
class HelpWalk : public Component {
public:
    Ref<HintHand> hand;
    Ref<Dino> dino;
    Ref<Sprite> meat;

    void created() override {
        home_ = dino->localPosition().x;
        hand->onRepeat.subscribe(this, [this] { restart("walk", walk()); });
    }

private:
    Sequence walk() {
        killTweens(dino);
        dino->setLocalPosition({home_, dino->localPosition().y});
        meat->setActive(true);
        co_await unscaledSeconds(0.45f);
        dino->play(DinoClip::Run);
        co_await tween(dino).moveLocalX(meat->localPosition().x, 0.9f).ease(Ease::Linear).unscaled();
        meat->setActive(false);
        dino->play(DinoClip::Eat);
    }

    float home_ = 0;
};

/// A tray with a tick or a cross, and the things that it is meant for.
void addHelpTray(Object& picture, float x, const char* verdict, Color color, const std::array<const char*, 3>& things) {
    Object& tray = picture.addChild("Tray", {x, -320});
    tray.addSprite("ui/card").setSkin(color).setSize({410, 210});
    for (float thingX = -128; const char* thing : things) {
        tray.addSprite(thing, {thingX, -12}).setScale(0.62f);
        thingX += 128;
    }
    tray.addSprite(verdict, {0, 112});
}

}  // namespace

void addGarden(Object& root, const Maze& maze, int stage, float barPixels) {
    const Season& season = kSeasons[(stage - 1) * std::size(kSeasons) / kStageCount];
    const Vec2 corner = maze.offsetOf(maze.columns() - 1, 0);
    aimCamera(maze, barPixels);
    const float horizon = corner.y * kBlockSize - kHorizonDrop * mainCamera().size;
    addPlace(root, Place::Meadow, {.horizon = horizon, .sky = season.sky, .props = false});
    Object& garden = root.addChild("Garden").setScale(kBlockSize);
    addMaze(garden, maze, season, 1);
    addOrnaments(garden, corner, season, barPixels);
}

void drawHelp(Object& picture) {
    picture.add<Fill>(HelpPanel::kPictureSize, palette::cream);
    Object& corner = picture.addChild("Corner", {0, 205});
    addMaze(corner, parseMaze("#######\n#.....#\n####.##"), kSeasons[0], kPixelsPerUnit);
    auto& walk = corner.add<HelpWalk>();
    walk.meat = corner.addSprite("pacman/meat", {270, 0});
    walk.dino = addDino(corner, {.skin = palette::sky, .at = {-270, -70}, .scale = 0.46f});
    walk.dino->animator().unscaled = true;
    corner.addSprite("pacman/swipe", {0, -205});
    walk.hand = addHintHand(corner).drag({-230, -205}, {230, -205}, 1.1f);

    addHelpTray(picture, -212, "pacman/tick", Color::hex(0xbdf0c8), {"pacman/meat", "pacman/shield", "pacman/cracker"});
    addHelpTray(picture, 212, "pacman/cross", Color::hex(0xffc9d2), {"pacman/burr", "pacman/crab", "pacman/bomb"});
}

}  // namespace playnest::pacman
