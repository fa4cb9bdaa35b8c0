/*
 * Supplies the looks of the hopping game: templates for the path's segments and blocks, and the
 * backdrop with its hour of day. A segment made from `segmentTemplate` carries the platform
 * template and a table that leads from a kind to its builder. The block builders start with
 * `addLook`, which makes a hidden, animated child and the `IsoBlockGraphics` that refers to it,
 * and then add parts of their own. `addSkyIslands` picks the hour from the level and passes its
 * tint to the horizon and the floating props. The main camera must be set up beforehand, because
 * the layers of props are sized and placed from it.
 */
#include "games/iso/IsoScenery.h"

#include "games/iso/IsoStage.h"
#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"

namespace playnest::iso {
namespace {

/// Blocks are drawn at twice their size, to stay sharp in a phone's close view.
constexpr float kBlockScale = 0.5f;
/// Small, so that only the block underfoot is met.
constexpr Vec2 kBlockReach{0.3f, 0.1f};
constexpr Vec2 kSpikeRoot = px(0, 64);
constexpr Vec2 kTreeRoot = px(0, 10);
/// Low enough to hide little of the path behind.
constexpr float kTreeScale = 0.85f;
constexpr std::array treeSprites{"iso/tree-palm", "iso/tree-apple", "iso/tree-blossom"};
constexpr std::array kMeadowSprites{"iso/daisies", "iso/clover", "iso/buttercups"};
constexpr float kTrophyLift = 3;

// Segments draw from order 100 upwards and the player at 500, so the nest lies behind them and the
// cloud sea, at 700, in front.
constexpr int kNestOrder = -20;
constexpr int kFrontOrder = 700;
/// Screen pixels, to clear the top bar.
constexpr float kLampDrop = 440;
constexpr int kLevelsPerHour = 5;
/// The islands are laid out for a view of this half width, and grow with a wider one.
constexpr float kLaidOutHalfWidth = 2.2f;

/// Drifts idly about the place where it began.
class IsoCloud : public Component {
public:
    void start() override {
        // The place at this moment becomes home, so a cloud has to be positioned before it starts.
        initPosition = localPosition();
        drift();
    }

private:
    // Targets are measured from home and not from the last stop, so however many legs follow one
    // another, the cloud stays within 1 unit sideways and 0.25 up or down. The end of one leg
    // starts the next, with a new length of 20 to 50 seconds.
    void drift() {
        const float duration = rng::real(20, 50);
        const Vec2 offset{rng::real(-1, 1), rng::real(-0.25f, 0.25f)};
        tween().moveLocal(initPosition + offset, duration).then([this] { drift(); });
    }

