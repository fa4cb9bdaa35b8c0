/*
 * Builds the scene of the singing game and registers it under the name Sing. The camera gets its
 * size first, because the curtains, the lamps and the robot hand are placed from the edges of its
 * view. The game comes next, then the theatre, the platforms and the hand, each handed to the game
 * through its fields. The helpers only create objects and fill in the components' references; how
 * taps are answered is left to those components.
 */
#include "games/sing/SingGame.h"
#include "kit/cast/Dino.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"

namespace playnest::sing {
namespace {

/// Two rows of two platforms, which fit the closer view of a squarer screen too.
constexpr std::array kColumns{-1.2f, 1.2f};
constexpr std::array kRows{0.9f, -2.6f};
/// Where each column's platforms slide in from.
constexpr float kStartX = 5;
constexpr float kFloorY = 0.1f;

// Orders run from back to front. An egg's cracks and the top of its shell use kEggOrder + 1, which
// is 3, so the glass at 4 still covers them. The robot hand at 50 passes in front of the glass,
// and the shimmer at 120 lies over the lamps.
constexpr int kWallOrder = kSkyOrder;
constexpr int kFloorOrder = kFarOrder;
constexpr int kBeamOrder = kMiddleOrder;
constexpr int kPedestalOrder = 0;
constexpr int kBatteryOrder = 1;
constexpr int kEggOrder = 2;
constexpr int kDinoOrder = 3;
constexpr int kGlassOrder = 4;
constexpr int kHandOrder = 50;
/// Behind the platforms, which it must not hide on a narrow screen.
constexpr int kCurtainOrder = kMiddleOrder + 10;
constexpr float kCurtainScale = 0.6f;
constexpr int kLampOrder = 110;
constexpr int kOverlayOrder = 120;

constexpr float kEggScale = 0.85f;
constexpr float kEggReach = 1.3f;
constexpr Vec2 kEggReachMiddle{0, 0.85f};
constexpr float kDinoScale = 0.5f;
/// Notes rise slowly above a singer, smaller than the kit's.
constexpr float kNotesScale = 0.6f;
constexpr float kDinoReach = 0.75f;
constexpr Vec2 kDinoReachMiddle{0, 0.7f};
constexpr Vec2 kPlatformReach{1.9f, 3.1f};
constexpr Vec2 kPlatformReachMiddle{0, 0.25f};
/// The battery on the pedestal's front, and its four steps from the left.
constexpr Vec2 kBatteryPlace = px(0, 126);
// One entry for each step of the battery: keep the count equal to SingPlatform::maxSteps, which is
// 4.
constexpr std::array kCellXs{-66.0f, -22.0f, 22.0f, 66.0f};

constexpr std::array kLampXs{-1.8f, -0.6f, 0.6f, 1.8f};
constexpr float kLampDrop = 0.35f;
constexpr float kBeamSwing = 14;
constexpr float kShowSeconds = 4;

// The table below is sized by kSingers. A row too many does not compile, but a missing one is
// silently filled with zeros, which leaves its part null.
struct Singer {
    Species species;
    Color skin;
    const char* part;
};

/// Template i sings part i.
constexpr std::array<Singer, kSingers> kSingersLook{{
    {Species::Stego, palette::violet, "sing/part-bass"},
    {Species::Trike, palette::sky, "sing/part-beat"},
    {Species::Rex, palette::mint, "sing/part-melody"},
    {Species::Crested, palette::orange, "sing/part-harmony"},
    {Species::LongNeck, palette::sun, "sing/part-choir"},
    {Species::Hatchling, palette::blush, "sing/part-voice"},
}};

void buildSinger(Object& object, const Singer& look) {
    auto& singer = object.add<SingDino>();
    singer.dino =
        addDino(object, {.species = look.species, .view = View::Front, .skin = look.skin, .order = kDinoOrder});
    singer.audioSource = object.add<AudioSource>(look.part, true, 0);
    singer.effect = addDormantEffect(
        object, Effect::Notes,
        {.at = {0, 1.2f}, .scale = kNotesScale, .order = kDinoOrder + 1, .loop = true, .color = look.skin});
    object.add<CircleCollider>(kDinoReach / kDinoScale).at(kDinoReachMiddle / kDinoScale).asPressable();
    object.setScale(kDinoScale);
}

SingEgg& addEggUnderGlass(Object& platform) {
    Object& object = platform.addChild("Egg").setScale(kEggScale);
    auto& egg = object.add<SingEgg>();
    egg.audioSource = object.add<AudioSource>();
    egg.wholeEgg = object.addSprite("egg/whole", {0, 0}, kEggOrder);
    egg.eggCrack1 = object.addSprite("egg/cracked", {0, 0}, kEggOrder + 1);
    egg.eggCrack2 = object.addSprite("egg/cracked", {0, 0}, kEggOrder + 1);
    // The second crack reuses the picture of the first, mirrored, so that it does not merely cover
    // the same lines.
    egg.eggCrack2->flipX = true;
    egg.eggTop = object.addSprite("egg/top", {0, 0}, kEggOrder + 1);
    egg.eggBottom = object.addSprite("egg/bottom", {0, 0}, kEggOrder);
    for (const Ref<Sprite>& hidden : {egg.eggCrack1, egg.eggCrack2, egg.eggTop, egg.eggBottom}) {
        hidden->setActive(false);
    }
    egg.collider = object.add<CircleCollider>(kEggReach / kEggScale).at(kEggReachMiddle / kEggScale).asPressable();
    return egg;
}

// The index counts along the rows from the upper left. Index 3 gives column 3 % 2 = 1 and row 3 /
// 2 = 1, so the place {1.2, -2.6}. An index of 4 would read past the end of kRows, so more
// platforms need more rows first.
SingPlatform& addPlatform(Object& stage, int index) {
    const Vec2 at{kColumns[index % 2], kRows[index / 2]};
    Object& object = stage.addChild(fmt::format("SingPlatform-{}", index + 1), at);
    auto& platform = object.add<SingPlatform>();
    // Each column has its own side: the left one starts from -5 and the right one from 5.
    platform.startXPos = at.x < 0 ? -kStartX : kStartX;
    platform.audioSource = object.add<AudioSource>();
    object.addSprite("sing/pedestal", {0, 0}, kPedestalOrder);
    platform.glow = object.addSprite("sing/battery-glow", kBatteryPlace, kBatteryOrder - 1);
    platform.glow->color.a = 0;
    for (const float x : kCellXs) {
        platform.indicators.emplace_back(
            object.addSprite("sing/cell", kBatteryPlace + px(x, 0), kBatteryOrder).setActive(false).object());
    }
    platform.egg = addEggUnderGlass(object);
    platform.dinoParent = object.addChild("Dinos");
    platform.glass = object.addSprite("sing/dome", {0, 0}, kGlassOrder).setName("Glass").object();
    // A child of the stage and not of the platform, so its position is in the stage's coordinates
    // and it does not move along with the platform.
    platform.hitEffect = addDormantEffect(stage, Effect::Sparkle, {.scale = 0.6f});
    platform.growEffect = addDormantEffect(object, Effect::Sparkle, {.at = {0, 0.6f}, .scale = 1.4f});
    platform.platformEffect = addDormantEffect(object, Effect::StarBurst, {.at = {0, 0.2f}, .scale = 0.6f});
    platform.hand = addHintHand(object, {0.3f, 0.3f}).setActive(false).object();
    // Every platform gets all six templates in the order of the table, so an index means the same
    // singer on each of them.
    for (const Singer& look : kSingersLook) {
        platform.dinoPrefabs.emplace_back("Singer", [look](Object& singer) { buildSinger(singer, look); });
    }
    platform.collider = object.add<BoxCollider>(kPlatformReach).at(kPlatformReachMiddle).asPressable();
    return platform;
}

// The hand waits two units above the upper edge of the view. Its open and gripping pictures share
// one spot, so switching which of them is active changes the grip without moving anything.
SingRobohand& addRobotHand(Object& stage) {
    const float above = mainCamera().view().max.y + 2;
    Object& object = stage.addChild("RobotHand", {0, above});
    auto& hand = object.add<SingRobohand>();
    hand.hand1 = object.addSprite("sing/robo-open", {0, 0}, kHandOrder).object();
    hand.hand2 = object.addSprite("sing/robo-grip", {0, 0}, kHandOrder).setActive(false).object();
    hand.touchEffect1 = addDormantEffect(object, Effect::Sparkle, {.at = {-0.4f, 0}, .scale = 0.5f});
    hand.touchEffect2 = addDormantEffect(object, Effect::Sparkle, {.at = {0.4f, 0}, .scale = 0.5f});
    return hand;
}

/// A theatre: a starry back wall, boards, curtains at the sides, and four lamps whose beams swing during the show.
SingBackground& addTheatre(Object& root) {
    const Rect view = mainCamera().view();
    addPattern(root, "sing/wall", kWallOrder);
    addBand(root, "sing/floor", kFloorY, {.order = kFloorOrder, .fill = "sing/floor-fill"});
    for (const float side : {-1.0f, 1.0f}) {
        Sprite& curtain = root.addSprite("sing/curtain", {side * (view.max.x + 0.1f), view.max.y}, kCurtainOrder);
        curtain.setScale(kCurtainScale);
        curtain.flipX = side > 0;
    }

    Object& object = root.addChild("Stage");
    auto& stage = object.add<SingBackground>();
    Clip show("Show", kShowSeconds);
    show.loop();
    for (int i = 0; i < std::ssize(kLampXs); ++i) {
        const Vec2 at{kLampXs[i], view.max.y - kLampDrop};
        stage.lights.emplace_back(object.addSprite("sing/lamp", at, kLampOrder).setActive(false).object());
        // This name is also how the clip finds the beam to turn, so the object and its track must
        // use the same text.
        const std::string beam = fmt::format("Beam-{}", i);
        stage.reflectors.emplace_back(
            object.addSprite("sing/beam", at, kBeamOrder).setName(beam).setActive(false).object());
        // Neighbouring beams swing opposite ways. Beam 0 reaches 14 after 1 second and -14 after
        // 3, and is back at 0 after 4, the angle it began with, so the loop has no jump.
        const float swing = i % 2 == 0 ? kBeamSwing : -kBeamSwing;
        show.rotate(beam, {{0, 0}, {kShowSeconds / 4, swing}, {kShowSeconds * 3 / 4, -swing}, {kShowSeconds, 0}});
    }
    stage.overlay = object.addChild("Overlay").setActive(false);
    addPattern(*stage.overlay, "sing/shimmer", kOverlayOrder);
    addEffect(*stage.overlay, Effect::Sparkle, {.at = {0, 2}, .scale = 3, .order = kOverlayOrder, .loop = true});
    show.opacity("Overlay", {{0, 1}, {kShowSeconds / 2, 0.5f}, {kShowSeconds, 1}});
    stage.animator = object.add<Animator>().addClip(show);
    return stage;
}

void buildScene(Object& root) {
    // The camera's own component sets this again as it starts; the scenery is laid out for it already.
    mainCamera().size = cameraSizeFor(screen::shape());
    auto& game = addGame<SingGame>(root, {.leftOut = {Note::PauseShown, Note::PauseButton, Note::PauseReplay}});
    game.background = addTheatre(root);
    // The game and its background refer to each other, so this link has to wait until both exist.
    game.background->game = game;
    mainCamera().object().add<SingCamera>().bg = game.background;
    Object& stage = root.addChild("Platforms");
    for (int i = 0; i < kPlatforms; ++i) game.platforms.emplace_back(addPlatform(stage, i));
    game.robotHand = addRobotHand(stage);
}

}  // namespace

void registerGame() {
    scenes::add("Sing", buildScene);
}

}  // namespace playnest::sing
