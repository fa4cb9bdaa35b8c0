#include "games/sort_habitat/SortGameController.h"
#include "kit/Palette.h"
#include "kit/scenery/Scenery.h"

namespace playnest::sort_habitat {
namespace {

constexpr float kCameraSize = 5.5f;
/// A squarer screen sees the habitats closer, and they stand a little lower, clear of the top bar.
constexpr float kSquarerCameraSize = 5;
constexpr float kSquarerDrop = 0.2f;
constexpr float kHorizon = 3;

constexpr int kHabitatOrder = -50;
constexpr int kCentreOrder = -45;
constexpr int kAnimalOrder = 0;
/// The plants at the bottom corners stand behind the habitats, so that no spot is hidden.
constexpr int kFrontOrder = kHabitatOrder - 1;

constexpr float kTopHabitatY = 2.45f;
constexpr float kBottomHabitatY = -2.95f;
constexpr float kCentreY = -0.25f;
constexpr std::array kCentreXs{-1.6f, 0.0f, 1.6f};
/// The habitat's picture is 5 by 2.9 units; it takes a drop anywhere on it.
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

constexpr float kAnimalScale = 1.05f;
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

Template animalTemplate(const Animal& animal) {
    return {animal.name, [animal](Object& object) {
                object.setScale(kAnimalScale);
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

std::vector<Template> animals(std::initializer_list<Animal> list) {
    std::vector<Template> templates;
    for (const Animal& animal : list) templates.push_back(animalTemplate(animal));
    return templates;
}

/// Pale clouds that drift inside the sky's frame, behind its animals.
void addClouds(Object& sky) {
    for (const auto& [at, sprite] :
         {std::pair(Vec2{-1.2f, 0.9f}, "scenery/cloud-1"), std::pair(Vec2{1.1f, -0.2f}, "scenery/cloud-2")}) {
        Object& cloud = sky.addChild("Cloud", at);
        cloud.addSprite(sprite, {0, 0}, kHabitatOrder + 1).setColor({1, 1, 1, 0.35f}).setScale(0.5f);
        cloud.add<SortCloudsScript>();
    }
}

Template habitatTemplate(const char* kind) {
    return {kind, [kind](Object& object) {
                object.addSprite(fmt::format("sort_habitat/{}", kind), {0, 0}, kHabitatOrder);
                auto& scene = object.add<SortingScene>();
                for (const Vec2 at : kSpots)
                    scene.positions.push_back(object.addChild("Spot", at).add<SortScenePosition>());
                if (std::string_view(kind) == "Sea") object.add<SortingSeaScene>();
                if (std::string_view(kind) == "Sky") addClouds(object);
                object.add<BoxCollider>(kHabitatSize).asTrigger();
                object.add<Body>(BodyType::Kinematic);
            }};
}

void buildScene(Object& root) {
    const bool squarer = screen::isSquarer();
    mainCamera().size = squarer ? kSquarerCameraSize : kCameraSize;
    addPlace(root, Place::Meadow, {.horizon = kHorizon, .frontOrder = kFrontOrder, .props = false});

    auto& game = addGame<SortGameController>(root);
    if (squarer) game.setPosition({0, -kSquarerDrop});
    game.groundPrefab = habitatTemplate("Ground");
    game.waterPrefab = habitatTemplate("Sea");
    game.skyPrefab = habitatTemplate("Sky");
    game.pos1 = game.addChild("Pos1", {0, kTopHabitatY});
    game.pos2 = game.addChild("Pos2", {0, kBottomHabitatY});
    game.addSprite("sort_habitat/centre", {0, kCentreY}, kCentreOrder);
    game.gameCenter = game.addChild("Centre", {0, kCentreY}).add<SortHGameCenter>();
    for (const float x : kCentreXs) game.gameCenter->positions.push_back(game.gameCenter->addChild("Spot", {x, 0}));

    game.groundDinos = animals({{"Cat", "cat", {}, true},
                                {"Rex", "rex", palette::mint},
                                {"Trike", "trike", palette::sky},
                                {"Stego", "stego", palette::violet},
                                {"LongNeck", "long-neck", palette::sun},
                                {"Crested", "crested", palette::orange},
                                {"Hatchling", "hatchling", palette::blush},
                                {"OrangeRex", "rex", palette::orange},
                                {"LeafTrike", "trike", palette::leaf}});
    game.waterDinos = animals({{"Turtle", "turtle"},
                               {"Fish", "fish", palette::berry},
                               {"YellowFish", "fish", palette::sun},
                               {"Octopus", "octopus"},
                               {"Crab", "crab"},
                               {"Jelly", "jelly"},
                               {"Whale", "whale"},
                               {"Seahorse", "seahorse"},
                               {"Starfish", "star"}});
    game.skyDinos = animals({{"Bird", "bird"},
                             {"Bee", "bee"},
                             {"Butterfly", "butterfly"},
                             {"Owl", "owl"},
                             {"Flier", "flier", palette::berry},
                             {"SkyFlier", "flier", palette::sky},
                             {"SunFlier", "flier", palette::sun},
                             {"MintFlier", "flier", palette::mint},
                             {"VioletFlier", "flier", palette::violet}});
    game.hand = addHintHand(root).setActive(false).get<HintHand>();
}

}  // namespace

void registerGame() {
    scenes::add("SortHabitat", buildScene);
}

}  // namespace playnest::sort_habitat
