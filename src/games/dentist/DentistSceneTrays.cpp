/*
 * Builds the three trays of tools and the dish, and hands the trays to the game. addTrays makes
 * each tray switched off at its hidden height, and then a function for each tray fills it. addTool
 * gives every tool the same frame: a box for the handle, a tip that meets the teeth, a halo and an
 * empty figure, which the caller fills with pictures, sounds and spray. The spray hangs from the
 * tip, so it can only be added after addTool. Pictures go under the figure, which Spotlight
 * scales, tilts and lifts without moving the tip or the handle's box.
 */
#include "games/dentist/DentistStaging.h"
#include "kit/Palette.h"

namespace playnest::dentist {
namespace {

constexpr float kToolY = 0.17f;
constexpr float kToolSpacing = 1.6f;
constexpr Vec2 kHandleReach{1.45f, 2.1f};
constexpr Vec2 kTipPlace = px(0, -120);
constexpr float kTipRadius = 0.27f;
/// The spoon's origin is its bowl, this far above its middle.
constexpr Vec2 kBowlPlace = px(0, -110);
constexpr float kWaitingScale = 0.9f;
constexpr float kCurrentScale = 1.08f;
constexpr Vec2 kDishPlace{-2.2f, -2.7f};

/// Shows whose turn it is: that tool grows, and hops in a halo until it is picked up.
class Spotlight : public Component {
public:
    Ref<DentistTool> tool;
    Ref<Object> figure, halo;

    void update() override {
        // A tool calls only while it is its turn and it lies free; once dragged, the halo and the
        // hop fade, but the larger size below stays.
        const bool calling = tool->isActive && tool->canDrag && !tool->dragging;
        // The share of the remaining gap to close in this frame: at 60 frames a second 12/60, a
        // fifth. The clamp makes a frame longer than 1/12 s land on the goal instead of shooting
        // past it.
        const float pace = clamp01(12 * deltaTime());
        call_ = blend(call_, calling ? 1.0f : 0.0f, pace);
        size_ = blend(size_, tool->isActive || tool->dragging ? kCurrentScale : kWaitingScale, pace);
        phase_ += 5 * deltaTime();
        halo->setOpacity(call_).setScale(1 + 0.06f * std::sin(phase_));
        figure->setScale(size_).setLocalAngle(5 * call_ * std::sin(phase_));
        // The absolute cosine keeps the hop at or above the resting place, twice for each swing of
        // the tilt. As call_ fades to 0, height and tilt die away together, so the figure settles
        // without a jump.
        figure->setLocalPosition({0, 0.16f * call_ * std::abs(std::cos(phase_))});
    }

private:
    float call_ = 0;
    // Starts at the waiting size, so a new tool does not visibly shrink into place.
    float size_ = kWaitingScale;
    float phase_ = 0;
};

// Finds the figure through Spotlight, so it works only on tools that addTool has made.
Object& figureOf(const DentistTool& tool) {
    return *tool.get<Spotlight>()->figure;
}

/// Adds a tool with no pictures yet. `origin` is where its pictures have theirs, seen from their middle.
template <class Tool>
Tool& addTool(DentistTrayGroup1& tray, const std::string& name, float x, Vec2 tip = kTipPlace, Vec2 origin = {0, 0}) {
    // The object is shifted by `origin`, and the handle's box, the halo and the tip are shifted
    // back by it, so they stay where they would be round the middle. Only the point that the tool
    // turns about and is moved by changes. For the spoon, tip and origin are both kBowlPlace, so
    // the tip ends up at {0, 0}, on the pivot.
    Object& object = tray.addChild(name, Vec2{x, kToolY} + origin);
    object.add<SortGroup>(kTrayOrder + 1);
    object.add<BoxCollider>(kHandleReach).asPressable().at(-origin);
    auto& tool = object.add<Tool>();
    tool.audioSource = object.add<AudioSource>();
    tool.ActivityIcon = "dentist/icon-" + name;

    Object& end = object.addChild("Tip", tip - origin);
    end.add<Body>(BodyType::Kinematic);
    end.add<ToolTip>();
    tool.tip = end.add<CircleCollider>(kTipRadius);
    // A trigger reports what it touches without pushing it.
    tool.tip->asTrigger();

    auto& spotlight = object.add<Spotlight>();
    spotlight.tool = tool;
    spotlight.halo = object.addSprite("dentist/halo", -origin, -2).setOpacity(0);
    spotlight.figure = object.addChild("Figure");
    // The list keeps the order in which the tools are added.
    tray.TrayTools.push_back(tool);
    return tool;
}

// A looping clip suits the powered tools, which play it from press to release. The brush and the
// paste take a clip that ends, and start it again while they touch a target.
void addSound(DentistTool& tool, std::string clip, bool loop) {
    tool.BrushLoop = tool.add<AudioSource>(std::move(clip), loop, kEffectVolume);
}

/// What flies from the tip while it works.
ParticleStyle& addSpray(DentistTool& tool, std::vector<std::string> sprites, std::vector<Color> colors = {}) {
    // The spray is a child of the tip and so follows it. No rate is set here, since the tools
    // switch the flow on and off through setEmission. The style is returned by reference, so a
    // caller can change single values afterwards, as the drill does for its crumbs.
    tool.effect = tool.tip->addChild("Spray").add<Particles>(ParticleStyle{.sprites = std::move(sprites),
                                                                           .colors = std::move(colors),
                                                                           .loop = true,
                                                                           .radius = 0.25f,
                                                                           .speed = {0.5f, 1.5f},
                                                                           .life = {0.5f, 0.9f},
                                                                           .scale = {0.4f, 0.85f},
                                                                           .spin = {-120, 120},
                                                                           .growIn = 0.2f},
                                                             -1);
    return tool.effect->style;
}

/// Shakes the tool's picture for as long as it sprays.
class Scrubbing : public Component {
public:
    // Set by whoever adds the component; update reads it on each frame without a check.
    Ref<Particles> spray;

