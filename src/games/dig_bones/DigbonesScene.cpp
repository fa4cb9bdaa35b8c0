/*
 * Builds the whole scene in code: camera, desert, the three stages, and the guide. Each stage is
 * an object under the root with its own component, and the builders fill in the references and
 * templates that the component works with later. Templates hold functions that furnish an object
 * when it is instantiated, so spots, bones and skeletons are described here but made during play.
 * Several builders depend on the camera, which is therefore aimed first, and the guide comes last
 * because it reads the finished game. Names, child order and colliders set here are what the
 * puzzle and the guide rely on to match bones with slots.
 */
#include "games/dig_bones/DigbonesGuide.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"

namespace playnest::dig_bones {
namespace {

constexpr float kLeastCameraSize = 5;
constexpr float kLeastHalfWidth = 2.8125f;

// Drawing order from back to front. The gaps leave room for small steps: the living dinosaur takes
// 21, just over its bones, and a bone in the hand goes from 60 to 61, still under the bars.
constexpr int kFloorOrder = -100;
constexpr int kPropOrder = -90;
constexpr int kSpotOrder = 0;
constexpr int kSandOrder = 10;
constexpr int kSkeletonOrder = 20;
constexpr int kGuideOrder = 40;
constexpr int kFoundBoneOrder = 50;
constexpr int kToolOrder = 60;
constexpr int kBarOrder = 70;

constexpr float kHorizon = 2.45f;
constexpr Vec2 kPitCentre{0, -1.15f};
// Applied to widths alone. The pit, the spots, the drifts and the guide's place share it through
// pitStretch, so they keep together on a squarer screen.
constexpr float kSquarerPitStretch = 1.3f;
constexpr Vec2 kSpotPitch{1.65f, 1.27f};
constexpr float kSandRowPitch = 1.02f;
/// Half the width of the widest drift, at its largest stretch and tilt.
constexpr float kDriftHalfWidth = 1.15f;
constexpr Vec2 kShowcasePlace{0.68f, 1.75f};
constexpr float kShowcasePitch = 0.8f;
constexpr float kToolRowY = -4.15f;

constexpr Vec2 kGuidePlace{-2.02f, 1.1f};
constexpr float kGuideScale = 0.7f;

/// The skeleton turns about a point among its ribs.
constexpr Vec2 kSkeletonPlace{-0.5f, -0.6f};
constexpr float kPodiumY = -1.85f;
/// The bones are drawn to fit the cast at this scale.
constexpr float kFossilScale = 1.45f;
/// Where each dinosaur's feet go for it to stand in the middle.
constexpr std::array kFeetX{0.2f, 0.16f, 0.46f};
constexpr Vec2 kBoneMatPlace{0, -3.74f};
// Measured from the middle of the mat, so the first is at (-1.75, -3.29) in the stage. There must
// be at least kBoneCount of them, as createBones takes one for each bone.
constexpr Vec2 kBonePlaces[] = {{-1.75f, 0.45f}, {0, 0.5f}, {1.75f, 0.45f}, {-0.9f, -0.5f}, {0.9f, -0.5f}};

constexpr Color kSandColor = Color::hex(0xffe08a);
constexpr Color kRockColor = Color::hex(0xb3a2ec);
constexpr Color kDirtColor = Color::hex(0xe58440);

float pitStretch() {
    return screen::isSquarer() ? kSquarerPitStretch : 1;
}

/// Lumps that are thrown up and fall.
Particles& addClods(Node& parent, Vec2 at, Color color, int count, Range scale) {
    return parent.addChild("Clods", at)
        .add<Particles>(ParticleStyle{.sprites = {"dig_bones/clod"},
                                      .colors = {color},
                                      .burst = count,
                                      .radius = 0.2f,
                                      .direction = {35, 145},
                                      .speed = {2, 4},
                                      .life = {0.5f, 0.7f},
                                      .scale = scale,
                                      .spin = {-300, 300},
                                      .gravity = {0, -12}},
                        kEffectOrder);
}

/// Makes an object something to drag, which reports what it touches.
template <class Shape, class Size>
Shape& addGrip(Object& object, Size size) {
    // Kinematic, because it is the drag that moves the object and not the physics.
    object.add<Body>(BodyType::Kinematic);
    // The shape decides what a size is: a radius for a circle, a width and height for a box.
    auto& collider = object.add<Shape>(size);
    collider.asPressable();
    return collider;
}

void addMat(Object& stage, Vec2 at, Vec2 size) {
    stage.addSprite("dig_bones/mat", at, kPropOrder).setSize(size);
}

// The place

void aimCamera() {
    Camera& camera = mainCamera();
    // A shape of 2 asks for 5.625, so the view grows to keep its width. A shape of 1.5 asks for
    // about 4.22, and the least size of 5 wins.
    camera.size = std::max(kLeastCameraSize, kLeastHalfWidth * screen::shape());
    // The extra height is shared unevenly: at a size of 5.625 the camera rises by 0.1875. At the
    // least size it stays at 0.
    camera.setY((camera.size - kLeastCameraSize) * 0.3f);
}

void addDesert(Object& root) {
    // The sun and the clouds hang from the top edge of the view, so the camera has to be aimed
    // before this.
    const Rect view = mainCamera().view();
    addSky(root, Sky::Day, kHorizon);
    root.addSprite("scenery/sun", {0.4f, view.max.y - 1.6f}, kSkyOrder + 10);
    addClouds(root, kHorizon + 1.3f, view.max.y - 0.5f, 3);
    addBand(root, "dig_bones/mesas", kHorizon);
    addBand(root, "dig_bones/dunes", kHorizon, {.order = kGroundOrder, .fill = "dig_bones/ground"});
    root.addSprite("dig_bones/tent", {1.55f, kHorizon - 0.05f}, kMiddleOrder).setScale(0.8f);
    addPlant(root, "dig_bones/cactus", {-0.7f, kHorizon - 0.1f}, 0.55f);
    addPlant(root, "dig_bones/cactus", {3.25f, 1.4f}, -0.9f);
    for (const Vec2 place : {Vec2(-2.1f, 0.3f), {2.2f, -0.6f}, {-3.2f, -2.4f}, {3.1f, -3.6f}, {-1.2f, -6}}) {
        root.addSprite("dig_bones/ripples", place, kMiddleOrder);
    }
    root.addSprite("dig_bones/tracks", {0.3f, -5.4f}, kMiddleOrder);
    addCornerPlants(root, kFloorOrder, "dig_bones/agave", 0.8f);
}

void addGuide(Object& root, DigbonesGame& game) {
    // Stretched in x alone, so on a squarer screen the guide stands at about -2.63, still beside
    // the wider pit.
    Object& object = root.addChild("Guide", kGuidePlace * Vec2(pitStretch(), 1)).setScale(kGuideScale);
    if (screen::isSquarer()) object.moveBy({0, -0.1f}).setScale(kGuideScale * 0.94f);
    auto& guide = object.add<DigbonesGuide>();
    guide.game = game;
    guide.dino = addDino(object, {.species = Species::Hatchling,
                                  .view = View::Front,
                                  .skin = palette::sky,
                                  .scale = 1.15f,
                                  .order = kGuideOrder});
    guide.dino->hang(DinoSocket::HeadTop, "dig_bones/hat", {0, -0.12f}).setScale(0.92f);
    // Added to the root and not to the guide, whose scale of 0.7 would otherwise act on it as
    // well.
    guide.hand = addHintHand(root);
    // Has to start hidden, since offerHint starts a drag when it finds the hand inactive.
    guide.hand->setActive(false);
    guide.frontRow = {0, -4.65f};
}

// Brushing

void addSand(Object& layout, Vec2 at) {
    Object& object = layout.addChild("sand", at).setTag("DigBonesSands");
    object.add<CircleCollider>(0.25f).asTrigger();
    auto& sand = object.add<DigbonesDirtScratch>();
    sand.graphic = object.addSprite("dig_bones/sand", {0, 0}, kSandOrder);
    // The tilt and stretch are on the picture alone, so the collider has the same size for every
    // drift. Wider ranges here need a larger kDriftHalfWidth.
    sand.graphic->setAngle(rng::real(-5, 5)).setScale({rng::real(0.95f, 1.1f), rng::real(1.05f, 1.25f)});
    sand.puffEffect = addDormantEffect(object, Effect::DustPuff, {.color = kSandColor});
}

/// Rows of drifts from the far side of the pit to the near one, each spread over its width and whole on the screen.
Template sandLayout(std::string name, std::array<int, 4> rows) {
    // The rows are captured by value, because the function runs after sandLayout has returned.
    return {std::move(name), [rows](Object& layout) {
                layout.setPosition(kPitCentre);
                const float onScreen = mainCamera().halfExtent().x - kDriftHalfWidth;
                // The narrower of pit and screen sets the limit. With a half width of 2.8125 the
                // screen leaves 1.6625, less than the 1.85 of an unstretched pit.
                const float reach = std::min(2.75f * pitStretch() - 0.9f, onScreen);
                // Four rows centred on the pit, at 1.53, 0.51, -0.51 and -1.53.
                for (float y = 1.5f * kSandRowPitch; const int count : rows) {
                    // A row needs at least two drifts, or the division is by zero. Four are placed
                    // at 0, 1/3, 2/3 and 1 of the way across; the float keeps the fractions.
                    for (int i = 0; i < count; ++i) addSand(layout, {blend(-reach, reach, i / (count - 1.0f)), y});
                    y -= kSandRowPitch;
                }
            }};
}

DigbonesScrtach& addScratchStage(Object& root) {
    Object& object = root.addChild("Scratch");
    auto& stage = object.add<DigbonesScrtach>();
    // The first layout has 18 drifts in staggered rows, the second 24 in even ones.
    stage.sandsPrefabs = {sandLayout("TallSands", {4, 5, 4, 5}), sandLayout("WideSands", {6, 6, 6, 6})};

    // The brush belongs to this stage, so it fades and goes away together with the sand.
    Object& brush = object.addChild("Finger", {0, kToolRowY});
    addGrip<BoxCollider>(brush, Vec2(0.95f, 1.4f));
    stage.finger = brush.add<DigbonesFinger>();
    stage.finger->audioSource = brush.add<AudioSource>("dig_bones/brushing", true, kEffectVolume);
    stage.finger->graphic = brush.addChild("Graphic");
    sway(stage.finger->graphic->addSprite("dig_bones/brush", {0, 0}, kToolOrder), 7, 1.4f);
    stage.finger->hand = object.addSprite("ui/hand", {0.1f, kToolRowY}, kHintOrder).object();
    return stage;
}

// Digging

void buildPositions(Object& layout) {
    // Nine places, row by row from the top left. Columns are 1.65 apart, or 2.145 when the pit is
    // stretched; rows stay 1.27 apart.
    for (const float row : {1, 0, -1}) {
        for (const float column : {-1, 0, 1}) {
            layout.addChild("Position", kSpotPitch * Vec2(column * pitStretch(), row)).setTag("DigBonesPositions");
        }
    }
}

// Gives heaps and rocks the parts they have in common. The hole is a sprite of its own beside the
// graphic, so when the guide makes the graphic throb, the hole keeps still.
void fitOutSpot(DigbonesSpot& spot, std::string_view sprite) {
    spot.add<CircleCollider>(0.35f).asTrigger();
    spot.addSprite("dig_bones/hole", {0, 0}, kSpotOrder);
    spot.graphic = spot.addSprite(sprite, {0, 0}, kSpotOrder).object();
    spot.dinoPart = spot.addChild("DinoPart").setActive(false);

    spot.worm = spot.addChild("Worm", {0, -0.3f}).setActive(false);
    spot.worm->addSprite("dig_bones/worm", {0, 0}, kSpotOrder);
    // The worm rises from no height to its full one in half a second, and then wiggles in a loop.
    spot.worm->add<Animator>()
        .addClip(Clip("Peep", 0.5f).squash("worm", {{0, {1, 0}}, {0.5f, {1, 1}, Ease::OutBack}}).then("Wiggle"))
        .addClip(Clip("Wiggle", 1.6f).loop().sway("worm", 10));

    Object& bar = spot.addChild("Timer", {0, -0.62f}).setActive(false);
    bar.addSprite("dig_bones/bar", {0, 0}, kBarOrder);
    spot.dirtTimer = bar.add<DigbonesTimer>();
    // Starts with no width, so the bar is empty when it is first shown.
    spot.dirtTimer->rect = bar.addSprite("dig_bones/bar-fill", px(-93, 0), kBarOrder).setScale({0, 1});
}

void buildDirt(Object& object) {
    fitOutSpot(object.add<DigbonesDirt>(), "dig_bones/heap");
}

void buildRock(Object& object) {
    auto& rock = object.add<DigbonesRock>();
    rock.diffRocks = {"dig_bones/rock-1", "dig_bones/rock-2", "dig_bones/rock-3"};
    // The first picture stands in diffRocks, so that list has to be filled before this.
    fitOutSpot(rock, rock.diffRocks.front());
    rock.audioSource = object.add<AudioSource>();
    // The cracks are children of the rock's picture, so they swell along with it.
    rock.crack1 = rock.graphic->addSprite("dig_bones/crack-1", {0, 0}, kSpotOrder).setActive(false);
    rock.crack2 = rock.graphic->addSprite("dig_bones/crack-2", {0, 0}, kSpotOrder).setActive(false);
    rock.puffEffect = addDormantEffect(object, Effect::Poof);
    addClods(*rock.puffEffect, {0, 0}, kRockColor, 10, {1.2f, 2.2f});
}

void buildFoundBone(Object& object) {
    // The sprite has no picture yet. It gets a parent of its own because showBone centres a bone
    // on the graphic's parent.
    object.add<DigbonesDinopart>().graphic = object.addChild("Fit").addSprite("", {0, 0}, kFoundBoneOrder);
}

// What differs between the hammer and the shovel; addTool builds the rest alike for both.
struct ToolLook {
    const char* name;
    const char* asset;
    float x;
    /// The point of the picture that it swings about, and where it meets the spot.
    Vec2 grip, impact;
    Color clods;
    Clip stroke;
    float impactTime;
};

// Takes the look by value, because the stroke is changed here into a loop with an event.
DigbonesHammer& addTool(Object& stage, ToolLook look) {
    Object& object = stage.addChild(look.name, {look.x, kToolRowY}).setActive(false);
    addGrip<BoxCollider>(object, Vec2(1.15f, 1.35f));
    // The two offsets cancel out, so the picture sits on the tool's origin but turns about the
    // grip. For the hammer, Swing is at -0.55 and the picture at 0.55 within it.
    object.addChild("Swing", look.grip).addSprite(look.asset, -look.grip, kToolOrder);
    auto& tool = object.add<DigbonesHammer>();
    tool.actionSound = look.asset;
    tool.audioSource = object.add<AudioSource>();
    tool.puffEffect = addDormantEffect(object, Effect::Poof);
    tool.effect = addClods(object, look.impact, look.clods, 5, {0.5f, 1});
    // The clods wait for the stroke's event instead of flying as soon as the tool appears.
    tool.effect->style.autoPlay = false;
    // Rest hands over to a clip by the name of Work, so each stroke has to be called that.
    tool.animator = object.add<Animator>().addClip(Clip("Rest", 0.02f).then("Work"));
    tool.animator->addClip(look.stroke.loop().event(look.impactTime, [&tool] { tool.PlayEffect(); }));
    return tool;
}

void addTools(DigbonesFindparts& stage) {
    // Both strokes end in the pose they start from, so the loop shows no jump.
    const Clip knock = Clip("Work", 0.5f)
                           .move("Swing", {{0, {-0.4f, 0.95f}}})
                           .rotate("Swing", {{0, -20}, {0.2f, 0}, {0.32f, -62, Ease::InQuad}, {0.5f, -20}});
    const Clip scoop =
        Clip("Work", 0.625f)
            .move("Swing", {{0, {-0.45f, 0.3f}}, {0.2f, {-0.6f, -0.1f}, Ease::InQuad}, {0.625f, {-0.45f, 0.3f}}})
            .rotate("Swing", {{0, -30}, {0.2f, -30}, {0.42f, -52}, {0.625f, -30}});
    // The impact time of 0.32 is the moment the hammer reaches -62 degrees. The shovel's 0.2 is
    // the moment it is thrust furthest. A change to a stroke's keys needs the same change here.
    stage.hammer = addTool(stage.object(),
                           {"Hammer", "dig_bones/hammer", -0.85f, {0, -0.55f}, {0.6f, 0.5f}, kRockColor, knock, 0.32f});
    stage.shovel =
        addTool(stage.object(), {"Shovel", "dig_bones/shovel", 0.85f, {0, 0}, {-0.8f, -0.4f}, kDirtColor, scoop, 0.2f});
}

DigbonesFindparts& addSearchStage(Object& root) {
    Object& object = root.addChild("Search");
    object.addSprite("dig_bones/pit", kPitCentre, kFloorOrder).setScale({pitStretch(), 1});
    object.addSprite("dig_bones/stake", {-2.35f, kToolRowY}, kPropOrder).setScale(1.2f);
    addMat(object, {0, kToolRowY - 0.08f}, {3.5f, 1.5f});
    object.addSprite("dig_bones/bucket", {2.25f, kToolRowY - 0.1f}, kPropOrder).setScale(0.85f);

    auto& stage = object.add<DigbonesFindparts>();
    stage.audioSource = object.add<AudioSource>();
    // The guide also uses this point, as the end of its brushing hint.
    stage.positionLocation = object.addChild("PositionLocation", kPitCentre - Vec2(0, 0.05f));
    stage.positionsPrefab = {"Positions", buildPositions};
    stage.dirtPrefab = {"Dirt", buildDirt};
    stage.rockPrefab = {"Rock", buildRock};
    stage.dinoPartPrefab = {"Bone", buildFoundBone};
    Sprite& showcase = object.addSprite("dig_bones/showcase", kShowcasePlace, kPropOrder);
    for (int i = 0; i < kBoneCount; ++i) {
        // Subtracting 2 centres five places on the showcase: -1.6, -0.8, 0, 0.8 and 1.6. Another
        // kBoneCount would need another middle.
        stage.finalPos.emplace_back(showcase.addChild("FinalPos", {(i - 2) * kShowcasePitch, 0}));
    }
    addTools(stage);
    return stage;
}

// The skeleton

void buildSkeleton(Object& object, int dinoIndex) {
    const Fossil& fossil = kFossils[dinoIndex];
    object.setLocalPosition(kSkeletonPlace);
    auto& skeleton = object.add<DigbonesSkeleton>();
    skeleton.audioSource = object.add<AudioSource>();
    // Taking off the skeleton's place puts the feet at the intended point while the skeleton turns
    // about its own. For dinoIndex 0 the offset is (0.7, -1.25), which lands at (0.2, -1.85).
    Object& feet = object.addChild("Feet", Vec2(kFeetX[dinoIndex], kPodiumY) - kSkeletonPlace);
    skeleton.pattern = feet.addSprite(fmt::format("dig_bones/{}-shape", fossil.name), {0, 0}, kSkeletonOrder).object();
    for (int i = 0; i < kBoneCount; ++i) {
        const std::string bone = fossil.boneSprite(i);
        // Added in bone order with nothing else among the pattern's children, because the guide
        // looks them up by partIndex. It also sets their opacity in each frame once the loose
        // bones are out.
        skeleton.pattern->addSprite(bone, {0, 0}, kSkeletonOrder).setOpacity(0.3f);
        Sprite& slot = feet.addSprite(bone, {0, 0}, kSkeletonOrder);
        // The picture is off but the collider works, so an empty slot can still be touched.
        // Placing the bone turns the picture on.
        slot.setEnabled(false);
        // Covers 60 percent of the bone in each direction, and is moved to the bone's middle
        // because the pivot is at the feet.
        slot.add<BoxCollider>(slot.size() * 0.6f).asTrigger().at(slot.localBounds().centre());
        // The name must equal the one that SetDinoSprite gives the loose bone, or the two will not
        // match.
        skeleton.parts.emplace_back(slot.setName(bone));
    }
    // It lies still, right over its bones, until it wakes.
    skeleton.final = addDino(
        feet,
        {.species = fossil.species, .scale = kFossilScale, .order = kSkeletonOrder + 1, .face = DinoFace::Asleep});
    // Stays frozen through the fade-in; DeactivateParts lets it move once the bones are hidden.
    skeleton.final->animator().frozen = true;
    skeleton.final->setOpacity(0).setActive(false);
    skeleton.completeEffect = addDormantEffect(feet, Effect::StarBurst, {.at = {0, 2}, .scale = 2.4f});
}

void buildLooseBone(Object& object) {
    auto& part = object.add<DigbonesPuzzlePart>();
    // This radius is a start value: the part's update sets it anew from the bone's scale.
    part.collider = addGrip<CircleCollider>(object, 1.0f);
    part.audioSource = object.add<AudioSource>();
    // SetDinoSprite and ScaleUp resize the graphic's parent, so Zoom has to stand between the bone
    // and its picture. Without it they would scale the bone itself.
    part.graphic = object.addChild("Zoom").addSprite("", {0, 0}, kToolOrder);
    part.effect = addDormantEffect(object, Effect::StarBurst);
}

DigbonesSyringe& addSyringe(Object& stage) {
    // Waits inactive, up and to the left, until the last bone is placed and the puzzle moves it
    // over the skeleton.
    Object& object = stage.addChild("Syringe", {-5, 6}).setAngle(32).setActive(false);
    auto& syringe = object.add<DigbonesSyringe>();
    // The pieces share one order and are added from back to front, with the potion and plunger
    // between the two halves of the syringe.
    object.addSprite("dig_bones/syringe-back", {0, 0}, kToolOrder);
    syringe.rect = object.addSprite("dig_bones/potion", px(0, -76), kToolOrder).object();
    syringe.pusher = object.addSprite("dig_bones/plunger", px(0, -220), kToolOrder).object();
    object.addSprite("dig_bones/syringe", {0, 0}, kToolOrder);
    syringe.drops = object.addChild("Drops").setActive(false);
    // Drops fan out downwards for 2.5 seconds, about 85 in all, and stop before the 3-second
    // squeeze is over.
    syringe.drops->add<Particles>(ParticleStyle{.sprites = {"fx/dot", "fx/twinkle", "fx/star"},
                                                .colors = {Color::hex(0xff6fb0), palette::blush, palette::sun},
                                                .rate = 34,
                                                .duration = 2.5f,
                                                .direction = {200, 350},
                                                .speed = {1, 3},
                                                .life = {0.5f, 0.8f},
                                                .scale = {0.35f, 0.8f},
                                                .gravity = {0, -2}},
                                  kEffectOrder);
    return syringe;
}

DigbonesPuzzle& addPuzzleStage(Object& root) {
    // Inactive until the search has faded out; DigbonesGame then turns it on and starts it.
    Object& object = root.addChild("Puzzle").setActive(false);
    object.addSprite("dig_bones/bunting", {0, -1.45f}, kFloorOrder).setScale({pitStretch(), 1});
    object.addSprite("dig_bones/podium", {0, kPodiumY}, kFloorOrder);
    addMat(object, kBoneMatPlace, {5.45f, 2.35f});

    auto& stage = object.add<DigbonesPuzzle>();
    stage.audioSource = object.add<AudioSource>();
    for (int i = 0; i < std::ssize(kFossils); ++i) {
        // One template for each fossil, in the order of kFossils, so that dinoIndex fits both. The
        // index is captured by value because the function runs long after the loop.
        stage.dinoSkeletons.push_back({"Skeleton", [i](Object& skeleton) { buildSkeleton(skeleton, i); }});
    }
    stage.dinoPartPrefab = {"PuzzlePart", buildLooseBone};
    for (const Vec2 place : kBonePlaces)
        stage.positions.emplace_back(object.addChild("Position", kBoneMatPlace + place));
    stage.syringe = addSyringe(object);
    return stage;
}

void buildScene(Object& root) {
    // First, because the desert reads the camera's view while it is being built.
    aimCamera();
    addDesert(root);
    auto& game = addGame<DigbonesGame>(
        root,
        {.progressBar = true, .leftOut = {Note::PauseShown, Note::PauseButton, Note::PauseReplay, Note::EndWord}});
    game.findParts = addSearchStage(root);
    game.scrtachDino = addScratchStage(root);
    game.dinoPuzzle = addPuzzleStage(root);
    // Last, so that the stages the guide subscribes to are already in the game.
    addGuide(root, game);
}

}  // namespace

void registerGame() {
    // The one way into this code from outside; the builders above are private to it.
    scenes::add("DigBones", buildScene);
}

}  // namespace playnest::dig_bones
