/*
 * Builds the hopping game's scene in code and registers it by name. buildScene makes the game
 * object first, because the stage, player, controls and hint hands are all stored in it; the
 * player must exist before the camera, shark and heart row that refer to it. Gaps, crabs,
 * platforms and the waiting friend are only described here as templates, which the stage
 * instantiates when it lays out its course. Animation clips find their targets by child name, so
 * names such as "Figure", "Left" or "Tail" must match between the builders and the clips.
 */
#include "games/jumping_one_two/JumpOneTwoCreatures.h"
#include "games/jumping_one_two/JumpOneTwoGame.h"
#include "games/jumping_one_two/JumpOneTwoLagoon.h"
#include "kit/effects/Effects.h"
#include "kit/ui/Hearts.h"
#include "kit/ui/Widgets.h"

namespace playnest::jumping_one_two {
namespace {

/// Phones of every height see the same three steps ahead.
constexpr float kHalfViewWidth = 2.1f;
constexpr float kSquarerCameraSize = 4.5f;
constexpr float kCameraY = 0.3f;

constexpr int kCrabOrder = 2;
constexpr int kDinoOrder = 4;
constexpr int kEffectOrder = 40;

/// Floats and creatures are drawn at twice their size.
constexpr float kArtScale = 0.5f;
constexpr float kDinoScale = 0.4f;
// Shared by the shark and by the sensor under each gap, so that both lie at the same height;
// change them together.
constexpr float kSharkDepth = -1.3f;

/// The dinosaur's feet reach just into a platform or a gap. A short hop runs into a crab, and a long one clears it.
constexpr Vec2 kDinoBox{0.2f, 0.8f};
// Steps are 0.8 apart and this box is 0.5 wide, which leaves 0.3 between neighbours. The
// dinosaur's box is 0.2 wide, so in mid-step it can be clear of both.
constexpr Vec2 kStepBox{0.5f, 0.06f};
constexpr Vec2 kCrabBox{0.3f, 0.38f};
constexpr Vec2 kSharkBox{1, 0.4f};

constexpr Vec2 kHopButtonSize{400, 300};
constexpr Vec2 kHopButtonPlace{260, 200};

// The sprite name is captured by value because the builder runs later, once for every platform
// made from the template.
Template platformOf(std::string sprite) {
    return {"Platform", [sprite](Object& object) {
                object.add<BoxCollider>(kStepBox).asTrigger();
                auto& platform = object.add<JumpOneTwoPlatform>();
                // JumpOneTwoPlatform::created reads the resting height from Graphics, so this has
                // to be assigned, with its final position, by the time created runs.
                platform.Graphics = object.addSprite(sprite).setScale(kArtScale);
                platform.RippeEffect = addDormantEffect(object, Effect::Splash, {.at = {0, -0.35f}, .scale = 0.3f});
            }};
}

void buildGap(Object& object) {
    object.add<BoxCollider>(kStepBox).asTrigger();
    // At the surface the step box is only 0.06 high, far above a shark at its swimming depth. This
    // small circle gives the gap something that the shark's box can overlap down there.
    object.addChild("SharkSensor", {0, kSharkDepth}).add<CircleCollider>(0.05f).asTrigger();
    auto& gap = object.add<JumpOneTwoEmpty>();
    gap.SplashEffect = addDormantEffect(object, Effect::Splash, {.at = {0, -0.3f}, .scale = 0.8f});
    gap.SplashEffectShark = addDormantEffect(object, Effect::Splash, {.at = {0, -0.3f}, .scale = 0.7f});
}

void buildCrab(Object& object) {
    // The stage places the crab 0.2 above its platform, so with this offset the box reaches from
    // 0.03 below the platform's line to 0.35 above it.
    object.add<BoxCollider>(kCrabBox).asTrigger().at({0, -0.04f});
    Object& figure = object.addChild("Figure").setScale(kArtScale);
    for (const auto& [name, side] : {std::pair{"Left", -1}, std::pair{"Right", 1}}) {
        // One claw picture serves both sides. The parent's x scale of -1 mirrors the offset and
        // the swing too, so equal sway values move the claws symmetrically.
        figure.addChild("Side")
            .setScale({side, 1})
            .addSprite("jumping_one_two/claw", px(70, 0), kCrabOrder)
            .setName(name);
    }
    figure.addSprite("jumping_one_two/crab", {0, 0}, kCrabOrder);

    auto& crab = object.add<JumpOneTwoCrab>();
    // randomAnimate sets the "Move" trigger every few seconds, and the clip falls back to "Idle"
    // by itself.
    crab.animator =
        object.add<Animator>()
            .addClip(Clip("Idle", 1.2f).loop().sway("Left", 8).sway("Right", 8))
            .addClip(
                Clip("Move", 1).sway("Left", 22, 4).sway("Right", 22, 4).bob("Figure", {0.07f, 0}, 2).then("Idle"));
    crab.FightEff = object.addChild("FightEff", {-0.08f, 0.15f}).setActive(false);
    crab.FightEff->addSprite("jumping_one_two/scuffle", {0, 0}, kEffectOrder).setName("Cloud").setScale(kArtScale);
    // Loops without an end of its own; showFight ends it by switching FightEff off.
    crab.FightEff->add<Animator>().addClip(
        Clip("Brawl", 0.4f).loop().sway("Cloud", 20, 2).bob("Cloud", {0.05f, 0.03f}));
}

void buildFriend(Object& object) {
    Object& bank = addSandbank(object, {0, -0.65f});
    bank.addSprite("jumping_one_two/bunting", {-0.8f, 0.3f}, -1).setScale(0.9f);
    // The stage keeps the first Dino that it finds in this object as its DinoFriend, so another
    // one added ahead of it would get the happy dance instead.
    Dino& waiting = addDino(object, {.species = Species::Crested,
                                     .skin = palette::blush,
                                     .at = {0, -0.6f},
                                     .scale = kDinoScale,
                                     .order = kDinoOrder,
                                     .facingLeft = true});
    Ref<Object> hearts = addDormantEffect(object, Effect::Hearts,
                                          {.at = {-0.8f, 0.3f}, .scale = 0.6f, .order = kEffectOrder, .loop = true});
    // dinoFriendGoHappy sets the "Happy" trigger, which starts the dance, and the hearts wake 0.1
    // seconds into it. The callback holds its own copy of the reference, since the local one is
    // gone by then.
    waiting.on("Happy", DinoClip::Dance).addEvent(DinoClip::Dance, 0.1f, [hearts] { hearts->setActive(true); });
}

JumpOneTwoStage& addStage(Object& root) {
    auto& stage = root.addChild("Stage").add<JumpOneTwoStage>();
    // generateStage picks from these templates when the component's created runs, so all of them
    // must be filled in by then.
    stage.platforms = {platformOf("jumping_one_two/stump"), platformOf("jumping_one_two/stone"),
                       platformOf("jumping_one_two/barrel")};
    stage.EmptyPlatformPrefab = {"EmptyPlatform", buildGap};
    stage.CrabPrefab = {"Crab", buildCrab};
    stage.DinoFriendPrefab = {"DinoFriend", buildFriend};
    return stage;
}

/// Stretches, arcs a little above the hop itself, and squashes on landing.
Clip hopping(std::string name, float landing, float lift) {
    // All keys derive from the landing time. For "Jump1", landing at 0.28 puts the top at 0.14,
    // the deepest squash at 0.34 and the end at 0.48. Only the Figure gets the extra lift: the
    // collider is on the Player object, so this arc has no effect on what the dinosaur touches.
    const float top = landing / 2;
    const float end = landing + 0.2f;
    return Clip(std::move(name), end)
        .blendIn(0.03f)
        .moveY("Figure", {{0, 0}, {top, lift, Ease::OutQuad}, {landing, 0, Ease::InQuad}})
        .squash("Figure", {{0, {0.88f, 1.14f}}, {landing, {1, 1}}, {landing + 0.06f, {1.16f, 0.82f}}, {end, {1, 1}}})
        .rotate("ArmLeft", {{0, 0}, {top, 70}, {end, 0}})
        .rotate("ArmRight", {{0, 0}, {top, 70}, {end, 0}})
        .rotate("LegLeft", {{0, 0}, {top, -40}, {landing, 0}})
        .rotate("LegRight", {{0, 0}, {top, 45}, {landing, 0}})
        .then("Idle");
}

JumpOneTwoPlayer& addPlayer(Object& root) {
    // Starts at x = -0.4, where generateStage puts the first platform. Half the box height as y
    // brings the lower edge of the box, and the feet, to y = 0.
    Object& object = root.addChild("Player", {-StepSize / 2, kDinoBox.y / 2});
    // Kinematic, so gravity and contacts don't move it; its position comes from code.
    object.add<Body>(BodyType::Kinematic);
    object.add<BoxCollider>(kDinoBox).asTrigger();
    Dino& dino =
        addDino(object, {.at = {0, -kDinoBox.y / 2}, .scale = kDinoScale, .order = kDinoOrder, .shadow = false});
    // "Jump2" takes its landing from JumpTimeLong, so the squash keeps in step when that constant
    // changes. "FallWater" sinks only the Figure, to -3.2 and then up to about -2, while the
    // Player object and its collider stay where the clip found them.
    dino.addClip(hopping("Jump1", 0.28f, 0.2f))
        .addClip(hopping("Jump2", JumpOneTwoPlayer::JumpTimeLong, 0.9f), DinoFace::Joy)
        .addClip(Clip("FallWater", 3)
                     .moveY("Figure", {{0, 0}, {0.25f, -3.2f}, {0.6f, -1.9f}, {1.5f, -2.2f}, {3, -2}})
                     .sway("Head", 8, 5),
                 DinoFace::Surprised)
        .on("FallWaterReset", DinoClip::HeadShake)
        .on("Bitten", DinoClip::Hit)
        .on("Happy", DinoClip::Dance);

    auto& player = object.add<JumpOneTwoPlayer>();
    player.PlayerAnimation = dino.animator();
    player.audioSource = object.add<AudioSource>();
    player.SharkHitEffect = addDormantEffect(object, Effect::StarBurst, {.at = {0, 0}, .scale = 0.7f});
    player.RespawnEffect = addDormantEffect(object, Effect::Sparkle, {.at = {0, 0.2f}, .scale = 0.7f});
    return player;
}

void addShark(Object& root, Object& player, Object& topBar) {
    Object& object = root.addChild("Shark", {0, kSharkDepth});
    object.add<Body>(BodyType::Kinematic);
    object.add<BoxCollider>(kSharkBox).asTrigger();
    Object& figure = object.addChild("Figure").setScale(kArtScale);
    // The name lets "Swim" find the tail. It hangs under the Figure, so its own swing adds to the
    // slight roll of the whole body.
    figure.addSprite("jumping_one_two/shark-tail", px(204, 2), kSharkOrder).setName("Tail");
    figure.addSprite("jumping_one_two/shark", {0, 0}, kSharkOrder);
    object.add<Animator>().addClip(Clip("Swim", 1.2f).loop().sway("Tail", 14, 2).sway("Figure", 4));
    auto& shark = object.add<JumpOneTwoShark>();
    shark.Player = player;
    shark.topBar = topBar;
    shark.audioSource = object.add<AudioSource>();
}

/// Returns the hidden hand that points at the button.
HintHand& addHopButton(Object& row, int steps, JumpOneTwoGame& game) {
    const bool one = steps == 1;
    // Mirrors the place for the one-step button: it gets x = -260 and the other x = 260. With
    // buttons 400 wide, 120 is left between them.
    const Vec2 at = kHopButtonPlace * Vec2(one ? -1 : 1, 1);
    Button& button = addButton(row, one ? "JumpOne" : "JumpTwo", kHopButtonSize, at);
    setClickSound(button, "");  // the hop is heard
    button.onClick.subscribe(&game, one ? &JumpOneTwoGame::JumpOne : &JumpOneTwoGame::JumpTwo);
    Object& face = faceOf(button);
    face.addSprite("ui/card").setSize(kHopButtonSize).setSkin(one ? palette::mint : palette::orange);
    // The step count is part of the sprite name, so each count needs a picture of its own, such as
    // "hop-2".
    face.addSprite(fmt::format("jumping_one_two/hop-{}", steps), {0, 16});
    Sprite& badge = face.addSprite("jumping_one_two/badge", {-160, 120});
    addLabel(badge, "Steps", std::to_string(steps), {0, 0}, 84, palette::ink);

    HintHand& hand = addHintHand(row, at + Vec2(90, 40), 0.8f);
    hand.setActive(false);
    return hand;
}

void addControls(JumpOneTwoGame& game) {
    Object& row = game.Hud->addChild("HopButtons");
    anchor(row, anchors::Bottom, {0, 0});
    game.HandOne = addHopButton(row, 1, game);
    game.HandTwo = addHopButton(row, 2, game);

    // On the left: where the frame would put them, the shark leaps.
    HeartRow& hearts = addHeartRow(game.TopBar, game.Player->GetLivesCount() + 1, {-290, -150}, 0.8f);
    // The row begins with one heart more than GetLivesCount, and each miss takes one away. With a
    // count of 2, three hearts are shown, and the third miss removes the last. The handler refers
    // to the row itself, so the row must last as long as the subscription.
    game.Player->onMissed.subscribe(&hearts, [&hearts] { hearts.show(hearts.shown() - 1); });
}

void buildScene(Object& root) {
    Camera& camera = mainCamera();
    // The size grows in proportion to the screen's shape value, which keeps the visible width
    // constant: a shape of 2 gives 4.2. Squarer screens use a fixed size instead.
    camera.size = screen::isSquarer() ? kSquarerCameraSize : kHalfViewWidth * screen::shape();
    // Puts the camera kLead ahead of the player's starting x, which is also -StepSize / 2.
    camera.setPosition({JumpOneTwoCamera::kLead - StepSize / 2, kCameraY});
    addLagoon(root);
    addSandbank(root, {-2.7f, -0.05f});

    auto& game = addGame<JumpOneTwoGame>(root, {.winPanel = WinPanel::Timed, .failPanel = true, .progressBar = true});
    game.Stage = addStage(root);
    game.Player = addPlayer(root);
    camera.add<JumpOneTwoCamera>().Player = game.Player->object();
    // Takes the player and the top bar as they are now, so both must already exist.
    addShark(root, game.Player->object(), *game.TopBar);
    addControls(game);
}

}  // namespace

// Only registers the builder under its name; nothing is built here.
void registerGame() {
    scenes::add("JumpingOneTwo", buildScene);
}

}  // namespace playnest::jumping_one_two
