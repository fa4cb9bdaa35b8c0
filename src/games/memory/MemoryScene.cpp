#include "games/memory/MemoryGame.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"

namespace playnest::memory {
namespace {

constexpr float kCameraSize = 5.5f;
/// A squarer screen sees the shelves closer, and the shelves stand lower.
constexpr float kSquarerCameraSize = 4;
constexpr float kSquarerDrop = 1;

constexpr int kWallOrder = kSkyOrder;
constexpr int kWindowOrder = kFarOrder;
constexpr int kFloorOrder = kGroundOrder;
constexpr int kFloorThingsOrder = kMiddleOrder;
constexpr int kShelfOrder = -20;
constexpr int kNestOrder = -10;
constexpr int kEggOrder = 0;
constexpr int kFrontOrder = 50;

/// Four shelves of four slots, in the game's own space, from the top shelf down.
constexpr std::array kShelfHeights{2.45f, 0.8f, -0.85f, -2.5f};
constexpr std::array kSlotXs{-1.8f, -0.6f, 0.6f, 1.8f};

/// The egg's pictures are drawn 1.67 units tall.
constexpr float kEggArtScale = 0.7f;
constexpr Vec2 kEggReach{1.14f, 1.5f};
constexpr float kEggReachMiddle = 0.62f;
constexpr float kEggShadowScale = 0.5f;
constexpr float kBurstScale = 0.55f;

constexpr float kFloorY = -3.25f;
constexpr Vec2 kWindowPlace{0, 1.15f};
constexpr float kPotInset = 0.45f;

Clip wobbling() {
    return Clip("onEggAnimate", 0.6f)
        .rotate("Figure", {{0, 0}, {0.1f, 9}, {0.24f, -7}, {0.38f, 4}, {0.5f, -2}, {0.6f, 0}})
        .squash("Figure", {{0, {1.06f, 0.94f}}, {0.15f, {0.97f, 1.04f}}, {0.35f, {1, 1}}})
        .then("Still");
}

/// A crack and a pop as it opens; it settles back as it closes.
Clip squashing(std::string name, Vec2 first, Vec2 second) {
    return Clip(std::move(name), 0.4f)
        .blendIn(0.02f)
        .squash("Figure", {{0, {1, 1}}, {0.08f, first}, {0.2f, second}, {0.4f, {1, 1}, Ease::OutBack}})
        .then("Still");
}

void buildEgg(Object& object) {
    object.add<SortGroup>(kEggOrder);
    auto& egg = object.add<MemoryEgg>();
    egg.audioSource = object.add<AudioSource>();
    egg.shadow = object.addSprite("cast/shadow").setName("shadow").setScale(kEggShadowScale).object();

    Object& figure = object.addChild("Figure").setScale(kEggArtScale);
    egg.backEgg = figure.addSprite("memory/egg-back", {0, 0}, 0);
    egg.backEgg->setName("egg-back").setActive(false);
    egg.dino = figure.addChild("dino").setActive(false);
    egg.frontEgg = figure.addSprite("memory/egg-1-front", {0, 0}, 2);
    egg.frontEgg->setName("egg-front").setActive(false);
    egg.wholeEgg = figure.addSprite("memory/egg-1-whole", {0, 0}, 3);
    egg.wholeEgg->setName("egg-whole");

    egg.collider = object.add<BoxCollider>(kEggReach).at({0, kEggReachMiddle}).asPressable();
    egg.effect = addDormantEffect(object, Effect::StarBurst, {.at = {0, kEggReachMiddle}, .scale = kBurstScale});
    egg.animator = object.add<Animator>()
                       .addClip(Clip("Still", 0))
                       .addClip(wobbling())
                       .addClip(squashing("Open", {1.16f, 0.86f}, {0.94f, 1.08f}))
                       .addClip(squashing("Close", {0.9f, 1.1f}, {1.08f, 0.94f}));
}

/// Four slots on a plank, each with a nest of straw.
void addShelf(Object& game, float y, std::vector<Ref<MemoryPosition>>& positions) {
    Object& shelf = game.addChild("Shelf", {0, y});
    shelf.add<MemoryShelves>();
    shelf.addSprite("memory/shelf", {0, 0}, kShelfOrder);
    for (const float x : kSlotXs) {
        Object& slot = shelf.addChild("Slot", {x, 0});
        slot.addSprite("memory/nest", {0, 0}, kNestOrder);
        positions.push_back(slot.add<MemoryPosition>());
    }
}

/// A room for hatching: patterned walls and a window on the jungle behind the shelves, and on the floor below them a
/// mother who dozes on her rug, with ferns in pots at the edges.
Dino& addNursery(Object& root, Object& game) {
    const Rect view = mainCamera().view();
    addPattern(root, "memory/wallpaper", kWallOrder);
    addBand(root, "memory/bunting", view.max.y - 0.05f, {.order = kWindowOrder});
    game.addSprite("memory/window", kWindowPlace, kWindowOrder);
    addBand(game, "memory/floor", kFloorY, {.order = kFloorOrder});
    game.addSprite("memory/rug", {0, kFloorY - 1.2f}, kFloorThingsOrder);
    Dino& mother = addDino(game, {.species = Species::LongNeck,
                                  .skin = palette::sun,
                                  .at = {-0.6f, kFloorY - 1.75f},
                                  .scale = 0.5f,
                                  .order = kFloorThingsOrder + 1,
                                  .face = DinoFace::Asleep});
    game.addSprite("memory/basket", {1.5f, kFloorY - 1.5f}, kFloorThingsOrder + 1);
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side < 0 ? view.min.x : view.max.x;
        game.addSprite("memory/pot-fern", {edge - side * kPotInset, kFloorY - 1.95f}, kFrontOrder).flipX = side > 0;
    }
    return mother;
}

void buildScene(Object& root) {
    const bool squarer = screen::isSquarer();
    mainCamera().size = squarer ? kSquarerCameraSize : kCameraSize;
    auto& game = addGame<MemoryGame>(root);
    if (squarer) game.setPosition({0, -kSquarerDrop});
    game.mother = addNursery(root, game.object());
    for (const float y : kShelfHeights) addShelf(game.object(), y, game.positions);
    game.eggPrefab = {"Egg", buildEgg};
    game.hand = addHintHand(game.object()).setActive(false).get<HintHand>();
}

}  // namespace

void registerGame() {
    scenes::add("Memory", buildScene);
}

}  // namespace playnest::memory
