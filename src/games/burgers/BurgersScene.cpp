/*
 * Builds the burger scene from code and hands its parts to BurgersGame. The camera size comes
 * first, because headroom(), the dark overlay and the places derived from them read it while the
 * scene is built. The game object comes next, since the opening keeps a reference to it, and then
 * each helper adds one part under the root and returns the component that the game stores. Sorting
 * orders, not the order of creation, decide what covers what.
 */
#include "games/burgers/BurgersScene.h"

#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"

namespace playnest::burgers {
namespace {

/// On a taller screen than 16:9 the view grows, so that it stays as wide.
constexpr float kCameraSize = 5;
// Half the width seen at 9:16, which is 2.8125; buildScene() grows the camera size to keep it on
// narrower screens.
constexpr float kHalfWidth = kCameraSize * 9 / 16;

constexpr float kNearTableY = -3.15f;
constexpr Vec2 kClothSize{7.2f, 7.4f};

constexpr std::array kCustomers{Species::Rex, Species::Trike, Species::Stego, Species::Crested};
constexpr Vec2 kDinoEntrance{0, -7};
constexpr Vec2 kDinoFeet{0, -1.7f};
constexpr float kDinoSize = 1.55f;
// Measured from the customer's own object, as kDinoFeet is, so the crumbs stay at the mouth while
// the customer moves.
constexpr Vec2 kDinoMouth{0, 0.95f};

constexpr float kMenuY = 1.85f;
/// Above the customer's head, and beside the pause button.
constexpr Vec2 kSquarerMenuPlace{-0.45f, 1.8f};
constexpr float kMenuCell = 0.96f;
constexpr float kNextReach = 0.62f;

/// How much more is seen at the top than on a screen of 16:9.
float headroom() {
    // Zero on a screen of 9:16 or wider, and 1.25 on one of 9:20. Callers add a share of it to a
    // height, so that things spread into the extra space.
    return mainCamera().size - kCameraSize;
}

// The room fills the orders from -100 for the wallpaper to -95 for the ferns, all behind the lamps
// at -60. The booth is added before the shelves but has the higher order, so it is drawn over
// them.
void addRoom(Object& root) {
    addPattern(root, "burgers/wallpaper", kWallOrder);
    root.addSprite("burgers/window", {0, 1.2f}, kWallOrder + 1);
    addBand(root, "burgers/tiles", -0.95f, {.order = kWallOrder + 2});
    root.addSprite("burgers/booth", {0, kNearTableY}, kWallOrder + 4);
    root.addSprite("burgers/shelf-jars", {-2.35f, 0.95f}, kWallOrder + 3);
    root.addSprite("burgers/shelf-cake", {2.35f, 0.95f}, kWallOrder + 3);
    root.addSprite("burgers/picture", {-2.35f, -0.1f}, kWallOrder + 3);
    root.addSprite("burgers/clock", {2.35f, -0.1f}, kWallOrder + 3);
    // With a headroom of 1.25 the bunting rises by 0.75, to 5. The lamps use the same share, so
    // they keep their distance of 1.6 below it.
    addBand(root, "burgers/bunting", 4.25f + headroom() * 0.6f, {.order = kWallOrder + 3});
    for (const float side : {-1.0f, 1.0f}) {
        // The sign of side goes into the size as well as the place, so the two ferns are built as
        // opposites.
        addPlant(root, "scenery/fern", {side * 2.7f, kNearTableY - 0.1f}, side * 1.15f, kWallOrder + 5);
    }
}

BurgersLamp& addLamp(Object& root, float x) {
    Object& object = root.addChild("Lamp", {x, 2.65f + headroom() * 0.6f});
    auto& lamp = object.add<BurgersLamp>();
    // The light is one order below the lamp's body, which therefore covers its middle.
    lamp.lampLight = object.addSprite("burgers/lamp-light", {0, 0}, kLampOrder).object();
    lamp.lightEffect = addDormantEffect(object, Effect::Sparkle, {.at = {0, -0.4f}});
    object.addSprite("burgers/lamp", {0, 0}, kLampOrder + 1);
    return lamp;
}

void addOpening(Object& root, BurgersGame& game) {
    Object& object = root.addChild("Background");
    auto& background = object.add<BurgersBackground>();
    background.game = game;
    background.audioSource = object.add<AudioSource>();
    background.lamp1 = addLamp(object, -2.15f);
    background.lamp2 = addLamp(object, 2.15f);
    // The size is taken from the view at this moment, so the camera must already be set. Order 70
    // lies above the order card at 60.
    background.overlay =
        object.addChild("Overlay").add<Fill>(mainCamera().view().size(), Color::hex(0x2a1c55, 0.6f), kDarknessOrder);
}

BurgersTable& addTable(Object& root) {
    Object& table = root.addChild("Table", {0, kNearTableY}).setScale(BurgersTable::initScale);
    // The cloth is drawn for the close view, so that it is sharp in both.
    Object& cloth = table.addChild("Cloth").setScale(1 / BurgersTable::initScale);
    // The cloth's scale cancels the table's first scale, so that scale has to go into the size
    // instead. At a table scale of 1 the cloth is then kClothSize, 7.2 wide, and at any other
    // scale it grows or shrinks with the table.
    const Vec2 size = kClothSize * BurgersTable::initScale;
    cloth.addSprite("burgers/cloth", {-size.x / 2, 0}, kTableOrder).setTiled(size);
    Sprite& hem = cloth.addSprite("burgers/hem", {0, 0}, kTableOrder + 1);
    // The hem is tiled over the full width of the cloth but keeps the height of its picture.
    hem.setTiled({size.x, hem.size().y});
    const float frontX = screen::isSquarer() ? 3.05f : 2.55f;
    // The fries and the shake hang on the table and not on the cloth, so these are distances in
    // the table's units and change with its scale. A taller view pushes them further down.
    const float frontY = -5.75f - headroom() * 0.65f;
    table.addSprite("burgers/fries", {-frontX, frontY}, kFrontOrder).setAngle(-10);
    table.addSprite("burgers/shake", {frontX, frontY - 0.1f}, kFrontOrder).setAngle(8);
    auto& rules = table.add<BurgersTable>();
    rules.placeSetting = cloth.addSprite("burgers/place-setting", {0, -1.25f}, kTableOrder + 2).object();
    return rules;
}

Object& addCrumbs(Object& customer) {
    // Inactive, so no crumbs fly while the scene is being built.
    Object& crumbs = customer.addChild("Crumbs", kDinoMouth).setActive(false);
    // The bits fan out upwards and fall back: one thrown straight up at 3 is level with the mouth
    // again after 2 * 3 / 9, or 0.67 seconds, within the longest life of 0.9.
    crumbs.add<Particles>(ParticleStyle{.sprites = {"burgers/drop"},
                                        .colors = {palette::orange, palette::sun, palette::mint, palette::bark},
                                        .burst = 14,
                                        .radius = 0.3f,
                                        .direction = {10, 170},
                                        .speed = {1.5f, 3},
                                        .life = {0.6f, 0.9f},
                                        .scale = {0.3f, 0.55f},
                                        .spin = {-200, 200},
                                        .gravity = {0, -9}},
                          kEffectOrder);
    return crumbs;
}

BurgersPlayer& addCustomer(Object& root) {
    Object& object = root.addChild("Customer", kDinoEntrance);
    auto& customer = object.add<BurgersPlayer>();
    // The species is drawn anew each time the scene is built. The clips are bound to names, so the
    // same names work for whichever customer comes.
    customer.figure = addDino(object, {.species = rng::pick(kCustomers),
                                       .view = View::Front,
                                       .at = kDinoFeet,
                                       .scale = kDinoSize,
                                       .order = kDinoOrder,
                                       .shadow = false})
                          .on("onArrive", DinoClip::Wave)
                          .on("onWaiting", DinoClip::Idle)
                          .on("onRight", DinoClip::Cheer)
                          .on("onWrong", DinoClip::HeadShake);
    customer.figure->hang(DinoSocket::Belly, "burgers/bib", {0, 0.62f}, 0);
    // The two crumb bursts are separate objects, so one can start while the other is still in the
    // air.
    customer.eatingEffects = {addCrumbs(object), addCrumbs(object),
                              addDormantEffect(object, Effect::Hearts, {.at = {0, 1.8f}, .scale = 1.6f})};
    return customer;
}

BurgersMenuItem& addMenuItem(BurgersMenu& menu, const char* food, Vec2 at) {
    constexpr Vec2 kMarkPlace{0.29f, -0.28f};
    Object& object = menu.addChild("Item", at);
    auto& item = object.add<BurgersMenuItem>();
    // Copied from the menu, which must therefore have its audio source before the first item is
    // added.
    item.audioSource = menu.audioSource;
    item.background = object.addSprite("burgers/highlight", {0, 0}, 1).object();
    item.picture = object.addSprite(fmt::format("burgers/icon-{}", food), {0, 0}, 2).object();
    // The check and the cross share one place, and both start at scale 0, so neither is seen until
    // it is grown.
    item.menuCheck = object.addSprite("burgers/check", kMarkPlace, 3).setScale(0);
    item.menuWrong = object.addSprite("burgers/cross", kMarkPlace, 3).setScale(0);
    return item;
}

/// Each tray is a column of the card, and the two short ones leave room for the button.
BurgersMenu& addMenu(Object& root) {
    Object& object =
        root.addChild("Menu", screen::isSquarer() ? kSquarerMenuPlace : Vec2(0, kMenuY + headroom() * 0.3f));
    object.add<SortGroup>(kMenuOrder);
    object.addSprite("burgers/order-card");
    auto& menu = object.add<BurgersMenu>();
    menu.audioSource = object.add<AudioSource>();
    for (int step = 0; step <= kSauceStep; ++step) {
        for (int food = kStepStarts[step]; food < kStepStarts[step + 1]; ++food) {
            // Columns are counted from the middle one and rows down from the top: the second food
            // of step 0 gets cell (-2, 0), which is (-1.92, 0) on the card. The end of a step is
            // the start of the next, so kStepStarts needs one entry beyond the sauce step.
            const Vec2 cell(step - 2, 1 - (food - kStepStarts[step]));
            menu.menuItems[food] = addMenuItem(menu, kFoods[food], cell * kMenuCell);
        }
    }
    // Midway between the columns of steps 3 and 4, below their foods.
    menu.nextBtn = addNextButton(object, "MenuNext", {1.5f * kMenuCell, -1.15f});
    return menu;
}

void buildScene(Object& root) {
    const Vec2 screenSize = screen::rect().size();
    // A screen of 9:20 gives 2.8125 * 20 / 9, or 6.25; a wider one than 9:16 would give less than
    // 5 and is held there.
    mainCamera().size = std::max(kCameraSize, kHalfWidth * screenSize.y / screenSize.x);
    addRoom(root);

    auto& game = addGame<BurgersGame>(root, {.failPanel = true, .endWordsIgnoreFailure = true});
    addOpening(root, game);
    game.recipeGenerator = game.add<BurgersRecipe>();
    game.table = addTable(root);
    game.dino = addCustomer(root);
    game.menu = addMenu(root);
    game.oven = addOven(root);
    game.plates = addPlates(root);
    // The plates compare this camera's size when they show Next, to decide whether the button is
    // shifted.
    game.plates->mainCam = mainCamera().add<BurgerCamera>();
}

}  // namespace

BurgersNext& addNextButton(Object& parent, std::string name, Vec2 at) {
    Object& button = parent.addChild(std::move(name), at).setActive(false);
    button.add<CircleCollider>(kNextReach).asPressable();
    button.addSprite("burgers/next", {0, 0}, kSlotOrder);
    // The button swells to 1.1 and settles again once a second.
    button.add<Animator>().addClip(Clip("Beckon", 1).loop().scale("next", {{0, 1}, {0.5f, 1.1f}, {1, 1}}));
    return button.add<BurgersNext>();
}

void registerGame() {
    scenes::add("Burgers", buildScene);
}

}  // namespace playnest::burgers
