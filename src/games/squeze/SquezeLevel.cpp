/*
 * Turns the text of one level into the objects of a stage. buildStage walks the lines, and the
 * kind of each line picks the helper that builds that piece. A helper adds a child to the stage,
 * gives it pictures, colliders and sounds, and hands references to them to the component that runs
 * the piece in play. Nothing here reacts to the ball; the components do that later through the
 * references set here. The pond comes last, because its height may be given on any line of the
 * text.
 */
#include "games/squeze/SquezeStage.h"
#include "kit/Palette.h"
#include "kit/effects/Effects.h"
#include "kit/play/LevelText.h"
#include "kit/scenery/Scenery.h"

namespace playnest::squeze {
namespace {

/// @name Drawing orders within a stage
constexpr int kVortexOrder = -20;
// Higher numbers are drawn in front, so a wheel turns behind the planks and a bubble covers the
// balloons.
constexpr int kWheelOrder = -5;
constexpr int kPlankOrder = 0;
constexpr int kBreakableOrder = 5;
constexpr int kSpringOrder = 8;
constexpr int kBalloonOrder = 10;
constexpr int kBubbleOrder = 30;

// The height of every hinged plank, and of platforms and breakables whose line gives no "h".
constexpr float kPlankThickness = 0.36f;
constexpr float kPlankFriction = 0.7f;
constexpr float kPlankBounce = 0.05f;
/// A finger takes a breakable platform from this far around it.
constexpr Vec2 kGripMargin{0.3f, 0.55f};
// The size of the capsule that feels the ball, set apart from the size of the picture.
constexpr Vec2 kBalloonReach{0.62f, 0.8f};
constexpr float kBalloonScale = 0.85f;
constexpr float kBubbleReach = 0.55f;
constexpr Vec2 kSpringReach{0.95f, 0.4f};
/// The spring's trigger sits on its pad, above its pivot at the foot.
constexpr float kSpringPadHeight = 0.45f;
constexpr float kVortexReach = 0.45f;
constexpr float kCrateSize = 0.8f;
constexpr float kCrateMass = 1.2f;
constexpr float kBoulderRadius = 0.4f;
constexpr float kBoulderMass = 3;
constexpr float kHingedMass = 1.5f;
constexpr float kWheelMass = 4;
constexpr float kWheelPaddle = 0.16f;
// The limit on the motor's strength; a wheel whose line gives no speed has no motor and never uses
// it.
constexpr float kWheelTorque = 400;
constexpr Vec2 kLatchSize{0.5f, 1.0f};
/// The end zone spans more than any view.
constexpr Vec2 kEndZone{30, 1};
// Used when the text has no "end" line. The zone's middle then lies 0.85 below the stage's bottom,
// and the water's top 0.7 above that, which is 0.15 below the bottom.
constexpr float kEndBelowStage = 0.85f;
/// The water's top lies this far above the zone's middle.
constexpr float kPondAboveEnd = 0.7f;
constexpr float kWaderX = 1.1f;
constexpr float kReedsX = 2.6f;
constexpr float kWaderScale = 0.5f;
/// Its feet stand this far under the water, so that its head and shoulders show.
constexpr float kWaderDepth = 0.55f;

// Balloons without a colour of their own take these in turn.
constexpr std::array kBalloonSkins{palette::sun, palette::sky, palette::violet, palette::mint, palette::orange};

// A known "color" word wins. A missing or unknown one falls back to the balloon's place in the
// level: index 6 gives 6 % 5 = 1, which is sky. The index must not be negative.
Color balloonSkin(const LevelLine& line, int index) {
    const std::string name = line.word("color");
    if (name == "sun") return palette::sun;
    if (name == "sky") return palette::sky;
    if (name == "violet") return palette::violet;
    if (name == "mint") return palette::mint;
    if (name == "orange") return palette::orange;
    return kBalloonSkins[index % kBalloonSkins.size()];
}

Vec2 placeOf(const LevelLine& line) {
    return {line.number("x"), line.number("y")};
}

// The common start of the pieces made from a level line: a named child at the line's place, turned
// by its angle. A spring later reads this angle back to find the direction of its throw.
Object& addPiece(Object& stage, std::string name, const LevelLine& line) {
    Object& piece = stage.addChild(std::move(name), placeOf(line));
    piece.setAngle(line.number("angle"));
    return piece;
}

// Stretches the picture to the size that the caller also gives the collider, so that what is seen
// matches what is solid.
Sprite& addBoard(Object& piece, std::string_view sprite, Vec2 size, int order) {
    Sprite& board = piece.addSprite(sprite, {0, 0}, order);
    board.setSize(size);
    board.setName("Graphics");
    return board;
}

void addPlatform(Object& stage, const LevelLine& line) {
    const Vec2 size{line.number("w", 2), line.number("h", kPlankThickness)};
    Object& piece = addPiece(stage, "Platform", line);
    // Stone and plank differ only in their picture; friction and bounce are the same for both.
    addBoard(piece, line.has("stone") ? "squeze/stone" : "squeze/plank", size, kPlankOrder);
    auto& box = piece.add<BoxCollider>(size);
    box.friction = kPlankFriction;
    box.bounciness = kPlankBounce;
    auto& platform = piece.add<SquezePlatform>();
    platform.aSource = piece.add<AudioSource>();
    platform.SndHit = {"squeze/knock"};
}

// Builds glass or, with the word "sticky", honey. The latch of a hinged plank is made here too,
// which is why the size is passed in and the piece is returned.
SquezeBreakablePlatform& addBreakable(Object& stage, const LevelLine& line, Vec2 size) {
    const bool sticky = line.has("sticky");
    Object& piece = addPiece(stage, sticky ? "Sticky" : "Breakable", line);
    auto& breakable = piece.add<SquezeBreakablePlatform>();
    breakable.IsSticky = sticky;
    // Only the picture's object is handed over, so that breaking can hide it while the piece
    // itself stays active for its effect and sound.
    breakable.Graphics = addBoard(piece, sticky ? "squeze/honey" : "squeze/glass", size, kBreakableOrder).object();
    auto& box = piece.add<BoxCollider>(size);
    box.friction = sticky ? 1 : kPlankFriction;
    breakable.box = box;
    if (line.has("round")) {
        // The capsule lies over the box and is 0.1 longer, so that it stands out 0.05 at either
        // end and the ball meets a round end there. Both are switched off when the platform
        // breaks.
        breakable.capsule = piece.add<CapsuleCollider>(size + Vec2(0.1f, 0));
        breakable.capsule->friction = kPlankFriction;
    }
    // The margin counts on both sides: a platform of 1.6 by 0.36 gets a grip of 2.2 by 1.46.
    breakable.grip = piece.add<BoxCollider>(size + 2.0f * kGripMargin).asPressable();
    // The puff grows with the longer side, so that an upright platform gets as large a one as a
    // flat platform of the same length.
    breakable.BreakEffect =
        addDormantEffect(piece, Effect::Poof, {.scale = std::max(size.x, size.y) * 0.6f, .color = palette::sky});
    breakable.aSource = piece.add<AudioSource>();
    breakable.SndBurst = sticky ? "squeze/squelch" : "squeze/crack";
    // The hinge waits switched off until the ball touches the honey; collisionBegan then sets its
    // anchor and connects it. The static body gives the ball something fixed to hang from.
    if (sticky) {
        piece.add<Body>(BodyType::Static);
        breakable.hinge = piece.add<HingeJoint>();
        breakable.hinge->setEnabled(false);
    }
    return breakable;
}

// The index is the number of balloons built before this one. It picks the colour and also sets the
// float apart.
SquezeBalloon& addBalloon(Object& stage, const LevelLine& line, int index) {
    Object& piece = addPiece(stage, "Balloon", line);
    piece.setScale(kBalloonScale);
    auto& balloon = piece.add<SquezeBalloon>();
    // The look is a child of its own, so that popping can hide it while the effect and the sound
    // on the piece carry on.
    balloon.BalloonGraphics = piece.addChild("Graphics");
    balloon.BalloonGraphics->addSprite("squeze/balloon", {0, 0}, kBalloonOrder)
        .setSkin(balloonSkin(line, index))
        .setName("Look");
    // Periods of 2.4, 2.6 and 2.8 seconds take turns, and the sway is shifted by 0.1 for each
    // balloon, so that neighbours don't move in step.
    balloon.BalloonGraphics->add<Animator>().addClip(
        Clip("Float", 2.4f + 0.2f * (index % 3)).loop().bob("Look", {0, 0.08f}).sway("Look", 5, 1, 0.1f * index));
    balloon.collider = piece.add<CapsuleCollider>(kBalloonReach).asTrigger();
    balloon.PopEffect = addDormantEffect(piece, Effect::Confetti, {.scale = 0.6f});
    balloon.aSource = piece.add<AudioSource>();
    balloon.SndBurst = "squeze/pop";
    return balloon;
}

void addHinged(Object& stage, const LevelLine& line) {
    const Vec2 size{line.number("w", 2.4f), kPlankThickness};
    Object& piece = addPiece(stage, "Hinged", line);
    addBoard(piece, "squeze/plank", size, kPlankOrder);
    // "pin" is a share of half the length, from -1 at the left end to 1 at the right: with a
    // length of 2.4, a pin of 1 lies at x = 1.2. Without it the plank turns about its middle.
    const float pin = line.number("pin", 0) * size.x / 2;
    piece.addSprite("squeze/pin", {pin, 0}, kPlankOrder + 1);
    auto& body = piece.add<Body>();
    body.mass = kHingedMass;
    body.angularDamping = 0.5f;
    auto& box = piece.add<BoxCollider>(size);
    box.friction = kPlankFriction;
    auto& hinge = piece.add<HingeJoint>();
    hinge.holdsToWorld = true;
    hinge.anchor = {pin, 0};
    // Either word switches the limits on, and both angles are then read from the line. With
    // neither, the plank can turn all the way round.
    if (line.has("low") || line.has("high")) {
        hinge.useLimits = true;
        hinge.lowerAngle = line.number("low");
        hinge.upperAngle = line.number("high");
    }
    auto& hinged = piece.add<SquezeHingedPlatform>();
    hinged.rb = body;
    hinged.aSource = piece.add<AudioSource>();
    hinged.SndRotate = "squeze/creak";
    if (!line.has("latch")) return;
    // A glass latch holds the plank's free end up until it is broken: a trapdoor.
    const float free = line.number("pin", 0) > 0 ? -size.x / 2 : size.x / 2;
    // The free end is the one away from the pin: a length of 2.4 with a pin of 1 puts it at x =
    // -1.2, and a pin of 0 or less puts it at 1.2. Going through toWorld keeps the latch at the
    // tip of a tilted plank. Writing the place as a level line lets addBreakable build the latch
    // like any other glass.
    LevelLine latchLine(fmt::format("breakable x={} y={}", piece.toWorld({free, 0}).x, piece.toWorld({free, 0}).y));
    auto& latch = addBreakable(stage, latchLine, kLatchSize);
    latch.object().setName("Latch");
    // The latch line has no "sticky", so addBreakable gave it neither body nor hinge, and both are
    // added here.
    latch.object().add<Body>(BodyType::Static);
    // The joint ties the latch to the plank's body. Storing it in `hinge` is what opens the
    // trapdoor, since breakUp switches that joint off.
    latch.hinge = latch.object().add<HingeJoint>(Ref<Body>(body));
}

void addSpring(Object& stage, const LevelLine& line) {
    Object& piece = addPiece(stage, "Spring", line);
    auto& spring = piece.add<SquezeSpringPlatform>();
    piece.addSprite("squeze/spring-base", {0, 0}, kSpringOrder);
    // The moving parts sit on their own child, apart from the base, which stays still when the
    // spring fires.
    Object& pad = piece.addChild("Pad");
    pad.addSprite("squeze/spring-top", {0, 0}, kSpringOrder + 1).setName("Top");
    pad.addSprite("squeze/spring-coil", {0, 0}, kSpringOrder).setName("Coil");
    // The pad dips 0.12 in the first 0.06 seconds, leaps to 0.28 by 0.14 and settles at 0.45. The
    // coil shortens and stretches at the same moments, so that the two seem joined.
    spring.animation =
        piece.add<Animator>()
            .addClip(Clip("Rest", 1))
            .addClip(Clip("FireSpring", 0.45f)
                         .moveY("Top", {{0, 0}, {0.06f, -0.12f}, {0.14f, 0.28f}, {0.45f, 0}})
                         .squash("Coil", {{0, {1, 1}}, {0.06f, {1, 0.7f}}, {0.14f, {1, 1.5f}}, {0.45f, {1, 1}}})
                         .then("Rest"));
    // The trigger covers heights from 0.25 to 0.65 and the solid foot below it from 0 to 0.3, so a
    // ball coming from above meets the trigger first.
    piece.add<BoxCollider>(kSpringReach).at({0, kSpringPadHeight}).asTrigger();
    piece.add<BoxCollider>(Vec2{kSpringReach.x, 0.3f}).at({0, 0.15f}).friction = kPlankFriction;
    spring.aSource = piece.add<AudioSource>();
    spring.SndBurst = "squeze/boing";
}

void addBubble(Object& stage, const LevelLine& line) {
    Object& piece = addPiece(stage, "Bubble", line);
    auto& bubble = piece.add<SquezeBubble>();
    bubble.picture = piece.addChild("Picture");
    bubble.picture->addSprite("squeze/bubble", {0, 0}, kBubbleOrder).setName("Look");
    bubble.picture->add<Animator>().addClip(
        Clip("Wobble", 1.6f).loop().squash("Look", {{0, {1, 1}}, {0.8f, {1.06f, 0.94f}}, {1.6f, {1, 1}}}));
    bubble.collider = piece.add<CircleCollider>(kBubbleReach).asTrigger();
    bubble.aSource = piece.add<AudioSource>();
}

void addVortex(Object& stage, const LevelLine& line) {
    Object& piece = addPiece(stage, "Vortex", line);
    auto& vortex = piece.add<SquezeVortex>();
    vortex.Entry = piece.addChild("Entry");
    vortex.Entry->addSprite("squeze/vortex", {0, 0}, kVortexOrder).setName("Swirl");
    vortex.Entry->add<Animator>().addClip(Clip("Spin", 1.2f).loop().rotate("Swirl", {{0, 0}, {1.2f, -360}}));
    // Only the entry gets a collider, so the trip goes one way: a ball that touches the exit is
    // not sent back.
    piece.add<CircleCollider>(kVortexReach).asTrigger();
    // The exit is a child of the stage and not of the entry, so "tx" and "ty" are places in the
    // stage, whatever the entry's place or angle.
    vortex.Exit = stage.addChild("VortexExit", {line.number("tx"), line.number("ty")});
    vortex.Exit->addSprite("squeze/vortex-exit", {0, 0}, kVortexOrder).setName("Swirl");
    vortex.Exit->add<Animator>().addClip(Clip("Spin", 1.6f).loop().rotate("Swirl", {{0, 0}, {1.6f, 360}}));
    vortex.EntryEffect = addDormantEffect(piece, Effect::Sparkle, {.color = palette::violet});
    vortex.ExitEffect = addDormantEffect(*vortex.Exit, Effect::Sparkle, {.color = palette::violet});
    vortex.aSource = piece.add<AudioSource>();
}

void addCrate(Object& stage, const LevelLine& line) {
    // The tag lets a spring answer to a crate, though only with its animation.
    Object& piece = addPiece(stage, "Crate", line).setTag(std::string(kCrateTag));
    auto& crate = piece.add<SquezeCrate>();
    crate.Graphics = piece.addSprite("squeze/crate", {0, 0}, kPlankOrder).object();
    const float h = kCrateSize / 2;
    crate.collider = piece.add<PolygonCollider>(std::vector<Vec2>{{-h, -h}, {h, -h}, {h, h}, {-h, h}});
    crate.collider->friction = kPlankFriction;
    piece.add<Body>().mass = kCrateMass;
    crate.BreakEffect = addDormantEffect(piece, Effect::Poof, {.scale = 0.8f, .color = palette::bark});
    crate.aSource = piece.add<AudioSource>();
    crate.SndBurst = "squeze/smash";
}

// The boulder carries kBallTag and not the soft ball's tag. That makes it the one thing that
// smashes crates, while balloons, bubbles, vortices, honey and springs ignore it.
void addBoulder(Object& stage, const LevelLine& line) {
    Object& piece = addPiece(stage, "Boulder", line).setTag(std::string(kBallTag));
    piece.addSprite("squeze/boulder", {0, 0}, kPlankOrder + 2);
    auto& body = piece.add<Body>();
    body.mass = kBoulderMass;
    piece.add<CircleCollider>(kBoulderRadius).friction = kPlankFriction;
}

void addWheel(Object& stage, const LevelLine& line) {
    const float radius = line.number("r", 1.1f);
    Object& piece = addPiece(stage, "Wheel", line);
    // The picture fits a radius of 1.1, so a wheel with r = 2.2 is drawn at twice the scale.
    piece.addSprite("squeze/wheel", {0, 0}, kWheelOrder).setName("Look").setScale(radius / 1.1f);
    auto& body = piece.add<Body>();
    body.mass = kWheelMass;
    piece.add<CircleCollider>(0.25f);
    constexpr int kPaddles = 4;
    for (int i = 0; i < kPaddles; ++i) {
        Object& paddle = piece.addChild("Paddle");
        paddle.setLocalAngle(90.0f * i);
        // Moving the box out by half its length makes it run from the axle to the rim; the four
        // quarter turns then form a cross.
        paddle.add<BoxCollider>(Vec2{radius, kWheelPaddle}).at({radius / 2, 0}).friction = kPlankFriction;
    }
    auto& hinge = piece.add<HingeJoint>();
    hinge.holdsToWorld = true;
    // Without a speed the wheel hangs freely on its pin and turns only when something pushes it.
    if (line.has("speed")) {
        hinge.useMotor = true;
        hinge.motorSpeed = line.number("speed");
        hinge.maxMotorTorque = kWheelTorque;
    }
    piece.add<SquezeWheel>();
}

/// The pond under the stage, and the zone in it that takes the ball.
void addEnd(Object& stage, SquezeStage& root, float y) {
    Object& end = stage.addChild("StageEnd", {0, y});
    end.add<BoxCollider>(kEndZone).asTrigger();
    root.StageEnd = end.add<SquezeStageEnd>();
    root.StageEnd->aSource = end.add<AudioSource>();
    // The zone is 1 high, so its top lies 0.5 above y and the water's top 0.7 above y: the ball
    // sinks 0.2 under the surface before it touches the zone.
    root.StageEnd->waterY = y + kPondAboveEnd;
    for (const float x : {-kReedsX, kReedsX}) {
        // The negative scale mirrors the right-hand reeds, so that the two clumps don't look
        // alike.
        stage.addSprite("scenery/reeds", {x, y + kPondAboveEnd - 0.1f}, kNearestSceneryOrder - 5)
            .object()
            .setScale({x < 0 ? 0.8f : -0.7f, 0.8f});
    }
    struct Pad {
        Vec2 at;
        float scale;
        bool flower;
    };
    for (const Pad& pad : {Pad{{-1.6f, -0.5f}, 0.9f, true}, Pad{{2.2f, -1.3f}, 0.7f, false},
                           Pad{{-0.4f, -2.2f}, 0.8f, false}, Pad{{1.0f, -3.1f}, 1, true}}) {
        Object& lily = stage.addChild("Lily", {pad.at.x, y + kPondAboveEnd + pad.at.y});
        lily.setScale(pad.scale);
        lily.addSprite("squeze/lily-pad", {0, 0}, kNearestSceneryOrder + 1);
        if (pad.flower) lily.addSprite("squeze/lily-flower", {0, 0.05f}, kNearestSceneryOrder + 2);
        sway(lily, 3, 4);
    }
    // Behind the water's edge, so that it stands in the pond.
    root.StageEnd->wader = addDino(stage, {.species = Species::Crested,
                                           .view = View::Front,
                                           .skin = palette::mint,
                                           .at = {kWaderX, y + kPondAboveEnd - kWaderDepth},
                                           .scale = kWaderScale,
                                           .order = kNearestSceneryOrder - 10,
                                           .shadow = false,
                                           .name = "Wader"});
    // The drawing orders put the wader at the back, then the reeds, then this water, with the
    // lilies in front of it.
    addBand(stage, "scenery/waves", y + kPondAboveEnd, {.order = kNearestSceneryOrder, .fill = "scenery/water-fill"});
}

}  // namespace

void buildStage(Object& stage, std::string_view text) {
    auto& root = stage.add<SquezeStage>();
    root.StartPosition = stage.addChild("StartPosition");
    // Kept until all lines are read, so that the "end" line may stand anywhere; if there are
    // several, the last one counts.
    std::optional<float> endY;
    for (const std::string& text : levelLines(text)) {
        const LevelLine line(text);
        if (line.kind == "ball") {
            root.StartPosition->setLocalPosition(placeOf(line));
        } else if (line.kind == "track") {
            root.TrackCamera = true;
        } else if (line.kind == "end") {
            endY = line.number("y");
        } else if (line.kind == "platform") {
            addPlatform(stage, line);
        } else if (line.kind == "breakable") {
            addBreakable(stage, line, {line.number("w", 1.6f), line.number("h", kPlankThickness)});
        } else if (line.kind == "balloon") {
            // The size is taken before the new balloon joins the list, so the first balloon gets
            // index 0.
            root.Baloons.push_back(addBalloon(stage, line, static_cast<int>(root.Baloons.size())));
        } else if (line.kind == "hinged") {
            addHinged(stage, line);
        } else if (line.kind == "spring") {
            addSpring(stage, line);
        } else if (line.kind == "bubble") {
            addBubble(stage, line);
        } else if (line.kind == "vortex") {
            addVortex(stage, line);
        } else if (line.kind == "crate") {
            addCrate(stage, line);
        } else if (line.kind == "boulder") {
            addBoulder(stage, line);
        } else if (line.kind == "wheel") {
            addWheel(stage, line);
        } else {
            // An unknown kind is logged and skipped, and the rest of the stage is still built.
            logging::error("a stage has no such thing as \"{}\"", text);
        }
    }
    addEnd(stage, root, endY.value_or(kStageBottom - kEndBelowStage));
}

}  // namespace playnest::squeze
