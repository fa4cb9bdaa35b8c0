#include "games/sort_habitat/SortGameController.h"
#include "kit/Palette.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"

namespace playnest::sort_habitat {
namespace {

constexpr float kHorizon = 3;

constexpr int kHabitatOrder = -50;
/// The life in a habitat stands on its picture, behind its animals.
constexpr int kLifeOrder = kHabitatOrder + 1;
constexpr int kCentreOrder = -45;
constexpr int kNestOrder = kCentreOrder + 1;
/// Over the feet of the animal that waits in the nest, under one that is held.
constexpr int kNestLipOrder = 1;
constexpr int kAnimalOrder = 0;
/// The plants at the bottom corners stand behind the habitats, so that no spot is hidden.
constexpr int kFrontOrder = kHabitatOrder - 1;

/// The habitat's picture is 5 by 2.9 units, or wider on a squarer screen; it takes a drop anywhere on it.
constexpr Vec2 kHabitatSize{5, 2.9f};
/// Nine spots in two rows: enough for every animal of a kind.
constexpr std::array<Vec2, 9> kSpots{{{-1.8f, 0.5f},
                                      {-0.9f, 0.5f},
                                      {0, 0.5f},
                                      {0.9f, 0.5f},
                                      {1.8f, 0.5f},
                                      {-1.35f, -0.75f},
                                      {-0.45f, -0.75f},
                                      {0.45f, -0.75f},
                                      {1.35f, -0.75f}}};

/// A nest sits a little above a waiting animal's feet, so that its rim hides them.
constexpr Vec2 kNestAt{0, -0.3f};
constexpr float kNestScale = 0.85f;

constexpr Vec2 kSurfaceAt{0, 0.99f};
constexpr float kSurfaceRoll = 0.12f;
constexpr float kSurfaceSeconds = 2.6f;
constexpr Vec2 kSunAt{-1.35f, 1.12f};
constexpr float kSunScale = 0.75f;
constexpr float kSunTurnSeconds = 40;

/// Wider than the pictures, for small fingers.
constexpr float kReach = 0.7f;

constexpr std::array kVoices{"voice/baby-1", "voice/happy-2", "voice/giggle", "voice/baby-2"};

Clip breathing() {
    return Clip("Idle", 1.8f).loop().squash("Figure", {{0, {1, 1}}, {0.9f, {1.04f, 0.96f}}, {1.8f, {1, 1}}});
}

/// The ways out: a bird flaps off, a cat trots, a turtle plods.
Clip leaving(std::string name, float seconds, float degrees, Vec2 bob, int times) {
    return Clip(std::move(name), seconds).loop().sway("Figure", degrees, times).bob("Figure", bob, times);
}

struct Animal {
    const char* name;
    const char* sprite;
    Color skin = {};
    bool facesLeft = false;
};

/// Where things stand on a screen of one shape. As it stands, it is a tall screen's: the board is about as wide as the
/// screen, and there is height to spare.
struct Layout {
    float cameraSize = 5.5f;
    float cameraY = 0;
    float topHabitatY = 2.45f;
    float bottomHabitatY = -2.95f;
    float centreY = -0.25f;
    /// Of the animals in the middle, the two beside the one in the centre.
    float centreX = 1.6f;
    float animalScale = 1.05f;
    /// How much wider the homes are drawn than on a tall screen; what stands on them spreads out with them.
    float homeWidth = 1;
    std::string_view homeSuffix = "";
};

/// As much wider as the sheet draws the homes named "-wide".
constexpr float kSquarerHomeWidth = 1.28f;
constexpr float kSquarerAnimalScale = 1.2f;
/// The homes stand a little closer to the animals between them, to leave the height to the board's size.
constexpr float kSquarerTopHabitatY = 2.3f;
constexpr float kSquarerBottomHabitatY = -2.8f;
constexpr float kSquarerCentreX = 2.1f;
/// Between the board and the top bar, and between the board and the foot of the screen.
constexpr float kSquarerTopMargin = 0.12f;
constexpr float kSquarerFootMargin = 0.25f;

/// A squarer screen is short for its width: the banner gives up its room, the homes are drawn wider and the animals
/// larger, and the board is seen as close as the height under the top bar allows.
Layout squarerLayout(float topBarReach) {
    Layout layout{.topHabitatY = kSquarerTopHabitatY,
                  .bottomHabitatY = kSquarerBottomHabitatY,
                  .centreX = kSquarerCentreX,
                  .animalScale = kSquarerAnimalScale,
                  .homeWidth = kSquarerHomeWidth,
                  .homeSuffix = "-wide"};
    const float top = layout.topHabitatY + kHabitatSize.y / 2 + kSquarerTopMargin;
    const float bottom = layout.bottomHabitatY - kHabitatSize.y / 2 - kSquarerFootMargin;
    const float clearShare = 1 - topBarReach / screen::height();
    layout.cameraSize = (top - bottom) / clearShare / 2;
    layout.cameraY = bottom + layout.cameraSize;
    return layout;
}

bool hidesBanner() {
    return screen::isSquarer();
}

Template animalTemplate(const Animal& animal, float scale) {
    return {animal.name, [animal, scale](Object& object) {
                object.setScale(scale);
                object.add<SortGroup>(kAnimalOrder);
                auto& dino = object.add<SortDino>();
                dino.audioSource = object.add<AudioSource>();
                dino.dinoSounds = {kVoices.begin(), kVoices.end()};
                object.addSprite("scenery/shadow", {0, -0.45f}, -1);
                Object& figure = object.addChild("Figure");
                Sprite& picture = figure.addSprite(fmt::format("sort_habitat/{}", animal.sprite));
                if (animal.skin.a > 0) picture.setSkin(animal.skin);
                // They all look into the middle of the screen.
                picture.flipX = animal.facesLeft;
                dino.collider = object.add<CircleCollider>(kReach).asTrigger().asPressable();
                object.add<Body>(BodyType::Kinematic);
                dino.animator = object.add<Animator>()
                                    .addClip(breathing())
                                    .addClip(leaving("OnBirdFly", 0.3f, 12, {0, 0.12f}, 1))
                                    .addClip(leaving("OnCatAppear", 0.4f, 6, {0, 0.08f}, 1))
                                    .addClip(leaving("OnTurtleAppear", 1, 4, {0, 0.03f}, 1));
            }};
}

std::vector<Template> animals(std::initializer_list<Animal> list, float scale) {
    std::vector<Template> templates;
    for (const Animal& animal : list) templates.push_back(animalTemplate(animal, scale));
    return templates;
}

/// Pale clouds that drift inside the sky, behind its animals.
void addClouds(Object& sky, Vec2 spread) {
    for (const auto& [at, sprite] :
         {std::pair(Vec2{-1.2f, 0.9f}, "scenery/cloud-1"), std::pair(Vec2{1.1f, -0.2f}, "scenery/cloud-2")}) {
        Object& cloud = sky.addChild("Cloud", at * spread);
        cloud.addSprite(sprite, {0, 0}, kLifeOrder).setColor({1, 1, 1, 0.35f}).setScale(0.5f);
        cloud.add<SortCloudsScript>();
    }
}

/// The pool's surface rolls, its weed sways and bubbles rise.
void addSeaLife(Object& sea, Vec2 spread) {
    Object& surface = sea.addChild("Surface", kSurfaceAt);
    surface.addSprite("sort_habitat/sea-surface", {0, 0}, kLifeOrder).setScale(spread);
    tween(surface)
        .moveLocalX(kSurfaceAt.x + kSurfaceRoll, kSurfaceSeconds)
        .ease(Ease::InOutSine)
        .loops(kForever, Loop::Yoyo);
    addPlant(sea, "scenery/seaweed", Vec2{-1.75f, -1.0f} * spread, 0.5f, kLifeOrder);
    addPlant(sea, "scenery/seaweed", Vec2{2.05f, -0.95f} * spread, -0.38f, kLifeOrder);
    addEffect(sea, Effect::Bubbles,
              {.at = Vec2{-1.75f, -0.7f} * spread, .scale = 0.45f, .order = kLifeOrder, .loop = true});
}

/// A sun that turns slowly, above the clouds.
void addSkyLife(Object& sky, Vec2 spread) {
    Object& sun = sky.addChild("Sun", kSunAt * spread);
    sun.addSprite("sort_habitat/sky-sun", {0, 0}, kLifeOrder).setScale(kSunScale);
    tween(sun).rotateBy(360, kSunTurnSeconds).loops(kForever);
    addClouds(sky, spread);
}

/// Flowers and grass that sway in the breeze.
void addMeadowLife(Object& ground, Vec2 spread) {
    addPlant(ground, "scenery/flowers", Vec2{-2.0f, -0.8f} * spread, 0.75f, kLifeOrder);
    addPlant(ground, "scenery/flowers", Vec2{1.95f, -0.75f} * spread, -0.65f, kLifeOrder);
    addPlant(ground, "scenery/tuft", Vec2{0.8f, -0.1f} * spread, 0.7f, kLifeOrder);
}

Template habitatTemplate(const char* kind, const Layout& layout) {
    return {kind, [kind, spread = Vec2(layout.homeWidth, 1), suffix = layout.homeSuffix](Object& object) {
                const std::string_view place = kind;
                auto& scene = object.add<SortingScene>();
                // Everything seen is under one picture, which can shake its head without moving the drop zone.
                Object& picture = object.addChild("Picture");
                picture.addSprite(fmt::format("sort_habitat/{}{}", kind, suffix), {0, 0}, kHabitatOrder);
                scene.picture = picture;
                if (place == "Sea") addSeaLife(picture, spread);
                if (place == "Sky") addSkyLife(picture, spread);
                if (place == "Ground") addMeadowLife(picture, spread);
                for (const Vec2 at : kSpots)
                    scene.positions.push_back(object.addChild("Spot", at * spread).add<SortScenePosition>());
                if (place == "Sea") object.add<SortingSeaScene>();
                object.add<BoxCollider>(kHabitatSize * spread).asTrigger();
                object.add<Body>(BodyType::Kinematic);
            }};
}

/// A sandy track across the meadow with a straw nest at each centre spot; an animal stands in its nest, the rim
/// in front of its feet.
void addWaitingPlace(SortGameController& game, const Layout& layout) {
    game.addSprite("sort_habitat/centre", {0, layout.centreY}, kCentreOrder);
    game.gameCenter = game.addChild("Centre", {0, layout.centreY}).add<SortHGameCenter>();
    for (const float x : {-layout.centreX, 0.0f, layout.centreX}) {
        Object& spot = game.gameCenter->addChild("Spot", {x, 0});
        game.gameCenter->positions.push_back(spot);
        spot.addSprite("sort_habitat/nest", kNestAt, kNestOrder).setScale(kNestScale);
        spot.addSprite("sort_habitat/nest-lip", kNestAt, kNestLipOrder).setScale(kNestScale);
    }
}

void buildScene(Object& root) {
    // The frame comes first, so that the camera can be aimed clear of its top bar, and the scenery after the camera.
    auto& game = addGame<SortGameController>(root, {.hidesBanner = hidesBanner});
    const Layout layout = screen::isSquarer() ? squarerLayout(game.topBarReach()) : Layout{};
    mainCamera().size = layout.cameraSize;
    mainCamera().setPosition({0, layout.cameraY});
    addPlace(root, Place::Meadow, {.horizon = kHorizon, .frontOrder = kFrontOrder, .props = false});

    game.groundPrefab = habitatTemplate("Ground", layout);
    game.waterPrefab = habitatTemplate("Sea", layout);
    game.skyPrefab = habitatTemplate("Sky", layout);
    game.pos1 = game.addChild("Pos1", {0, layout.topHabitatY});
    game.pos2 = game.addChild("Pos2", {0, layout.bottomHabitatY});
    addWaitingPlace(game, layout);

    game.groundDinos = animals({{"Cat", "cat", {}, true},
                                {"Rex", "rex", palette::mint},
                                {"Trike", "trike", palette::sky},
                                {"Stego", "stego", palette::violet},
                                {"LongNeck", "long-neck", palette::sun},
                                {"Crested", "crested", palette::orange},
                                {"Hatchling", "hatchling", palette::blush},
                                {"OrangeRex", "rex", palette::orange},
                                {"LeafTrike", "trike", palette::leaf}},
                               layout.animalScale);
    game.waterDinos = animals({{"Turtle", "turtle"},
                               {"Fish", "fish", palette::berry},
                               {"YellowFish", "fish", palette::sun},
                               {"Octopus", "octopus"},
                               {"Crab", "crab"},
                               {"Jelly", "jelly"},
                               {"Whale", "whale"},
                               {"Seahorse", "seahorse"},
                               {"Starfish", "star"}},
                              layout.animalScale);
    game.skyDinos = animals({{"Bird", "bird"},
                             {"Bee", "bee"},
                             {"Butterfly", "butterfly"},
                             {"Owl", "owl"},
                             {"Flier", "flier", palette::berry},
                             {"SkyFlier", "flier", palette::sky},
                             {"SunFlier", "flier", palette::sun},
                             {"MintFlier", "flier", palette::mint},
                             {"VioletFlier", "flier", palette::violet}},
                            layout.animalScale);
    game.hand = addHintHand(root).setActive(false).get<HintHand>();
}

}  // namespace

void registerGame() {
    scenes::add("SortHabitat", buildScene);
}

}  // namespace playnest::sort_habitat