    void update() override {
        phase_ += 24 * deltaTime();
        // The rate of the spray tells whether the tool is at work, so picture and spray start and
        // stop together. At rest the picture goes back to 0, so it must be placed at its parent's
        // origin.
        setLocalPosition(spray->style.rate > 0 ? Vec2(0.04f, 0.07f) * std::sin(phase_) : Vec2(0));
    }

private:
    float phase_ = 0;
};

DentistTray& addDish(Object& root) {
    Object& object = root.addChild("SideTray", kDishPlace);
    object.add<Sprite>("dentist/dish", kDishOrder);
    // The tweezers know this zone by its name alone, and let go of a twig when the tip enters it.
    object.addChild(kDropZoneName, {0.4f, 0}).add<BoxCollider>(Vec2{1.7f, 0.8f}).asTrigger();
    object.addSprite("ui/arrow", {0.5f, 0.75f}, kDishOrder).setSkin(palette::sun).setLocalAngle(-90).setScale(0.8f);
    // Clips find their parts by name, here the arrow added just above. Renaming a part means
    // changing its clip too.
    object.add<Animator>().addClip(Clip("Point", 0.7f).loop().bob("arrow", {0, 0.1f}));
    auto& dish = object.add<DentistTray>();
    dish.audioSource = object.add<AudioSource>();
    return dish;
}

void addCleaningTools(DentistTrayGroup1& tray, DentistTray& dish) {
    // The prongs have their origins here, so they swing about the hinge and not about the middle
    // of the tweezers.
    constexpr Vec2 kHinge = px(0, 130);
    auto& tweezers = addTool<DentistToolTweezers>(tray, "tweezers", -kToolSpacing);
    Object& graphics = figureOf(tweezers);
    graphics.addSprite("dentist/prong", kHinge).setName("Right");
    // The left prong is the same picture inside a mirrored parent. Equal angles in the clips below
    // therefore turn the two prongs opposite ways, and they open and close evenly. Both need a
    // name of their own, since they share one picture.
    graphics.addChild("Mirror").setScale({-1, 1}).addSprite("dentist/prong", kHinge).setName("Left");
    graphics.addSprite("dentist/hinge", kHinge);
    tweezers.Graphics = graphics;
    // Under the figure, so that a held twig tilts and grows with the tweezers.
    tweezers.TwigPosition = graphics.addChild("TwigPosition", px(0, -170));
    tweezers.Tray = dish;
    tweezers.animator = graphics.add<Animator>()
                            .addClip(Clip("Off", 1).rotate("Left", {{0, -4}}).rotate("Right", {{0, -4}}))
                            .addClip(Clip("On", 1).rotate("Left", {{0, 2}}).rotate("Right", {{0, 2}}));

    auto& brush = addTool<DentistToolBrush>(tray, "brush", 0, px(-30, -120));
    addSound(brush, "dentist/brush", false);
    addSpray(brush, {"fx/bubble", "fx/puff"});
    // Scrubbing takes the effect at this moment, so addSpray has to come first.
    figureOf(brush).addSprite("dentist/brush").add<Scrubbing>().spray = brush.effect;

    auto& whitener = addTool<DentistToolWhitening>(tray, "whitener", kToolSpacing);
    addSound(whitener, "dentist/whiten", true);
    addSpray(whitener, {"fx/twinkle", "fx/bubble"}, {kWhite, Color::hex(0xbff3ff)});
    figureOf(whitener).addSprite("dentist/whitener").add<Scrubbing>().spray = whitener.effect;
}

void addMendingTools(DentistTrayGroup1& tray) {
    // With two tools on the tray, they stand at 0.65 * 1.6 = 1.04 to either side, not at the full
    // spacing.
    auto& paste = addTool<DentistToolPaste>(tray, "paste", -0.65f * kToolSpacing, px(0, -135));
    figureOf(paste).addSprite("dentist/paste");
    addSound(paste, "dentist/paste", false);

    auto& polisher = addTool<DentistPolishTool>(tray, "polisher", 0.65f * kToolSpacing);
    figureOf(polisher).addSprite("dentist/polisher");
    figureOf(polisher).addSprite("dentist/pad", kTipPlace);
    // The clip has no trigger of its own: the polisher freezes and frees the animator instead. A
    // linear turn from 0 to 360 joins up with its own start, so the loop shows no jerk.
    polisher.animator =
        polisher.add<Animator>().addClip(Clip("Spin", 0.4f).loop().rotate("pad", {{0, 0}, {0.4f, 360, Ease::Linear}}));
    addSound(polisher, "dentist/polish", true);
    addSpray(polisher, {"fx/twinkle"}, {kWhite, palette::sun}).speed = {1.2f, 2.2f};
}

void addFillingTools(DentistTrayGroup1& tray) {
    auto& drill = addTool<DentistDrillTool>(tray, "drill", -kToolSpacing, px(0, -140));
    // The same angle to which the drill turns back when it is dropped.
    drill.setLocalAngle(DentistDrillTool::kRestAngle);
    figureOf(drill).addSprite("dentist/bit");
    figureOf(drill).addSprite("dentist/drill").setName("Motor");
    // The names match the triggers that the drill sets. Taking the bit's width from 1 to -1 and
    // back every 0.1 s makes a flat picture seem to spin.
    drill.animator = drill.add<Animator>()
                         .addClip(Clip("Off", 1))
                         .addClip(Clip("On", 0.1f)
                                      .loop()
                                      .squash("bit", {{0, {1, 1}}, {0.05f, {-1, 1.04f}}, {0.1f, {1, 1}}})
                                      .bob("Motor", {0.012f, 0.012f}));
    addSound(drill, "dentist/drill", true);
    ParticleStyle& crumbs = addSpray(drill, {"fx/dot"}, {palette::bark, palette::sand});
    crumbs.scale = {0.2f, 0.4f};
    crumbs.speed = {1.5f, 2.5f};
    crumbs.gravity = {0, -6};

    // The bowl serves as both tip and origin, so pouring tilts the spoon about its bowl, and a
    // move to a cavity brings the bowl there.
    auto& spoon = addTool<DentistCariesSpoon>(tray, "spoon", -0.1f, kBowlPlace, kBowlPlace);
    spoon.setLocalAngle(DentistCariesSpoon::kRestAngle);
    figureOf(spoon).addSprite("dentist/spoon");
    spoon.SpoonFill = figureOf(spoon).addSprite("dentist/spoonful").object();

    auto& light = addTool<DentistToolLight>(tray, "light", kToolSpacing, px(0, -140));
    light.Light = figureOf(light).addSprite("dentist/beam", px(0, -170)).setActive(false);
    light.Light->add<Animator>().addClip(Clip("Glow", 0.5f).loop().scale("", {{0, 1}, {0.25f, 1.2f}, {0.5f, 1}}));
    figureOf(light).addSprite("dentist/light");
    addSound(light, "dentist/light", true);
}

DentistTrayGroup1& addTray(Object& root, std::string name, Color cloth) {
    Object& object = root.addChild(std::move(name), {0, DentistTrayGroup1::kHiddenY}).setActive(false);
    object.addSprite("dentist/tray", {0, 0}, kTrayOrder).setSkin(cloth);
    return object.add<DentistTrayGroup1>();
}

}  // namespace

void addTrays(Object& root, DentistGame& game) {
    game.Tray1 = addTray(root, "Tray1", Color::hex(0x9fe3da));
    game.Tray2 = addTray(root, "Tray2", Color::hex(0xa5dcf7));
    game.Tray3 = addTray(root, "Tray3", Color::hex(0xffbccb));
    // The dish hangs from the root and not from the tray, so it does not travel with it. Only the
    // tweezers get to know it.
    addCleaningTools(*game.Tray1, addDish(root));
    addMendingTools(*game.Tray2);
    addFillingTools(*game.Tray3);
}

}  // namespace playnest::dentist
