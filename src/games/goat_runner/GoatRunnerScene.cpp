/*
 * Builds everything the player sees in this game, starting from buildScene(), which registerGame()
 * files under the scene's name. The other functions each hang one part on the root they are given:
 * water, shore, runners, banks and the moving help picture. Camera and runners are made before the
 * game, which is then handed references to them, to the banks and to two small friends. The
 * lessons come last, because they are drawn on the help panel that the game brings with it.
 */
#include "games/goat_runner/GoatRunnerCourse.h"
#include "games/goat_runner/GoatRunnerGame.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Layout.h"
#include "kit/ui/HintHand.h"

namespace playnest::goat_runner {
namespace {

/// All five lanes, with a little of either bank; on a tablet, enough to see what is coming.
constexpr float kHalfViewWidth = 4.7f;
constexpr float kLeastCameraSize = 6.4f;
/// Scenery comes round again after this far, which is more than the tallest view.
constexpr float kSceneryPeriod = 28;

constexpr Vec2 kFeetReach{0.5f, 0.5f};
constexpr float kBeachY = -0.55f;
constexpr float kMusicVolume = 0.35f;

// The object stands at -kFeet, and its shadow, figure, collider and splash at kFeet within it, so
// they all meet at the root's origin. Both runners are built on that one spot and left inactive.
GoatRunnerPlayer& addRunner(Object& root, GoatRunnerCamera& camera, Species species, Color skin) {
    constexpr Vec2 kFeet{0, GoatRunnerPlayer::shadowValue};
    Object& object = root.addChild("Runner", -kFeet);
    object.add<SortGroup>(kRunnerOrder);
    auto& runner = object.add<GoatRunnerPlayer>();
    runner.mainCam = camera;
    runner.body = object.add<Body>(BodyType::Kinematic);
    runner.collider = object.add<BoxCollider>(kFeetReach).asTrigger().at(kFeet);
    runner.audioSource = object.add<AudioSource>();
    runner.loopSource = object.add<AudioSource>("goat_runner/patter", true, kEffectVolume);
    runner.Shadow = object.addChild("Shadow", kFeet).setScale(GoatRunnerPlayer::kShadowScale);
    runner.Shadow->addSprite("scenery/shadow", {0, 0}, -2).setScale(3.8f);
    runner.figure = addRunnerFigure(object.addChild("Feet", kFeet), species, skin);
    runner.poofEffect = addDormantEffect(object, Effect::Splash, {.at = kFeet, .scale = 1.8f});
    object.setActive(false);
    return runner;
}

/// Fish swim upstream under the ripples and the mirrored clouds, and dragonflies pass over the banks.
void addWater(Object& root) {
    addPattern(root, "goat_runner/water", kWaterOrder);
    // The step of 4 leaves room for the fish at +2 and the clouds at +3, which are added later but
    // sorted between water and ripples.
    addPattern(root, "goat_runner/ripples", kWaterOrder + 4).options.drift = {0, -0.3f};

    constexpr int kFishCount = 12;
    Layer& shoal = addLayer(root, "Shoal", {.period = {0, kSceneryPeriod}, .drift = {0, 0.7f}});
    for (int i = 0; i < kFishCount; ++i) {
        // kSceneryPeriod is a float, so the division keeps its fraction: fish 1 is at 2.33 and
        // fish 3 at 7. The last is at 25.67, which leaves the usual gap before the first comes
        // round again at 28.
        const Vec2 at{blend(-4.0f, 4.0f, layout::scattered(i).x), kSceneryPeriod * i / kFishCount};
        sway(shoal.addSprite("goat_runner/fish", at, kWaterOrder + 2).setSkin(i % 2 ? palette::orange : palette::blush),
             12, 0.9f);
    }
    constexpr int kCloudCount = 5;
    Layer& mirror = addLayer(root, "Clouds", {.parallax = {1, 0.6f}, .period = {0, kSceneryPeriod}});
    for (int i = 0; i < kCloudCount; ++i) {
        // The clouds change sides every 5.6 units. As their count is odd, cloud 4 and the cloud 0
        // that follows it in the next round are both on the left.
        const Vec2 at{i % 2 ? 3.4f : -3.2f, kSceneryPeriod * i / kCloudCount};
        mirror.addSprite(fmt::format("scenery/cloud-{}", i % 3 + 1), at, kWaterOrder + 3).setOpacity(0.22f);
    }
    Layer& air = addLayer(root, "Air", {.parallax = {1, 1.2f}, .period = {0, kSceneryPeriod}, .drift = {0, 1}});
    for (const Vec2 at : {Vec2(-5, 5), Vec2(5.1f, 11), Vec2(-5.4f, 20)}) {
        sway(air.addSprite("goat_runner/dragonfly", at, kFrontOrder), 18, 1.3f);
    }
}

/// Drawn as the left bank, with the water towards positive x.
Object& addBank(Object& root, std::string name, float side) {
    struct Growth {
        const char* sprite;
        float x, scale;
    };
    constexpr Growth kGrowth[] = {{"scenery/palm", 0.8f, 0.9f},    {"scenery/reeds", 2, 0.8f},
                                  {"scenery/berry-bush", 1.3f, 1}, {"scenery/fern", 1.5f, 0.7f},
                                  {"scenery/tree", 0.9f, 0.95f},   {"scenery/mushrooms", 1.9f, 1.1f},
                                  {"scenery/fronds", 1.6f, 0.8f}};
    // For a side of -1 the x scale is 1, and the bank stays as drawn. For 1 it is -1, which
    // mirrors shallows, bank and plants together, since all of them are children of the wall.
    Object& wall = root.addChild(std::move(name), {0, side * 2.5f}).setScale({-side, 1});
    addWall(wall, "goat_runner/shallows", 0, {.order = kShoreOrder - 2});
    addWall(wall, "goat_runner/bank", 0, {.order = kBankOrder});
    Layer& plants = addLayer(wall, "Plants", {.period = {0, kSceneryPeriod}});
    // Each growth comes twice in a period, with 2 units between neighbours: the palm at 0 and 14,
    // the reeds at 2 and 16.
    constexpr int kPlantCount = 2 * std::size(kGrowth);
    for (int i = 0; i < kPlantCount; ++i) {
        const Growth& growth = kGrowth[i % std::size(kGrowth)];
        // Only the palm at 0.8 and the tree at 0.9 pass this test; they stand farthest from the
        // water. The bool counts as 1 in the sum below, which sorts them above the lower plants.
        const bool tall = growth.x < 1.2f;
        addPlant(plants, growth.sprite, {growth.x, kSceneryPeriod * i / kPlantCount}, growth.scale, kTreeOrder + tall);
    }
    return wall;
}

// Makes the dancers on the shore as well as the game's friends. All are half size and sort one
// above the runner.
Dino& addHatchling(Object& parent, Color skin, Vec2 at, bool facingLeft, DinoClip rest) {
    return addDino(parent, {.species = Species::Hatchling,
                            .skin = skin,
                            .at = at,
                            .scale = 0.5f,
                            .order = kRunnerOrder + 1,
                            .facingLeft = facingLeft,
                            .rest = rest});
}

void addNearShore(Object& root) {
    addBand(root, "goat_runner/near-shore", kBeachY, {.order = kShoreOrder, .fill = "goat_runner/sand"});
    addHatchling(root, palette::sun, {-2, -1.75f}, false, DinoClip::Dance);
    addHatchling(root, palette::blush, {2, -1.85f}, true, DinoClip::Dance);
    root.addSprite("scenery/shell", {-0.7f, -2.9f}, kTurfOrder);
    root.addSprite("scenery/starfish", {1.1f, -3.7f}, kTurfOrder);
    root.addSprite("scenery/pebbles", {-1.3f, -4.9f}, kTurfOrder);
}

/// A hand swipes along `stroke`, and a little runner goes from one place to the other. Points are pixels.
void addLesson(Object& picture, Vec2 from, Vec2 to, Vec2 hand, Vec2 stroke) {
    constexpr float kPupilScale = 0.4f;
    constexpr float kHandScale = 0.65f;
    Sprite& pupil = picture.addSprite("goat_runner/pupil", from);
    addHintHand(picture, {0, 0}, kHandScale)
        .drag(hand, hand + stroke, 0.7f)
        .onRepeat.subscribe(pupil, [&pupil, from, to] {
            // A tween left from the last round would pull the pupil away from its starting place.
            // The callback runs after addLesson() has returned, so it keeps copies of both places.
            killTweens(pupil);
            pupil.setLocalPosition(from).setScale(kPupilScale);
            // Both tweens wait 0.5 seconds and then last equally long, as two scale loops of 0.25
            // fill one move of 0.5. The pupil swells from 0.4 to 0.5 at the halfway point, like a
            // hop, and is back at 0.4 on arrival. Unscaled time keeps them going even while the
            // game's time stands still.
            tween(pupil).moveLocal(to, 0.5f).delay(0.5f).ease(Ease::InOutSine).unscaled();
            tween(pupil).scale(kPupilScale * 1.25f, 0.25f).delay(0.5f).loops(2, Loop::Yoyo).unscaled();
        });
    // The callback sets this too, but until its first call the pupil would be shown at full size.
    pupil.setScale(kPupilScale);
}

void addTutorial(Object& picture) {
    picture.addSprite("goat_runner/help");
    // A swipe of 190 to the right takes the pupil 200 to the right and a little ahead; below, a
    // swipe of 220 upwards sends it 500 straight up.
    addLesson(picture, {-318, 60}, {-118, 130}, {-330, -240}, {190, 0});
    addLesson(picture, {126, -270}, {126, 230}, {296, -260}, {0, 220});
}

void buildScene(Object& root) {
    // The least size takes over once the screen's shape falls below about 1.36, where 4.7 * 1.36
    // gives 6.4.
    mainCamera().size = std::max(kHalfViewWidth * screen::shape(), kLeastCameraSize);
    addWater(root);
    addNearShore(root);
    addCornerPlants(root, kFrontOrder, "scenery/corner-leaves", 0.7f);

    // Must exist before the runners, since addRunner() stores it in each of them.
    auto& camera = mainCamera().add<GoatRunnerCamera>();
    const std::array<Ref<GoatRunnerPlayer>, 2> runners{addRunner(root, camera, Species::Trike, palette::violet),
                                                       addRunner(root, camera, Species::Crested, palette::orange)};
    auto& game =
        addGame<GoatRunnerGame>(root, {.failPanel = true, .countDown = true, .helpPanel = true, .nextReplays = true});
    game.mainCam = camera;
    game.Player = runners;
    game.WallLeft = addBank(root, "WallLeft", -1);
    game.WallRight = addBank(root, "WallRight", 1);
    game.audioSource = game.add<AudioSource>("goat_runner/tune", true, kMusicVolume);
    game.friends = {addHatchling(root, palette::sun, {0, 0}, false, DinoClip::Run),
                    addHatchling(root, palette::blush, {0, 0}, true, DinoClip::Run)};
    // Both friends are made at the origin, where they would stand in plain view if left active.
    for (const Ref<Dino>& dino : game.friends) dino->setActive(false);
    addTutorial(*game.Help->HelpPanelImage);
}

}  // namespace

void registerGame() {
    scenes::add("GoatRunner", buildScene);
}

}  // namespace playnest::goat_runner