    Vec2 initPosition{0};
};

// Blocks

/// Gives a block its hidden look, which springs up when it is shown and dips under a landing.
Animator& addLook(Object& graphics, std::string_view sprite) {
    // The half scale sits on `graphics` while the clips move its child, so an offset inside a look
    // counts half on the path: a landing's dip of 0.12 shows as 0.06.
    Object& look = graphics.setScale(kBlockScale).addChild("Look").setActive(false);
    look.addSprite(sprite).setName("top");
    Animator& animator =
        look.add<Animator>()
            .addClip(Clip("Init", 0.4f)
                         .blendIn(0)
                         .scale("", {{0, 0.2f}, {0.4f, 1, Ease::OutBack}})
                         .moveY("", {{0, -1}, {0.4f, 0, Ease::OutBack}}))
            .addClip(Clip("Land", 0.35f).blendIn(0).moveY("", {{0, 0}, {0.08f, -0.12f}, {0.35f, 0, Ease::OutBack}}));
    graphics.add<IsoBlockGraphics>().look = animator;
    return animator;
}

void buildGreen(Object& graphics) {
    // Three flowers, each plain or mirrored, give the commonest block six looks.
    addLook(graphics, "iso/green").addSprite(rng::pick(kMeadowSprites)).flipX = rng::chance(0.5f);
}

void buildIce(Object& graphics) {
    Animator& look = addLook(graphics, "iso/ice");
    look.addSprite("fx/twinkle", px(78, -30));
    // A second animator, so that the glint can loop while the first plays Init or Land. It swells
    // and shrinks within 0.8 s, and stays at nothing for the rest of its 1.6 s.
    look.add<Animator>().addClip(Clip("Glint", 1.6f).loop().scale("twinkle", {{0, 0}, {0.4f, 1.3f}, {0.8f, 0}}));
}

void buildLava(Object& graphics) {
    Animator& look = addLook(graphics, "iso/lava");
    look.addSprite("iso/ember", px(0, 34));
    // Has its own animator for the same reason as the glint on ice. The squash ends on the (1, 1)
    // where it began, so the loop has no jump.
    look.add<Animator>().addClip(Clip("Flicker", 0.7f)
                                     .loop()
                                     .sway("ember", 5)
                                     .squash("ember", {{0, {1, 1}}, {0.35f, {0.92f, 1.12f}}, {0.7f, {1, 1}}}));
}

void buildSpike(Object& graphics) {
    Animator& look = addLook(graphics, "iso/spike-top");
    Sprite& spike = look.addSprite("iso/spike-asleep", kSpikeRoot);
    // The scale comes from `IsoSpike`, which is also given this sprite, so builder and trap agree
    // on what sunk means.
    spike.setName("spike").setScale(IsoSpike::kSunkScale);
    look.addSprite("iso/spike-bottom").setName("bottom");
    graphics.add<IsoSpike>().spike = spike;
}

void buildTrampoline(Object& graphics) {
    Animator& look = addLook(graphics, "iso/trampoline");
    look.addSprite("iso/mat");
    // Takes the name Land that `addLook` also uses, so that a trampoline needs no clip name of its
    // own. The mat begins pressed down at -0.2, shoots up to 0.3 and settles at 0.
    look.addClip(Clip("Land", 0.6f).blendIn(0).moveY("mat", {{0, -0.2f}, {0.12f, 0.3f}, {0.6f, 0, Ease::OutElastic}}));
    // Relies on `addLook` having added `IsoBlockGraphics`. The burst hangs from `graphics` and not
    // from the look, so the look's clips don't move it.
    graphics.get<IsoBlockGraphics>()->boingEffect = addEffect(graphics, Effect::StarBurst).setActive(false);
}

void buildTree(Object& graphics) {
    addPlant(addLook(graphics, "iso/rock"), rng::pick(treeSprites), kTreeRoot, kTreeScale, 0).setName("graphic");
}

/// The trophy's block stands on a cloud where the family waits. A landing lifts the trophy and sets them dancing.
void buildFinish(Object& graphics) {
    Animator& look = addLook(graphics, "iso/complete");
    // Orders -2 here and -1 for the rays keep both behind the trophy.
    look.addSprite("iso/goal-cloud", {0, -2.1f}, -2);
    Object& trophy = look.addChild("trophy");
    trophy.addSprite("ui/rays", {0, 0.6f}, -1).setScale(0.9f);
    trophy.addSprite("ui/trophy", {0, 0.6f}).setScale(1.4f);
    trophy.add<Animator>().addClip(Clip("Shine", 12).loop().rotate("rays", {{0, 0}, {12, 360, Ease::Linear}}));

    // At half scale, the lift of 3 raises the trophy by 1.5 on the path. The clip goes to the look
    // only after the loop, once it holds the events of both relatives.
    Clip cheer = Clip("Land", 0.6f).moveY("trophy", {{0, 0}, {0.6f, kTrophyLift, Ease::OutBack}});
    for (const float side : {-1.0f, 1.0f}) {
        Dino& relative = addDino(look, {.species = side < 0 ? Species::Hatchling : Species::Crested,
                                        .view = View::Front,
                                        .skin = side < 0 ? palette::sun : palette::violet,
                                        .at = {side * 1.9f, -2.3f},
                                        .scale = side < 0 ? 0.8f : 0.9f,
                                        .name = "Relative"});
        // The reference stays good after the loop ends, because it names the dinosaur itself,
        // which belongs to the look, and not a loop variable.
        cheer.event(0.1f, [&relative] { relative.play(DinoClip::Dance); });
    }
    look.addClip(cheer);
}

// A platform has only the trigger and the logic. Its look is chosen by kind, from the table below,
// when the segment initialises the block.
void buildPlatform(Object& block) {
    block.add<BoxCollider>(kBlockReach).asTrigger();
    block.add<IsoBlock>();
}

void buildSegment(Object& object) {
    auto& segment = object.add<IsoSegment>();
    segment.platformPrefab = {"Platform", buildPlatform};
    // The keys are the kinds that a level's bag can name, with `tree` and `complete`, which the
    // segment adds itself. A new kind needs an entry here. The segment's code also spells out
    // `green`, `trampoline`, `tree` and `complete`, so those can't be renamed in this table alone.
    segment.BlockGraphicsHash = {{"green", {"Green", buildGreen}},
                                 {"ice", {"Ice", buildIce}},
                                 {"lava", {"Lava", buildLava}},
                                 {"spike", {"Spike", buildSpike}},
                                 {"trampoline", {"Trampoline", buildTrampoline}},
                                 {"tree", {"Tree", buildTree}},
                                 {"complete", {"Finish", buildFinish}}};
}

// The sky

struct Hour {
    Sky sky;
    // Tints the props, the peaks and the cloud sea alike, so that they share one hour; white
    // leaves the pictures as drawn.
    Color light;
    const char* lamp;
};

constexpr Hour kHours[] = {{Sky::Day, kWhite, "scenery/sun"},
                           {Sky::Dawn, Color::hex(0xfff0f2), "scenery/sun"},
                           {Sky::Sunset, Color::hex(0xffdcd0), "scenery/sun"},
                           {Sky::Night, Color::hex(0xa9a6e6), "scenery/moon"}};

struct Prop {
    const char* sprite;
    // Meant for the laid-out view: `addDepth` stretches x with the real width and leaves the
    // height alone.
    Vec2 at;
    /// Negative mirrors it.
    float scale;
};

/// Props that float by, upwards, as the path goes down. They hardly move sideways, which keeps them off the path.
struct Depth {
    const char* name;
    int order;
    // Smaller for what is farther away: 0.15 for the far props against 0.45 for the middle ones.
    float parallax;
    float opacity;
    std::vector<Prop> props;
};

// For the middle props, 0.45 in height leaves only 0.45 * 0.12 = 0.054 sideways.
constexpr float kSidewaysShare = 0.12f;
// The height after which a layer repeats. Both lists of props span less, from -5.6 to 6.2 and from
// -6.3 to 5.6, so one round ends before the next begins; keep new props within it.
constexpr float kDepthPeriod = 14;

// A view of half width 3.3 gives a spread of 1.5, so a prop at x = 2 moves out to 3 and stays near
// the edge. Sizes grow only by the square root, about 1.22, so that a wide screen isn't filled by
// huge islands.
void addDepth(Object& sky, const Depth& depth, Color light) {
    const float spread = mainCamera().halfExtent().x / kLaidOutHalfWidth;
    const float growth = std::sqrt(spread);
    const LayerOptions options{.parallax = depth.parallax * Vec2(kSidewaysShare, 1), .period = {0, kDepthPeriod}};
    Layer& layer = addLayer(sky, depth.name, options, mainCamera().position());
    layer.setOpacity(depth.opacity);
    for (const Prop& prop : depth.props) {
        Sprite& sprite =
            layer.addChild("Prop", {prop.at.x * spread, prop.at.y}).addSprite(prop.sprite, {0, 0}, depth.order);
        // Only the width keeps the sign: a scale of -0.42 gives (-0.42, 0.42) before the growth,
        // which mirrors the picture but leaves it upright.
        sprite.setColor(light).setScale(growth * Vec2(prop.scale, std::abs(prop.scale)));
        // A sprite goes by the last part of its path, so `scenery/cloud-3` counts as a cloud and
        // drifts. Other props bob in place, each from a random phase, so that they don't rise in
        // step.
        if (sprite.name().starts_with("cloud")) {
            sprite.add<IsoCloud>();
        } else {
            sprite.add<Animator>().addClip(Clip("Float", 6).loop().bob("", {0, 0.06f}, 1, rng::real(0, 1)));
        }
    }
}

void addDepths(Object& sky, Color light) {
    addDepth(sky,
             {"Far",
              kFarOrder + 10,
              0.15f,
              0.9f,
              {{"iso/far-isle", {-1.1f, 2.3f}, 0.5f},
               {"iso/far-isle", {1.25f, -0.5f}, -0.42f},
               {"iso/far-isle", {-1.3f, -3.3f}, 0.55f},
               {"iso/far-isle", {0.9f, -5.6f}, -0.6f},
               {"iso/far-isle", {1.2f, 4.6f}, -0.5f},
               {"scenery/gliders", {-0.4f, 2.9f}, 0.6f},
               {"scenery/cloud-3", {-1.2f, 1.3f}, 0.6f},
               {"scenery/cloud-2", {1.3f, -2.2f}, 0.5f},
               {"scenery/cloud-3", {-0.6f, -4.6f}, 0.6f},
               {"scenery/cloud-2", {-0.9f, 6.2f}, 0.6f}}},
             light);
    addDepth(sky,
             {"Middle",
              kMiddleOrder,
              0.45f,
              1,
              {{"iso/falls-isle", {-1.95f, -0.5f}, 0.62f},
               {"iso/balloon", {1.75f, 0.6f}, 0.6f},
               {"iso/volcano-isle", {1.95f, -2.6f}, 0.62f},
               {"iso/balloon", {-1.7f, -4.2f}, -0.5f},
               {"iso/falls-isle", {2, -6.2f}, -0.66f},
               {"iso/volcano-isle", {-2, 5.6f}, -0.66f},
               {"iso/grove-isle", {1.95f, 4}, -0.6f},
               {"iso/grove-isle", {-2, 2.6f}, 0.55f},
               {"scenery/cloud-1", {-1.9f, -2.1f}, 0.6f},
               {"scenery/cloud-2", {2, -4}, 0.7f},
               {"scenery/cloud-1", {-1.9f, -6.3f}, 0.7f},
               {"scenery/cloud-2", {2.1f, 2.1f}, 0.6f}}},
             light);
}

/// Far below lies the land. Clouds in front, under the buttons, swallow whoever falls.
void addHorizon(Object& sky, const Hour& hour) {
    // On a screen 2200 pixels high this gives 1 - 440 / 2200 = 0.8 of the height; a fixed share
    // would let the lamp slip under the bar on a short screen.
    addPinned(sky, "Lamp", {0.72f, 1 - kLampDrop / screen::height()})
        .addSprite(hour.lamp, {0, 0}, kSkyOrder + 10)
        .setScale(0.8f);
    Object& bottom = addPinned(sky, "Horizon", anchors::Bottom);
    // One order below the peaks, so the rainbow rises from behind them.
    if (hour.sky != Sky::Night) bottom.addSprite("scenery/rainbow", {0, 1.7f}, kFarOrder - 1).setOpacity(0.6f);
    bottom.addSprite("iso/peaks", {0, 0}, kFarOrder).setColor(hour.light);
    bottom.addSprite("iso/cloud-sea", {0, 0}, kFrontOrder)
        .setColor(hour.light)
        .add<Animator>()
        .addClip(Clip("Roll", 14).loop().bob("", {0.15f, 0}));
}

}  // namespace

Template segmentTemplate() {
    return {"Segment", buildSegment};
}

void addSkyIslands(Object& root, int level) {
    // Whole-number division keeps five levels together: level 5 gives 4 / 5 = 0, level 6 gives 5 /
    // 5 = 1. With four hours in the table, the level has to lie between 1 and 20.
    const Hour& hour = kHours[(level - 1) / kLevelsPerHour];
    Object& sky = root.addChild("Sky");
    addSky(sky, hour.sky);
    if (hour.sky == Sky::Night) addPattern(sky, "scenery/stars", kSkyOrder + 1, 0.05f);
    addHorizon(sky, hour);
    addDepths(sky, hour.light);
    // Belongs to the sky itself and not to a layer, so it has no parallax and stays behind at the
    // start of the path.
    sky.addSprite("iso/nest-isle", {0, 0.55f}, kNestOrder).setScale(0.7f);
}

}  // namespace playnest::iso
