/*
 * Builds the two views of a runner, a jointed rig from behind and a Dino from the front, and moves
 * them. turnAway and faceChild switch between the views, and events in the clips call them, so
 * that a trigger on the animator also brings up the right view. The head seen from behind has an
 * animator of its own, so it can chew or look dizzy while the body runs. The hops and leaps here
 * only shift and tilt the figure within its parent; the way over the ground belongs to
 * GoatRunnerPlayer.
 */
#include "games/goat_runner/GoatRunnerFigure.h"

#include "kit/effects/Effects.h"

namespace playnest::goat_runner {
namespace {

constexpr float kFigureScale = 0.82f;
/// From behind it fills its lane.
constexpr float kBackScale = 1.15f;
constexpr float kHopHeight = 0.3f;
constexpr float kHopLean = 24;
constexpr float kLeapHeight = 0.3f;
constexpr float kStrideSeconds = 0.4f;
/// An event at the very start of a clip.
constexpr float kAtOnce = 0.001f;

/// Bite after bite plays up and down a pentatonic scale.
constexpr std::array kBitePitches{1.0f, 9 / 8.0f, 5 / 4.0f, 3 / 2.0f, 5 / 3.0f, 3 / 2.0f, 5 / 4.0f, 9 / 8.0f};
constexpr float kBiteVolume = 0.3f;

// The animator sits on the neck and touches only Head and Eyes, while the figure's own animator
// sways the neck itself, so the two don't compete for a part. Munch and Dizzy return to Ahead by
// themselves; Joy lasts until another clip is played.
Animator& addHead(Object& neck, Species species) {
    Object& head = neck.addChild("Head");
    head.addSprite(species == Species::Trike ? "goat_runner/head-trike" : "goat_runner/head-crested");
    head.addSprite("goat_runner/eyes").setName("Eyes");
    return neck.add<Animator>()
        .addClip(Clip("Ahead", 1))
        .addClip(Clip("Munch", 0.16f)
                     .squash("Head", {{0, {1, 1}}, {0.08f, {0.95f, 1.08f}}, {0.16f, {1, 1}}})
                     .blendIn(0.03f)
                     .then("Ahead"))
        .addClip(Clip("Joy", 1).sprite("Eyes", {{0, "goat_runner/eyes-joy"}}))
        .addClip(Clip("Dizzy", 0.8f).sprite("Eyes", {{0, "goat_runner/eyes-dizzy"}}).sway("Head", 14, 2).then("Ahead"));
}

void addBack(RunnerFigure& figure, Species species, Color skin) {
    figure.back = figure.addChild("Back");
    // Each layer has one job: Back is punched in scale on landing, Size keeps the fixed scale, and
    // Rig is swayed and bobbed by the running clip. Merged into one, they would overwrite each
    // other.
    Object& rig = figure.back->addChild("Size").setScale(kBackScale).addChild("Rig");
    const auto addPart = [&](Object& parent, const char* name, const char* sprite, Vec2 at) {
        parent.addSprite(sprite, at).setSkin(skin).setName(name);
    };
    for (const bool left : {true, false}) {
        // The left side is the right one mirrored, so both use the same offsets. Only the names
        // differ, which lets the clips swing each limb separately.
        Object& side = rig.addChild("Side").setScale({left ? -1 : 1, 1});
        addPart(side, left ? "LeftLeg" : "RightLeg", "goat_runner/leg", px(74, 6));
        addPart(side, left ? "LeftArm" : "RightArm", "goat_runner/arm", px(80, -96));
    }
    addPart(rig, "Trunk", "goat_runner/back", {0, 0});
    addPart(rig, "Wag", "goat_runner/tail", px(0, 34));
    figure.head = addHead(rig.addChild("Neck", px(0, -176)), species);
    // The figure starts out facing the child; the Running clip turns it.
    figure.back->setActive(false);
}

/// It sits in the shallows with a lily pad for a hat.
void addDucking(RunnerFigure& figure) {
    figure.addSprite("goat_runner/puddle", {0, 0}, -1).setName("Puddle").setActive(false);
    figure.addSprite("goat_runner/puddle-front", {0, 0}, 1).setName("Ripple").setActive(false);
    figure.front->hang(DinoSocket::HeadTop, "goat_runner/lily-hat").setName("Hat").setActive(false);
}

// An arm swings against the leg on its side, and left against right. The rig bobs twice in a
// stride, once for each step.
Clip running() {
    return Clip("Running", kStrideSeconds)
        .loop()
        .sway("LeftLeg", 34, 1, 0.25f)
        .sway("RightLeg", -34, 1, 0.25f)
        .sway("LeftArm", -30, 1, 0.25f)
        .sway("RightArm", 30, 1, 0.25f)
        .sway("Wag", 20, 1, 0.1f)
        .sway("Neck", -4, 1, 0.25f)
        .sway("Rig", 4, 1, 0.25f)
        .bob("Rig", {0, 0.05f}, 2);
}

// Equal angles give a symmetrical pose here, as the left side is mirrored. The clip loops because
// the length of a jump depends on the stage's speed.
Clip leaping() {
    return Clip("Leaping", 0.3f)
        .loop()
        .rotate("LeftLeg", {{0, -70}})
        .rotate("RightLeg", {{0, -70}})
        .rotate("LeftArm", {{0, -25}, {0.15f, 5}, {0.3f, -25}})
        .rotate("RightArm", {{0, -25}, {0.15f, 5}, {0.3f, -25}})
        .sway("Wag", 10);
}

// Front plunges to -0.4, comes up to -0.22 and settles at -0.32, while the puddle spreads from
// half its size. There is no blend, so the splash isn't delayed.
Clip ducking(RunnerFigure& figure) {
    return Clip("GoatRunFailedGround", 1.2f)
        .blendIn(0)
        .show("Puddle", {{0, true}})
        .show("Ripple", {{0, true}})
        .show("Hat", {{0, true}})
        .scale("Puddle", {{0, 0.5f}, {0.5f, 1, Ease::OutBack}})
        .moveY("Front", {{0, 0}, {0.15f, -0.4f}, {0.45f, -0.22f}, {0.8f, -0.32f}})
        .event(kAtOnce,
               [&figure] {
                   figure.faceChild(DinoClip::Fall);
                   // The legs and the tail would show through the shallow water, and nothing here
                   // brings them back.
                   figure.front->hide(DinoJoint::LegLeft).hide(DinoJoint::LegRight).hide(DinoJoint::Tail);
                   figure.audioSource->playOneShot("sfx/splash");
               })
        .event(1.1f, [&figure] {
            figure.front->play(DinoClip::HeadShake, DinoClip::Sulk);
            figure.audioSource->playOneShot("voice/sad-1");
        });
}

}  // namespace

void RunnerFigure::turnAway() {
    front->setActive(false);
    back->setActive(true);
}

void RunnerFigure::faceChild(DinoClip clip) {
    back->setActive(false);
    front->setActive(true);
    front->play(clip);
}

void RunnerFigure::munch() {
    // A bite interrupts neither Joy nor Dizzy, nor a bite that is still being chewed. The sound
    // plays in any case.
    if (head->current() == "Ahead") head->play("Munch");
    // The count wraps around the 8 pitches: the fifth bite is the highest, at 5/3, and the ninth
    // starts again at 1.
    playSound("goat_runner/bite", kBiteVolume, kBitePitches[bites_++ % kBitePitches.size()]);
}

void RunnerFigure::hop(float side, float seconds) {
    // Two yoyo loops of half the time go up and come back, so a hop of 0.3 s peaks at 0.15 s and
    // ends at the height and angle where it began.
    tween().moveLocalY(kHopHeight, seconds / 2).loops(2, Loop::Yoyo);
    tween().rotateLocal(-side * kHopLean, seconds / 2).loops(2, Loop::Yoyo);
}

void RunnerFigure::leap(float riseSeconds, float fallSeconds) {
    turnAway();
    animator->play("Leaping");
    head->play("Joy");
    tween().moveLocalY(kLeapHeight, riseSeconds);
    // The fall waits for the rise to end. With 0.5 s up and 0.3 s down the figure is back at 0
    // after 0.8 s, when the player lands.
    tween().moveLocalY(0, fallSeconds).ease(Ease::InQuad).delay(riseSeconds);
}

void RunnerFigure::land() {
    animator->play("Running");
    // Joy doesn't end by itself, so the landing has to put the head back.
    head->play("Ahead");
    audioSource->playOneShot("sfx/land");
    tween(back).punchScale({0.16f, -0.16f}, 0.3f, 2);
    spawnEffect(Effect::DustPuff, position());
}

void RunnerFigure::bump() {
    head->play("Dizzy");
    audioSource->playOneShot("voice/ouch-1");
}

RunnerFigure& addRunnerFigure(Object& parent, Species species, Color skin) {
    auto& figure = parent.addChild("RunnerFigure").setScale(kFigureScale).add<RunnerFigure>();
    figure.audioSource = figure.add<AudioSource>();
    addBack(figure, species, skin);
    figure.front =
        addDino(figure, {.species = species, .view = View::Front, .skin = skin, .shadow = false, .name = "Front"});
    // The hat hangs on the front view, so that has to exist by now.
    addDucking(figure);
    figure.animator =
        figure.add<Animator>()
            .addClip(Clip("Waiting", 1))
            .addClip(running().event(kAtOnce, [&figure] { figure.turnAway(); }))
            .addClip(leaping())
            .addClip(Clip("GoatRunWin", 1).event(kAtOnce, [&figure] { figure.faceChild(DinoClip::Dance); }))
            .addClip(ducking(figure))
            .on("OnStart", "Running", "Waiting");
    return figure;
}

}  // namespace playnest::goat_runner
