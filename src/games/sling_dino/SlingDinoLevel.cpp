/*
 * Turns a level's text into a playable stage. buildStage puts the SlingDinoStage on the stage,
 * then looks up the kind of each line in kBuilders and hands the line to that builder. A builder
 * reads named numbers and words from its line, makes the objects under the stage and fills in the
 * references and settings of the obstacle's component. The components' start methods read those
 * fields, so a builder has to set them all before it returns. Platforms, movers and wheels share
 * addPlatformAt, and things at the side share one way of being mirrored.
 */
#include "games/sling_dino/SlingDinoLevel.h"
#include "games/sling_dino/SlingDinoJungle.h"

#include "games/sling_dino/SlingDinoObstacles.h"
#include "games/sling_dino/SlingDinoPlayer.h"
#include "kit/Palette.h"
#include "kit/effects/Effects.h"
#include "kit/play/LevelText.h"

namespace playnest::sling_dino {
namespace {

constexpr float kPlatformReach = 0.4f;
constexpr float kBarrelReach = 0.5f;
constexpr float kBallReach = 0.32f;
constexpr float kBootsReach = 0.42f;
constexpr float kFaceRadius = 0.55f;
constexpr float kFaceWatch = 1.6f;
constexpr float kFaceBounce = 0.9f;
constexpr float kHandReach = 0.36f;
/// Where the hand feels the dino come: below it and inwards, around a dino that hangs there.
constexpr Vec2 kSpringArming{2.6f, 0.8f};
// Radius of the trigger at the top of the in pipe, and not the width of its picture.
constexpr float kPipeMouth = 0.45f;
constexpr float kBirdRadius = 0.32f;
constexpr float kRopeSlack = 1.03f;
// How far the bird's underside lies below the height of the posts: with a radius of 0.32 its
// centre goes 0.02 above that height and its lowest point 0.3 below it.
constexpr float kBirdSits = 0.3f;
constexpr float kDogRadius = 0.45f;
constexpr float kRailThickness = 0.5f;
/// Tick, tick, tick: the platform goes at the end.
constexpr float kTickSeconds = 3;
/// High enough that the pips sit on the cloud's top, clear of the hands.
constexpr float kTickAbove = 0.6f;
constexpr Vec2 kFlagAt{0.3f, 0.24f};
// Must stay in rising order, more than 0.2 apart and below kTickSeconds, since the squash keys put
// a recovery 0.2 after the first two beats. The last beat leaves 0.7 seconds before the platform
// goes.
constexpr float kTickBeats[] = {0.5f, 1.4f, 2.3f};

// Makes a platform under any parent and returns it, so that the caller can turn it or add to it.
// Movers and wheels pass false for both flags, so their platforms neither tick nor end the course.
Object& addPlatformAt(Object& parent, const std::string& name, Vec2 at, bool ticker, bool last) {
    Object& object = parent.addChild(name, at).setTag(std::string(kPlatformTag));
    object.add<Body>(BodyType::Kinematic);
    auto& platform = object.add<SlingDinoPlatform>();
    platform.trigger = object.add<CircleCollider>(kPlatformReach).asTrigger();
    // The last platform's picture wins over the ticker's: one that is both looks like the goal and
    // still ticks.
    const char* look = last ? "sling_dino/goal" : ticker ? "sling_dino/cloud-bar" : "sling_dino/branch";
    platform.sprite = object.addChild("Look").addSprite(look, {0, 0}, kPlatformOrder);
    platform.audioSource = object.add<AudioSource>();
    // Platforms that do not tick stop here, and their Tick and animator stay unset.
    if (!ticker) return object;
    platform.platformSound = "sling_dino/tick";
    Object& tick = object.addChild("Tick", {0, kTickAbove});
    platform.Tick = tick;
    tick.add<Sprite>("sling_dino/tick-3", kPlatformOrder + 1);
    // The tracks find the children by name, so "Tick" and "Look" must match the names given above.
    // The sprite starts at 3 and changes on the second and third beats only, as the first beat
    // belongs to the 3 that already shows.
    Clip ticking("Tick", kTickSeconds);
    ticking.opacity("Tick", {{0, 0}, {0.3f, 1}})
        .sprite("Tick",
                {{0, "sling_dino/tick-3"}, {kTickBeats[1], "sling_dino/tick-2"}, {kTickBeats[2], "sling_dino/tick-1"}})
        .squash("Look", {{0, {1, 1}},
                         {kTickBeats[0], {1.1f, 0.9f}},
                         {kTickBeats[0] + 0.2f, {1, 1}},
                         {kTickBeats[1], {1.12f, 0.88f}},
                         {kTickBeats[1] + 0.2f, {1, 1}},
                         {kTickBeats[2], {1.15f, 0.85f}},
                         {kTickSeconds, {1, 1}}});
    // The events keep a plain reference to the component, which sits on the same object as the
    // animator that plays them.
    for (const float beat : kTickBeats) ticking.event(beat, [&platform] { platform.TickSound(); });
    // Expiry is an event at the clip's very end, so the length of the clip is the time that the
    // platform lasts once the ticking starts.
    ticking.event(kTickSeconds, [&platform] { platform.DoExpire(); });
    // Rest holds the count at opacity 0 until the "Tick" trigger comes, and UnTick fades it out
    // again when the ticking is called off.
    platform.animator = object.add<Animator>()
                            .addClip(Clip("Rest", 0).opacity("Tick", {{0, 0}}))
                            .addClip(ticking)
                            .addClip(Clip("UnTick", 0.2f).opacity("Tick", {{0, 0}}))
                            .on("Tick", "Tick")
                            .on("UnTick", "UnTick");
    return object;
}

// Needs the SlingDinoStage that buildStage adds before it reads any line. If several lines say
// "first" or "last", the stage remembers the latest of them, but each "last" line still gets its
// own flag and treetop.
void addPlatform(Object& stage, const LevelLine& line) {
    const bool last = line.has("last");
    Object& object = addPlatformAt(stage, "Platform", {line.number("x"), line.number("y")}, line.has("ticker"), last);
    auto* course = stage.get<SlingDinoStage>();
    if (line.has("first")) course->FirstPlatform = object.get<SlingDinoPlatform>();
    if (last) {
        course->LastPlatform = object.get<SlingDinoPlatform>();
        // One order below the platform's picture, so the pole seems to stand behind it.
        object.addChild("Flag").addSprite("sling_dino/flag", kFlagAt, kPlatformOrder - 1);
        addTreetop(stage, object.localPosition());
    }
}

// Any word but "left" and "right" gives Center, so a mover that names no start begins in the
// middle of its rail.
SlingDinoStartLocation startOf(const std::string& word) {
    if (word == "left") return SlingDinoStartLocation::Left;
    if (word == "right") return SlingDinoStartLocation::Right;
    return SlingDinoStartLocation::Center;
}

/// A rail of the given length; a vertical one is turned a quarter, so that its platform's x runs up it.
void addMover(Object& stage, const LevelLine& line) {
    const bool vertical = line.has("vertical");
    Object& object = stage.addChild("Mover", {line.number("x"), line.number("y")});
    object.setAngle(vertical ? 90 : 0);
    auto& mover = object.add<SlingDinoObsLinear>();
    mover.isVertical = vertical;
    // Whole seconds only: a time of 2.5 is cut to 2.
    mover.MoveTime = static_cast<int>(line.number("time", 4));
    // True means that the mover waits for the first grab, which is the reverse of what the field's
    // name suggests; see SlingDinoObsLinear::start.
    mover.AnimateOnAwake = line.has("wait");
    mover.StartFrom = startOf(line.word("from"));
    mover.Graphics = object.addSprite("sling_dino/rail", {0, 0}, kRailOrder);
    // The tiled width is more than a look: measure() derives the travel from it. A length of 3
    // gives (3 - 0.5) / 2 = 1.25 to either side of the middle.
    mover.Graphics->setTiled({line.number("length", 3), kRailThickness});
    Object& platform = addPlatformAt(object, "Platform", {0, 0}, false, false);
    // Undoes the quarter turn of the rail, so that the platform itself stays level while its path
    // runs upwards.
    platform.setLocalAngle(vertical ? -90 : 0);
    mover.Platform = platform;
    // Comes last, because it reads the rail's size and angle, StartFrom and Platform.
    mover.AdjustPlatformInitPosition();
}

/// Platforms round the rim of a turning wheel.
void addWheel(Object& stage, const LevelLine& line) {
    Object& object = stage.addChild("Wheel", {line.number("x"), line.number("y")});
    object.addSprite("sling_dino/wheel", {0, 0}, kRailOrder).setName("Spokes");
    const float radius = line.number("radius", 1.4f);
    const int count = static_cast<int>(line.number("platforms", 2));
    auto& wheel = object.add<SlingDinoCircle>();
    // Seconds for one full turn, so a larger number makes a slower wheel.
    wheel.Speed = static_cast<int>(line.number("speed", 8));
    for (int i = 0; i < count; ++i) {
        // The first platform is at the top and the others follow at equal steps: two stand at 90
        // and 270 degrees, three at 90, 210 and 330. A count of 0 skips the loop, so nothing is
        // divided by it.
        const float turn = toRadians(90 + 360.0f * i / count);
        Object& platform =
            addPlatformAt(object, "Platform", radius * Vec2{std::cos(turn), std::sin(turn)}, false, false);
        // Upright whatever the wheel's angle: it hangs from its pin.
        platform.add<SlingDinoUpright>();
    }
}

void addBarrel(Object& stage, const LevelLine& line) {
    Object& object = stage.addChild("Barrel", {line.number("x"), line.number("y")});
    object.add<CircleCollider>(kBarrelReach).asTrigger();
    auto& barrel = object.add<SlingDinoBarrelCanon>();
    // The barrel's aim turns this child, while the clips squash the "Barrel" picture inside it. On
    // separate objects the two motions do not overwrite each other, and the trigger outside stays
    // as it is.
    Object& graphics = object.addChild("Graphics");
    graphics.addSprite("sling_dino/barrel", {0, 0}, kObstacleOrder + 5).setName("Barrel");
    barrel.graphics = graphics;
    barrel.animator =
        graphics.add<Animator>()
            .addClip(Clip("Rest", 1.6f).loop().squash("Barrel", {{0, {1, 1}}, {0.8f, {1.04f, 0.97f}}, {1.6f, {1, 1}}}))
            .addClip(
                Clip("Load", 0.4f).squash("Barrel", {{0, {1, 1}}, {0.15f, {1.2f, 0.85f}}, {0.4f, {1, 1}}}).then("Rest"))
            .addClip(Clip("Fire", 0.4f).squash("Barrel", {{0, {0.8f, 1.25f}}, {0.4f, {1, 1}}}).then("Rest"));
    // Hangs from the stage and not from the barrel, so tx and ty are places in the stage, not
    // offsets from the barrel.
    barrel.Target = stage.addChild("BarrelTarget", {line.number("tx"), line.number("ty")});
    barrel.audioSource = object.add<AudioSource>();
}

/// Which side of the screen a thing at the edge is on: it faces the other way.
float sideOf(const LevelLine& line) {
    // Every word but "left" counts as right.
    return line.word("side") == "left" ? -1.0f : 1.0f;
}

void addCannon(Object& stage, const LevelLine& line) {
    const float side = sideOf(line);
    // Only the sign of x matters here: the cannon's start moves it to the real edge of the view on
    // that side.
    Object& object = stage.addChild("SideCannon", {side, line.number("y")});
    // Pictures and offsets are laid out for the right edge. Mirroring makes local -x point towards
    // the middle of the screen on either side, so the ball's path needs no case for the left.
    object.setScale({side, 1});
    auto& cannon = object.add<SlingDinoObsCanon>();
    object.addSprite("sling_dino/cannon", {0, 0}, kObstacleOrder + 2).setName("Cannon");
    Object& ball = object.addChild("CanonBall", {-0.3f, 0});
    ball.add<Body>(BodyType::Kinematic);
    ball.add<CircleCollider>(kBallReach).asTrigger();
    ball.addSprite("sling_dino/cannon-ball", {0, 0}, kObstacleOrder + 1);
    // Asleep until the first shot. The place given above is the one the cannon remembers in start
    // and returns the ball to after each shot.
    ball.setActive(false);
    cannon.CanonBall = ball;
    cannon.CanonEffect = addDormantEffect(object, Effect::Smoke, {.at = {-0.7f, 0}, .scale = 0.5f});
    cannon.CanonBurnEffect = addDormantEffect(
        object, Effect::Sparkle, {.at = {0.1f, 0.45f}, .scale = 0.6f, .loop = true, .color = palette::sun});
    // The widest squash comes at 1.15 seconds, which is also kBurnSeconds, so the kick falls
    // together with the ball's release. Change the two together.
    cannon.animator =
        object.add<Animator>()
            .addClip(Clip("Rest", 0))
            .addClip(Clip("Fire", 1.5f)
                         .squash("Cannon", {{0, {1, 1}}, {1, {0.92f, 1.1f}}, {1.15f, {1.25f, 0.85f}}, {1.5f, {1, 1}}})
                         .then("Rest"));
    cannon.audioSource = object.add<AudioSource>();
}

void addBoots(Object& stage, const LevelLine& line) {
    Object& object = stage.addChild("Boots", {line.number("x"), line.number("y")});
    object.add<Body>(BodyType::Kinematic);
    object.add<CircleCollider>(kBootsReach).asTrigger();
    auto& boots = object.add<SlingDinoObsBoots>();
    Object& graphics = object.addChild("Graphics");
    graphics.addSprite("sling_dino/boot", {0, 0}, kObstacleOrder);
    boots.Graphics = graphics;
    // A child of the stage, so the burst stays where the hit was and does not belong to the boot.
    boots.Smack = addDormantEffect(stage, Effect::StarBurst, {.scale = 0.5f});
    // Loops from the start at volume 0; followTheView raises the volume once the boot is in view.
    boots.audioSource = object.add<AudioSource>("sling_dino/whirr", true, 0);
    boots.audioSource->autoPlay = true;
}

// Corners around the head, opening towards local -x: 0.3 high near the mouth, 1.1 high at 2.2 out,
// with a blunt tip at 2.4. It should match the reach of flames().
std::vector<Vec2> fireCone() {
    return {{-0.2f, 0.15f}, {-2.2f, 0.55f}, {-2.4f, 0}, {-2.2f, -0.55f}, {-0.2f, -0.15f}};
}

// One style for both layers of the fire; the embers are smaller and faster, and shrink as they
// fly. No rate is set, because the dragon's head switches it between 0 and kBlowRate.
ParticleStyle flames(bool embers) {
    ParticleStyle style;
    style.sprites = {embers ? "fx/spark" : "fx/puff"};
    style.colors = embers ? std::vector<Color>{palette::sun, palette::cream}
                          : std::vector<Color>{palette::orange, palette::sun, palette::berry};
    style.loop = true;
    // Ten degrees to either side of local -x, the way that the fire cone points. The fastest puff
    // covers 2.8 * 0.8 = 2.24 from the mouth.
    style.direction = {170, 190};
    style.speed = embers ? Range{2.5f, 3.5f} : Range{2.2f, 2.8f};
    style.life = {0.6f, 0.8f};
    style.scale = embers ? Range{0.4f, 0.6f} : Range{1.4f, 2};
    style.endScale = embers ? 0.3f : 2.2f;
    // Particles in the emitter's own space swing along with the swaying head, as the collider
    // does.
    style.local = true;
    style.fadeOut = 0.5f;
    return style;
}

void addDragon(Object& stage, const LevelLine& line) {
    const float side = sideOf(line);
    Object& object = stage.addChild("Dragon", {side, line.number("y")});
    object.setScale({side, 1});
    object.add<SlingDinoObsDragon>();
    object.addSprite("sling_dino/dragon", {0, 0}, kObstacleOrder);
    // The head is a child with a body of its own, so it can sway with its flames and its fire
    // collider while the dragon's picture stays still.
    Object& head = object.addChild("DragonHead", {-0.45f, 0.35f});
    head.add<Body>(BodyType::Kinematic);
    auto& dragon = head.add<SlingDinoObsDragonHead>();
    dragon.fire = head.add<PolygonCollider>(fireCone()).asTrigger();
    dragon.DragonBlow = "sling_dino/dragon-blow";
    dragon.DragonCalm = "sling_dino/dragon-calm";
    // Reads DragonCalm, so the two picture names must be set first.
    dragon.HeadGraphics = head.addSprite(dragon.DragonCalm, {0, 0}, kObstacleOrder + 1);
    Object& mouth = head.addChild("Mouth", {-0.5f, -0.05f});
    dragon.Effect = mouth.add<Particles>(flames(false), kFireOrder);
    dragon.AmberEffect = mouth.addChild("Embers").add<Particles>(flames(true), kFireOrder + 1);
    dragon.audioSource = head.add<AudioSource>();
}

void addFace(Object& stage, const LevelLine& line) {
    Object& object = stage.addChild("PongFace", {line.number("x"), line.number("y")});
    object.add<Body>(BodyType::Static);
    // Two colliders with two jobs: this solid one bounces the dino and leads to collisionBegan,
    // and the wider trigger below leads to triggerStays.
    object.add<CircleCollider>(kFaceRadius).bounciness = kFaceBounce;
    object.add<CircleCollider>(kFaceWatch).asTrigger();
    auto& face = object.add<SlingDinoObsPongFace>();
    // Must not be empty: the first face is used right here, and later ones are drawn at random
    // from the list.
    face.DefaultFaces = {"sling_dino/face-grin", "sling_dino/face-wink", "sling_dino/face-tongue"};
    face.HitFace = "sling_dino/face-boing";
    face.faceHit = {"sling_dino/boing", "sling_dino/boing-high"};
    face.Face = object.addChild("Face");
    face.Face->add<Sprite>(face.DefaultFaces[0], kObstacleOrder);
    face.audioSource = object.add<AudioSource>();
}

// The arming box spans from the edge to 2.6 inwards. With the default arming of 1.2 and a height
// of 0.8, it covers 0.8 to 1.6 below the box with the hand.
void addSpring(Object& stage, const LevelLine& line) {
    const float side = sideOf(line);
    Object& object = stage.addChild("SpringBox", {side, line.number("y")});
    object.setScale({side, 1});
    // Reaches in and down, to where the dino hangs below it.
    object.add<BoxCollider>(kSpringArming).at({-kSpringArming.x / 2, -line.number("arming", 1.2f)}).asTrigger();
    auto& spring = object.add<SlingDinoObsSpring>();
    object.addSprite("sling_dino/spring-box", {0, 0}, kObstacleOrder + 2);
    // Pressed together to 0.15 of its width; the punch stretches it to 1.
    spring.Spring = object.addChild("Spring").setScale({0.15f, 1});
    spring.Spring->addSprite("sling_dino/spring", {0, 0}, kObstacleOrder);
    spring.Hand = object.addChild("Spring-Hand", {-0.2f, 0});
    spring.Hand->add<Body>(BodyType::Kinematic);
    // The hand's own trigger, apart from the arming box on the parent. Punch turns off this one
    // alone.
    spring.Hand->add<CircleCollider>(kHandReach).asTrigger();
    spring.Hand->addSprite("sling_dino/glove", {0, 0}, kObstacleOrder + 1);
    spring.Trail = object.addChild("Trail", {-0.7f, 0});
    spring.Trail->add<Sprite>("sling_dino/whoosh", kObstacleOrder - 1);
    spring.Trail->setActive(false);
    spring.audioSource = object.add<AudioSource>();
}

// Builds both ends and the group that joins them. The in pipe holds no reference to the out pipe;
// the group passes the dino on between them.
void addPipes(Object& stage, const LevelLine& line) {
    Object& group = stage.addChild("Pipes");
    auto& pipes = group.add<SlingDinoPipeGroup>();
    Object& in = group.addChild("InPipe", {line.number("x"), line.number("y")});
    in.add<CircleCollider>(kPipeMouth).at({0, 0.55f}).asTrigger();
    auto& inPipe = in.add<SlingDinoPipeGroupInPipe>();
    // Just behind the dino at rest. The pipe raises this order itself while the dino goes down
    // into it.
    inPipe.sprite = in.addSprite("sling_dino/pipe", {0, 0}, kDinoOrder - 1);
    inPipe.TargetObject = in.addChild("Inside", {0, -0.3f});
    inPipe.audioSource = in.add<AudioSource>();
    pipes.In = inPipe;
    Object& out = group.addChild("OutPipe", {line.number("ox"), line.number("oy")});
    auto& outPipe = out.add<SlingDinoPipeGroupOutPipe>();
    outPipe.sprite = out.addSprite("sling_dino/pipe", {0, 0}, kDinoOrder - 1);
    outPipe.sprite->setSkin(palette::violet);
    outPipe.TargetObject = out.addChild("Mouth", {0, 0.3f});
    outPipe.audioSource = out.add<AudioSource>();
    pipes.Out = outPipe;
}

void addRope(Object& stage, const LevelLine& line) {
    const float y = line.number("y");
    // Both posts stand at the same height, so a rope has one y. Keep x1 left of x2 and the two at
    // least 1 apart, or the bird's walk has no valid range between the ends.
    const Vec2 start{line.number("x1", -1.5f), y}, end{line.number("x2", 1.5f), y};
    for (const Vec2 post : {start, end}) stage.addSprite("sling_dino/post", post, kRopeOrder + 1);
    Object& object = stage.addChild("Rope").setTag(std::string(kRopeTag));
    Rope& rope = object.add<Rope>(start, end, 12);
    rope.thickness = 0.08f;
    rope.slack = kRopeSlack;
    rope.color = Color::hex(0x8a5a3c);
    // Its feet on the rope where it sags, about half way down.
    Object& bird = stage.addChild("RopeBird", {(start.x + end.x) / 2, y + kBirdRadius - kBirdSits});
    bird.add<Body>(BodyType::Kinematic);
    bird.add<CircleCollider>(kBirdRadius).bounciness = 0.6f;
    // The bird reads the rope's two ends to limit its walk, so the rope has to be made first.
    auto& enemy = bird.add<SlingDinoRopeEnemy>();
    enemy.ConectedRope = rope;
    bird.addSprite("sling_dino/bird", {0, 0}, kObstacleOrder).setName("Look");
    bird.add<Animator>().addClip(Clip("Hop", 0.5f).loop().bob("Look", {0, 0.06f}).sway("Look", 5));
    // A loop at volume 0. Two things control it: CheckVisibility starts and stops the song, and
    // followTheView sets how loud it is.
    enemy.audioSource = bird.add<AudioSource>("sling_dino/song", true, 0);
}

void addDog(Object& stage, const LevelLine& line) {
    Object& object = stage.addChild("FloatingDog", {line.number("x"), line.number("y")});
    auto& dog = object.add<SlingDinoFloatingEnemy>();
    // Kinematic, so the drift tweens alone move the pup and a dino that bounces off does not push
    // it away.
    dog.rb = object.add<Body>(BodyType::Kinematic);
    object.add<CircleCollider>(kDogRadius).bounciness = 0.7f;
    object.addSprite("sling_dino/pup", {0, 0}, kObstacleOrder).setName("Look");
    // Sways the picture only, which leaves the object's own position to the drift.
    object.add<Animator>().addClip(Clip("Float", 1.2f).loop().sway("Look", 6));
    dog.audioSource = object.add<AudioSource>();
}

using Builder = void (*)(Object&, const LevelLine&);
// The first word of the table is what a level's line calls the thing. A new kind of obstacle needs
// a builder of the same signature and a row here.
const std::map<std::string, Builder, std::less<>> kBuilders{
    {"platform", addPlatform}, {"mover", addMover}, {"wheel", addWheel},   {"barrel", addBarrel},
    {"cannon", addCannon},     {"boots", addBoots}, {"dragon", addDragon}, {"face", addFace},
    {"spring", addSpring},     {"pipe", addPipes},  {"rope", addRope},     {"dog", addDog},
};

}  // namespace

void buildStage(Object& stage, std::string_view text) {
    stage.add<SlingDinoStage>();
    // Inside the loop `text` is a single line. The call to levelLines still sees the whole text,
    // because the range is evaluated before the loop's own variable exists.
    for (const std::string& text : levelLines(text)) {
        const LevelLine line(text);
        if (const auto builder = kBuilders.find(line.kind); builder != kBuilders.end()) {
            builder->second(stage, line);
        } else {
            // An unknown kind is logged and skipped, and the rest of the stage is still built.
            logging::error("a stage has no such thing as \"{}\"", text);
        }
    }
}

}  // namespace playnest::sling_dino
