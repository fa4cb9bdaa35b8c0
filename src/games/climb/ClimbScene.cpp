/*
 * Builds the climb scene: camera, gorge, game shell, dinosaur, pole and enemies. buildScene calls
 * the helpers in an order that matters, since later ones are wired to what earlier ones return.
 * Segments and enemies are packed as templates, whose functions fill in an object when the stage
 * or the game instantiates one. Heights near the top are worked out from the constants of
 * ClimbStage and ClimbDino, so the nest and the finish follow when the segment height or count
 * changes.
 */
#include <sstream>

#include "games/climb/ClimbStaging.h"
#include "kit/effects/Effects.h"
#include "kit/play/LevelText.h"
#include "kit/scenery/Scenery.h"

namespace playnest::climb {
namespace {

constexpr float kCameraSize = 4.8f;
constexpr float kSquarerCameraSize = 4.5f;
constexpr float kMusicVolume = 0.4f;
/// The count-down keeps clear of the dinosaur, which starts in the middle of the screen.
constexpr float kCountDownLift = 0.22f;
constexpr float kCountDownScale = 0.65f;

constexpr Vec2 kDinoStart{ClimbDino::sideX, -4.3f};
constexpr float kDinoSpeed = 0.025f;
constexpr float kLeanBack = 12;
constexpr Rect kHeadZone{{0.05f, 0.65f}, {0.55f, 0.8f}};
constexpr Rect kFeetZone{{0.1f, -1.05f}, {0.45f, -0.9f}};
/// The body, and beyond the enemies' lane the sweep of the tail. That leads the way in a side switch and reaches well
/// below the feet, so that dodging a branch never lands the dinosaur right on top of an enemy.
const std::vector<Vec2> kSideZone{{0, 0.6f}, {0, -0.9f}, {0.8f, -0.9f}, {0.8f, -1.9f}, {1.1f, -1.9f}, {1.1f, 0.6f}};

constexpr float kObstacleX = 0.95f;
// Centred on kObstacleX, the box reaches from 0.95 - 0.55 = 0.4 to 1.5 away from the pole's
// middle. Its inner end thus lies within the trunk, which is 0.5 wide on each side.
constexpr Vec2 kObstacleSize{1.1f, 0.35f};
constexpr float kEnemyRadius = 0.28f;
constexpr float kLadybirdSpeed = 0.04f;

constexpr float kTrunkWidth = 1;
constexpr float kCollarHeight = 0.5f;
// The first segment has index 0, hence the minus one: -5.1 + 12 * 9.55 = 109.5.
constexpr float kLastSegmentY = ClimbStage::kFirstSegmentY + (ClimbStage::numItems - 1) * ClimbStage::kSegmentHeight;
/// These two are measured from the foot of the last segment.
constexpr float kNestY = ClimbDino::kSummitY + kClimberFeet.y - kLastSegmentY;
// Where the top of the head zone is when the dinosaur's y equals ClimbDino::kFinishY: the head's
// 0.8 is added, then the segment's own 109.5 is taken off.
constexpr float kFinishY = ClimbDino::kFinishY + kHeadZone.max.y - kLastSegmentY;
/// Deeper than a turbo carries the dinosaur while its zones are off.
constexpr Vec2 kFinishSize{3, 4};

Object& addZone(Object& parent, std::string name) {
    Object& zone = parent.addChild(std::move(name));
    zone.add<Body>(BodyType::Kinematic);
    return zone;
}

Object& addBoxZone(Object& parent, std::string name, Rect area) {
    Object& zone = addZone(parent, std::move(name));
    zone.add<BoxCollider>(area.size()).asTrigger().at(area.centre());
    return zone;
}

// The pole

void addObstacle(Object& segment, Side side, float height) {
    // The name carries meaning: ClimbObstacle::side() compares it with kObstacleLeft and takes
    // anything else for the right side, and isObstacle() knows a branch by it.
    Object& object =
        segment.addChild(side == Side::Left ? kObstacleLeft : kObstacleRight, {signOf(side) * kObstacleX, height});
    object.add<BoxCollider>(kObstacleSize).asTrigger();
    object.add<SortGroup>(kObstacleOrder);
    auto& obstacle = object.add<ClimbObstacle>();

    // The art is drawn for the right side and mirrored for the left. Only the figure is flipped,
    // so the collider on the parent keeps its plain scale.
    Object& figure = object.addChild("Figure").setScale({signOf(side), 1});
    obstacle.sign = figure.addSprite("climb/sign", px(128, -92)).object();
    figure.addSprite("climb/branch");
    Sprite& fruit = figure.addSprite("climb/burr", px(0, -96));
    fruit.setSkin(rng::chance(0.5f) ? palette::berry : palette::sun);
    sway(fruit, 7, 1.7f);
    Sprite& face = fruit.addSprite("climb/face-burr", px(0, 72));
    obstacle.onRemoved.subscribe(&face, [&face] { face.setSprite("climb/face-dizzy"); });
}

void addTrunk(Object& segment, float height) {
    // Whole collars of bark, stretched a little, so that segments meet without a seam.
    const float collars = std::round(height / kCollarHeight) * kCollarHeight;
    // A height of 9.55 makes 19.1 collars, rounded to 19, which is 9.5 units; the scale of 9.55 /
    // 9.5, about 1.005, restores the exact height. The height must be at least 0.25, or the
    // collars would round to zero and the division would fail.
    segment.addSprite("climb/trunk", {0, 0}, kTrunkOrder)
        .setTiled({kTrunkWidth, collars})
        .setScale({1, height / collars});
}

/// Hangs blossom and ivy on the trunk, in other places on each segment.
void decorate(Object& segment) {
    // The heights are fixed at 2.4 apart, while the plant and its flip are drawn anew for each.
    // Across a joint the gap is nearly the same: 9.55 + 1.2 - 8.4 = 2.35.
    for (const float height : {1.2f, 3.6f, 6.0f, 8.4f}) {
        segment.addSprite(rng::chance(0.5f) ? "climb/ivy" : "climb/blossom", {0, height}, kTrunkOrder + 1).flipX =
            rng::chance(0.5f);
    }
}

void addCrown(Object& segment, ClimbDino& dino) {
    Object& crown = segment.addChild("Crown", {0, kNestY});
    for (const float side : {-1.0f, 1.0f}) {
        // The fronds are laid out once and mirrored for the left half. The hatchlings hang on the
        // crown itself, so the mirroring does not reach them and their x takes the side's sign
        // instead.
        Object& half = crown.addChild("Fronds", {0, -0.2f}).setScale({side, 1});
        for (const float angle : {52.0f, 22.0f, -6.0f, -34.0f}) {
            addPlant(half, "climb/frond", {0, 0}, 1, kCrownOrder).setLocalAngle(angle);
        }
        Dino& baby = addDino(crown, {.species = Species::Hatchling,
                                     .view = View::Front,
                                     .skin = side < 0 ? palette::sun : palette::blush,
                                     .at = {side * 1.2f, 0},
                                     .scale = 0.46f,
                                     .order = kTrunkOrder + 3,
                                     .shadow = false});
        dino.OnDinoFinished.subscribe(&baby, [&baby] {
            baby.play(DinoClip::Dance);
            addEffect(baby.parent(), Effect::Hearts,
                      {.at = baby.localPosition() + Vec2(0, 1.2f), .scale = 0.6f, .loop = true});
        });
    }
    crown.addSprite("climb/nest", {0, 0}, kTrunkOrder + 2);
}

/// A segment from a line such as "Pole1R1L right 2.4 left 7.2".
Template readSegment(const std::string& line) {
    std::istringstream words(line);
    std::string name, side;
    words >> name;
    std::vector<std::pair<Side, float>> obstacles;
    // Reads pairs of side and height until one is missing or malformed, so a bare name gives a
    // segment without branches. A side word other than "left" counts as right. The example above
    // yields right at 2.4, then left at 7.2.
    for (float height = 0; words >> side >> height;) {
        obstacles.emplace_back(side == "left" ? Side::Left : Side::Right, height);
    }
    // The list is captured by value, because the template is used after this function has
    // returned.
    return {name, [obstacles](Object& segment) {
                addTrunk(segment, ClimbStage::kSegmentHeight);
                decorate(segment);
                for (const auto& [where, height] : obstacles) addObstacle(segment, where, height);
            }};
}

ClimbStage& addStage(Object& root, ClimbDino& dino) {
    auto& stage = root.addChild("Stage").add<ClimbStage>();
    for (const std::string& line : levelLines(readLevel("climb/segments.txt"))) {
        const Template segment = readSegment(line);
        // Together with PoleLast, these names must cover all that GenerateStage asks for, since
        // std::map::at throws on a missing key.
        stage.templates[segment.name] = segment;
    }
    // Set after the file is read, so it replaces a line of the same name. It holds the dinosaur by
    // reference for the hatchlings' subscriptions, and the dinosaur must therefore outlive the
    // template.
    stage.templates["PoleLast"] = {
        "PoleLast", [&dino](Object& segment) {
            addTrunk(segment, kNestY);
            addCrown(segment, dino);
            // The box is placed by its centre, so half its height is added to bring its bottom
            // edge to kFinishY, where the head first meets it.
            segment.addChild(kFinish, {0, kFinishY + kFinishSize.y / 2}).add<BoxCollider>(kFinishSize).asTrigger();
        }};
    return stage;
}

// The enemies

ClimbEnemy& buildEnemy(Object& object, EnemyType type, const std::string& creature) {
    // This turn of 90 degrees and the -90 of the child Upright cancel out, so the head zone, the
    // effects and the art stand straight while the object itself keeps its turned axes.
    object.setLocalAngle(90).setOpacity(0);
    tween(object).opacity(1, 0.15f);
    object.add<Body>(BodyType::Kinematic);
    object.add<CircleCollider>(kEnemyRadius).asTrigger();
    auto& enemy = object.add<ClimbEnemy>();
    enemy.enemyType = type;
    enemy.audioSource = object.add<AudioSource>();

    Object& upright = object.addChild("Upright").setLocalAngle(-90);
    // The zone starts at 0.3, just above the body circle with its radius of 0.28, so the enemy's
    // two triggers do not overlap.
    enemy.topCollider = addBoxZone(upright, "Head", {{-0.1f, 0.3f}, {0.2f, 0.55f}}).add<ClimbEnemyTopCollider>();
    enemy.hitEffect = addDormantEffect(upright, Effect::StarBurst, {.at = {0, 0.5f}, .scale = 0.5f});
    enemy.hitEffectBottom = addDormantEffect(upright, Effect::Poof, {.at = {0, 0}, .scale = 0.4f});

    Object& figure = upright.addChild("Figure");
    figure.add<SortGroup>(kEnemyOrder);
    const std::string sprite = "climb/" + creature;
    figure.addSprite(sprite + "-leg", px(0, 0)).setName("Arm");
    figure.addSprite(sprite + "-leg", px(0, 56)).setName("Leg");
    figure.addSprite(sprite);
    enemy.face = figure.addSprite("climb/face", px(22, -58));
    object.add<Animator>().addClip(
        Clip("Scurry", 0.6f).loop().sway("Arm", 24, 2).sway("Leg", 24, 2, 0.5f).sway("Figure", 4, 2, 0.25f));
    return enemy;
}

std::array<Template, 3> enemyTemplates() {
    // kBands in ClimbGame.cpp picks from this array by index, so the order must hold: the ladybird
    // comes in all three bands, the frog in the lower two and the gecko in the top one. The
    // ladybird alone is given a speed here; the others keep the one ClimbEnemy starts with.
    return {
        {{"Enemy1", [](Object& it) { buildEnemy(it, EnemyType::FallsOff, "ladybird").enemySpeed = kLadybirdSpeed; }},
         {"Enemy2", [](Object& it) { buildEnemy(it, EnemyType::JumpsOver, "frog"); }},
         {"Enemy3", [](Object& it) { buildEnemy(it, EnemyType::SwitchesSide, "gecko"); }}}};
}

// The dinosaur

Dino& addClimber(Object& object, AudioSource& audio) {
    Dino& figure = addDino(object, {.species = kClimber,
                                    .at = kClimberFeet,
                                    .scale = kClimberScale,
                                    .order = kDinoOrder,
                                    .shadow = false,
                                    .facingLeft = true,
                                    .name = "Climber"});
    figure.addClip(shinningClip());
    // Swing and Bumped play once and hand over: Swing returns to climbing after 0.3 seconds,
    // Bumped passes into the fall after 0.45.
    figure.addClip(Clip("Swing", 0.3f)
                       .rotate("Figure", {{0, kLeanBack}})
                       .rotate("LegLeft", {{0, 70}})
                       .rotate("LegRight", {{0, 50}})
                       .blendIn(0.03f)
                       .squash("Figure", {{0, {1.2f, 0.88f}}, {0.15f, {0.92f, 1.07f}}, {0.3f, {1, 1}}})
                       .rotate("Tail", {{0, 20}, {0.15f, -18}, {0.3f, 0}})
                       .then(clipName(DinoClip::Climb)),
                   DinoFace::Joy);
    figure.addClip(Clip("Bumped", 0.45f)
                       .blendIn(0.03f)
                       .squash("Figure", {{0, {1, 1}}, {0.08f, {1.2f, 0.78f}}, {0.45f, {1, 1}, Ease::OutBack}})
                       .then(clipName(DinoClip::Fall)),
                   DinoFace::Ouch);
    figure.setClipFace(DinoClip::Fall, DinoFace::Dizzy)
        .on("onMove", DinoClip::Climb)
        .on("onCelebrate", DinoClip::Dance);
    figure.animator().on("onSwitch", "Swing").on("onDown", "Bumped");
    // The climb loop lasts 0.6 seconds, so steps at 0.1 and 0.4 sound 0.3 seconds apart, across
    // the end of the loop as well.
    for (const float time : {0.1f, 0.4f}) {
        figure.addEvent(DinoClip::Climb, time, [&audio] { audio.playOneShot("sfx/step", 0.12f); });
    }
    return figure;
}

Object& addTurboTrail(Object& object) {
    Object& trail = object.addChild("TrailGraphics", {kClimberFeet.x + 0.1f, kClimberFeet.y + 0.25f});
    trail.addSprite("climb/streak", {0, 0}, kDinoOrder - 1);
    trail.add<Animator>().addClip(
        Clip("Flicker", 0.2f).loop().squash("streak", {{0, {1, 1}}, {0.1f, {0.92f, 1.12f}}, {0.2f, {1, 1}}}));
    trail.add<Particles>(ParticleStyle{.sprites = {"fx/gold-star"},
                                       .rate = 16,
                                       .loop = true,
                                       .radius = 0.3f,
                                       .direction = {230, 310},
                                       .speed = {0.4f, 1.2f},
                                       .life = 0.7f,
                                       .scale = {0.35f, 0.7f},
                                       .spin = {-200, 200}},
                         kDinoOrder - 1);
    return trail.setActive(false);
}

ClimbDino& addClimbDino(Object& root) {
    Object& object = root.addChild("Dino", kDinoStart);
    auto& dino = object.add<ClimbDino>();
    dino.dinoSpeed = kDinoSpeed;
    dino.audioSource = object.add<AudioSource>();
    // The audio source must be assigned before this call, which dereferences it; the step events
    // then keep a reference to it.
    dino.figure = addClimber(object, *dino.audioSource);
    dino.TrailGraphics = addTurboTrail(object);
    dino.smashEffect = addDormantEffect(object, Effect::StarBurst, {.at = kClimberFeet, .scale = 0.7f});
    dino.smashEffectTop = addDormantEffect(object, Effect::StarBurst, {.at = kHeadZone.centre(), .scale = 0.7f});
    dino.whamEffect = addDormantEffect(object, Effect::StarBurst, {.at = {0.6f, -0.7f}, .scale = 0.8f});
    dino.comeBackEffect = addDormantEffect(object, Effect::Poof, {.at = {kClimberFeet.x, 0}, .scale = 1});

    // The side zone is the oldest, so that it wins when an enemy touches two zones at once.
    Object& side = addZone(object, "SideCollider");
    side.add<PolygonCollider>(kSideZone).asTrigger();
    dino.sideCollider = side.add<DinoSideCollider>();
    dino.topCollider = addBoxZone(object, "TopCollider", kHeadZone).add<DinoTopCollider>();
    dino.bottomCollider = addBoxZone(object, kBottomZone, kFeetZone).add<DinoBottomCollider>();

    dino.dinoCamera = mainCamera().add<ClimbDinoCamera>();
    dino.dinoCamera->target = object;
    dino.dinoCamera->shake = mainCamera().add<CameraShake>();
    return dino;
}

void buildScene(Object& root) {
    // Size and position come before addGorge, which reads the camera's height and extent to place
    // its layers and plants.
    mainCamera().size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    mainCamera().setY(kDinoStart.y);
    addGorge(root);

    auto& game = addGame<ClimbGame>(
        root,
        {.failPanel = true, .progressBar = true, .countDown = true, .helpPanel = true, .lives = ClimbDino::kLives});
    game.audioSource = game.add<AudioSource>("climb/tune", true, kMusicVolume);
    game.dino = addClimbDino(root);
    // The display follows the dinosaur's own count, not game.lives, which can differ from it.
    game.dino->onFall.subscribe(&game, [&game] { game.showLives(game.dino->lives); });
    game.EnemyPlaceholder = root.addChild("EnemyPlaceholder");
    game.enemyPrefabs = enemyTemplates();
    // The dinosaur must already be in place here, as the stage's last template refers to it.
    addControls(game, addStage(root, *game.dino));
    game.CountDown->moveBy({0, kCountDownLift * screen::height()}).setScale(kCountDownScale);
    drawHelp(*game.Help->HelpPanelImage);
}

}  // namespace

Clip shinningClip() {
    constexpr float kSeconds = 0.6f;
    const auto toAndFro = [](float from, float to) {
        // The first and last keys are equal, so the loop closes without a jump; the turning point
        // lies at 0.3 seconds.
        return Keys<float>{{0, from}, {kSeconds / 2, to}, {kSeconds, from}};
    };
    // Opposite limbs work against each other: while the left arm goes from 55 to 5, the right goes
    // from -25 to 25, and the legs likewise. The body rocks between 10 and 14 degrees, around
    // kLeanBack.
    return Clip(clipName(DinoClip::Climb), kSeconds)
        .loop()
        .rotate("Figure", toAndFro(kLeanBack - 2, kLeanBack + 2))
        .rotate("Head", toAndFro(10, 4))
        .rotate("ArmLeft", toAndFro(55, 5))
        .rotate("ArmRight", toAndFro(-25, 25))
        .rotate("LegLeft", toAndFro(40, 82))
        .rotate("LegRight", toAndFro(70, 25))
        .rotate("Tail", toAndFro(19, 6));
}

void registerGame() {
    scenes::add("Climb", buildScene);
}

}  // namespace playnest::climb
