#include "games/odd_game/OddController.h"
#include "kit/scenery/Scenery.h"

namespace playnest::odd_game {
namespace {

constexpr float kCameraSize = 5.5f;
/// A squarer screen has room to spare at the sides: it sees the monsters closer.
constexpr float kSquarerCameraSize = 4.8f;
constexpr float kHorizon = 1.2f;

constexpr int kMatOrder = -60;
constexpr int kHostOrder = -40;
constexpr int kMonsterOrder = 0;
constexpr int kFrontOrder = 50;

/// Two columns of three, staggered a little so that they do not stand like soldiers.
constexpr std::array<Vec2, 6> kPlaces{
    {{-1.3f, 2.55f}, {1.3f, 2.35f}, {-1.3f, 0.15f}, {1.3f, -0.05f}, {-1.3f, -2.25f}, {1.3f, -2.45f}}};
constexpr float kArtScale = 0.82f;
/// Wider than the pictures, for small fingers.
constexpr float kReach = 0.85f;
constexpr float kShadowScale = 1.3f;
constexpr Vec2 kShadowAt{0, -0.62f};

/// Above the bottom of the view.
constexpr float kHostLift = 0.25f;
constexpr float kHostScale = 0.42f;
constexpr float kHelpHandScale = 0.6f;

constexpr int kMonsterCount = 12;

Clip breathing() {
    return Clip("Breathe", 1.6f)
        .loop()
        .squash("Body", {{0, {1, 1}}, {0.8f, {1.04f, 0.96f}}, {1.6f, {1, 1}}})
        .bob("Body", {0, 0.03f});
}

void buildMonster(Object& object) {
    object.add<SortGroup>(kMonsterOrder);
    object.setScale(0);
    auto& monster = object.add<OddMonster>();
    monster.audioSource = object.add<AudioSource>();
    object.addSprite("scenery/shadow", kShadowAt, -1).setScale(kShadowScale);
    Object& body = object.addChild("Body");
    // Any monster, so that the sheet's pages load with the scene; SetSprite() shows the stage's own.
    monster.monsterImg = body.addSprite("odd_game/monster-1");
    monster.monsterImg->setName("Picture").setScale(kArtScale);
    monster.collider = object.add<CircleCollider>(kReach).asPressable();
    object.add<Animator>().addClip(breathing());
}

void addPlayground(Object& root) {
    addPlace(root, Place::Meadow, {.horizon = kHorizon, .frontOrder = kFrontOrder});
    root.addSprite("odd_game/meadow-mat", {0, 0.05f}, kMatOrder);
}

std::vector<std::string> variants(std::string_view ending) {
    std::vector<std::string> names;
    for (int k = 1; k <= kMonsterCount; ++k) names.push_back(fmt::format("odd_game/monster-{}{}", k, ending));
    return names;
}

void buildScene(Object& root) {
    mainCamera().size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    addPlayground(root);

    auto& game =
        addGame<OddController>(root, {.progressBar = true, .leftOut = {Note::Visit}, .endPanelStopsTime = false});
    auto& grid = game.addChild("Grid").add<OddGrid>();
    for (const Vec2 place : kPlaces) grid.positions.push_back(grid.addChild("Place", place));
    game.allGrid = {grid};
    game.monstersCont = game.addChild("Monsters");
    game.monsterPrefab = {"Monster", buildMonster};
    game.allSprites = variants("");
    game.oddSprites = variants("-odd");
    game.host = addDino(root, {.species = Species::Rex,
                               .view = View::Front,
                               .at = {0, mainCamera().view().min.y + kHostLift},
                               .scale = kHostScale,
                               .order = kHostOrder});
    game.handObj = addHintHand(root).setActive(false);
    game.HelpHand = root.addSprite("ui/hand", {0, 0}, kHintOrder).setScale(kHelpHandScale).object();
    game.HelpHand->setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("OddGame", buildScene);
}

}  // namespace playnest::odd_game
