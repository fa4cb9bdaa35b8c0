/*
 * Builds the scene: templates for the ledges and creatures, the player with its colliders and
 * clips, the jump buttons, the hint and the camera's framing. The stage gets the templates and
 * makes the pieces from them, while the clip names given here answer the triggers that the pieces
 * and the player fire. buildScene joins it all, and its order matters: the top bar must exist
 * before the camera is sized by it, and the size must be set before the look-ahead is worked out.
 */
#include "games/jump_up/JumpUpGame.h"
#include "games/jump_up/JumpUpShaft.h"
#include "kit/Palette.h"
#include "kit/effects/Effects.h"
#include "kit/play/Patience.h"
#include "kit/scenery/Layout.h"
#include "kit/ui/Hearts.h"
#include "kit/ui/Widgets.h"

namespace playnest::jump_up {
namespace {

constexpr float kDinoScale = 0.52f;
/// These are small, so that a jump across never brushes the ledge overhead, and one that lands below a bat is safe.
constexpr Vec2 kDinoBox{0.6f, 0.85f};
constexpr Vec2 kLedgeBox{0.8f, 0.4f};
constexpr Vec2 kBatBox{0.9f, 0.5f};
constexpr Vec2 kGhostBox{0.6f, 0.5f};
constexpr float kLedgeBoxHeight = 0.5f;

constexpr float kJumpButtonSize = 270;
constexpr Vec2 kJumpButtonPlace{250, 165};
constexpr float kHintSeconds = 3;
/// Over the middle of the shaft, where no ledge passes.
constexpr Vec2 kHeartsRightEnd{95, -110};
constexpr float kHeartsScale = 0.8f;

// Pebbles that fall from under a ledge, drawn behind it. With trickle they last the 3 seconds that
// a crumbling ledge holds, otherwise one. They stay inactive until doRocks replays them.
Object& addRocks(Object& ledge, Color color, bool trickle) {
    Object& rocks = ledge.addChild("Rocks", {0, -0.45f});
    rocks.add<Particles>(ParticleStyle{.sprites = {"jump_up/pebble"},
                                       .colors = {color},
                                       .burst = 6,
                                       .rate = 7,
                                       .duration = trickle ? kCrumbleSeconds : 1,
                                       .area = {1.5f, 0.1f},
                                       .direction = {240, 300},
                                       .scale = {0.5f, 1.1f},
                                       .spin = {-200, 200},
                                       .gravity = {0, -7}},
                         kLedgeOrder - 1);
    return rocks.setActive(false);
}

/// Adds the collider, and returns the picture, "graphic", which the clips move.
Sprite& addLedge(Object& ledge, std::string_view kind) {
    ledge.add<BoxCollider>(kLedgeBox).asTrigger().at({0, kLedgeBoxHeight});
    // The kind is also the name of the picture, so a new kind needs a picture called the same.
    Sprite& graphic = ledge.addSprite(fmt::format("jump_up/{}", kind), {0, 0}, kLedgeOrder);
    graphic.setName("graphic");
    return graphic;
}

// The dinosaur that waits at the top. AnimateEndDino fires its "celebrate".
void buildEndDino(Object& object) {
    addDino(object, {.species = Species::Hatchling,
                     .view = View::Front,
                     .skin = palette::blush,
                     .scale = 0.48f,
                     .order = kDinoOrder - 1,
                     .name = "EndDino"})
        .on("celebrate", DinoClip::Dance);
}

// What the three real kinds share. Each builder adds its own clips and effects, and must fill the
// Refs that its kind's methods use: doBoing needs boing1Effect, doRocks and SetTimerPosition need
// rocksEffect and timer.
JumpUpPllatform& addPlatform(Object& object, std::string_view kind) {
    auto& platform = object.add<JumpUpPllatform>();
    platform.graphic = addLedge(object, kind);
    platform.groundEffect = addDormantEffect(object, Effect::DustPuff, {.at = {0.25f, 0}, .scale = 0.7f});
    platform.animator = object.add<Animator>().addClip(Clip("Rest", 1));
    return platform;
}

void buildStatic(Object& object) {
    JumpUpPllatform& platform = addPlatform(object, kStatic);
    platform.animator->addClip(Clip("onLand", 0.3f).moveY("graphic", {{0, 0}, {0.08f, -0.08f}, {0.3f, 0}}));
    // Only this kind carries the template, so ActivateEndDino must be called on a ledge built
    // here.
    platform.endDinoPrefab = {"EndDino", buildEndDino};
    platform.graphic
        ->addSprite(rng::chance(0.5f) ? "scenery/mushrooms" : "scenery/flowers", {-0.5f, 0.05f}, kLedgeOrder - 1)
        .setScale(0.6f);
}

// The cap is a sprite of its own, so that it can spring while the ledge stays still. On a throw it
// starts at once from 0.2 below, without blending, swings out over half a second and goes back to
// its idle bob.
void buildTrampoline(Object& object) {
    JumpUpPllatform& platform = addPlatform(object, kTrampoline);
    object.addSprite("jump_up/trampoline-cap", {0, 0}, kLedgeOrder + 1).setName("Cap");
    platform.boing1Effect = addDormantEffect(object, Effect::StarBurst, {.at = {0.2f, 0.2f}, .scale = 0.7f});
    platform.animator->addClip(Clip("Rest", 0.8f).loop().bob("Cap", {0, 0.025f}))
        .addClip(Clip("onLand", 0.5f)
                     .blendIn(0)
                     .moveY("Cap", {{0, -0.2f}, {0.1f, 0.1f}, {0.22f, -0.1f}, {0.35f, 0.05f}, {0.5f, 0}})
                     .then("Rest"));
}

// The ledge falls and fades in 0.7 seconds, moves unseen to the side by 1.2, then shows again and
// slides home by 2. A dinosaur that fell with it is back after the same 2 seconds, one for the
// fall and one for kResetSeconds.
void buildDanger(Object& object) {
    JumpUpPllatform& platform = addPlatform(object, kDanger);
    platform.rocksEffect = addRocks(object, palette::orange, true);
    // Nothing mends a broken ledge, yet the climb needs it again: so its clip ends with the ledge grown back.
    platform.animator->addClip(Clip("Tremble", kCrumbleSeconds).sway("graphic", 1.3f, 22))
        .addClip(Clip("onDown", 2)
                     .move("graphic", {{0, {0, 0}}, {0.7f, {0, -4}, Ease::InQuad}, {1.2f, {-2.4f, 0}}, {2, {0, 0}}})
                     .rotate("graphic", {{0, 0}, {0.7f, -35}, {1.2f, 0}})
                     .opacity("graphic", {{0.4f, 1}, {0.7f, 0}, {1.2f, 0}, {1.3f, 1}}));

    Object& timer = object.addChild("Timer", {0, -0.45f});
    timer.addSprite("jump_up/timer-3", {0.15f, 0}, kLedgeOrder + 2).setName("Dial");
    // The dial has an animator of its own, so it counts while the ledge's one plays Tremble. It
    // changes and swells at 1 and 2 seconds, together with the ticks of StartDangerTimer.
    timer.add<Animator>().addClip(
        Clip("start", kCrumbleSeconds)
            .sprite("Dial", {{0, "jump_up/timer-3"}, {1, "jump_up/timer-2"}, {2, "jump_up/timer-1"}})
            .scale("Dial", {{0, 0}, {0.2f, 1}, {0.9f, 1}, {1, 1.3f}, {1.2f, 1}, {1.9f, 1}, {2, 1.4f}, {2.2f, 1.1f}}));
    platform.timer = timer.setActive(false);
}

// A decoy has no JumpUpPllatform, so triggerBegan must tell it by name before it treats a touch as
// a ledge. It trembles for the one second of the dinosaur's daze, then onFake drops it in the
// second that FallDown allows.
void buildFake(Object& object) {
    addLedge(object, kFake);
    object.add<JumpUpFakePlatform>().rocks = addRocks(object, Color::hex(0xa9a6c4), false);
    object.add<Animator>()
        .addClip(Clip("Wobble", 1.8f).loop().sway("graphic", 3))
        .addClip(Clip("Tremble", 1).sway("graphic", 4, 9))
        .addClip(Clip("onFake", 1)
                     .moveY("graphic", {{0, 0}, {1, -8, Ease::OutSine}})
                     .rotate("graphic", {{0, 0}, {1, -70}})
                     .opacity("graphic", {{0.5f, 1}, {1, 0}}));
}

void buildBat(Object& object) {
    object.add<BoxCollider>(kBatBox).asTrigger();
    // The clips bob this child and not the object itself, which the flight tweens and which
    // carries the collider.
    Object& figure = object.addChild("Figure", {0, 0.12f});
    figure.add<SortGroup>(kBatOrder);
    Clip fly = Clip("BatFly", 0.35f).loop().bob("Figure", {0, 0.04f});
    Clip hover = Clip("BatHover", 0.6f).loop().bob("Figure", {0, 0.06f});
    // Both wings use one picture and one sway. The mirrored shoulder turns the near one round, so
    // they beat as a pair.
    for (const auto& [wing, mirror] : {std::pair{"Near", -1.0f}, {"Far", 1.0f}}) {
        figure.addChild("Shoulder").setScale({mirror, 1}).addSprite("jump_up/bat-wing", px(50, 0)).setName(wing);
        fly.sway(wing, 34);
        hover.sway(wing, 20);
    }
    figure.addSprite("jump_up/bat");
    object.add<Animator>().addClip(hover).addClip(fly);
    object.add<JumpUpBat>().StunEffect = addDormantEffect(object, Effect::StunStars, {.at = {0, 0.55f}, .scale = 0.7f});
}

// The picture hangs under Graphics, while the collider and the effects belong to the object. So
// DoHit can hide the picture and still show the burst and the smoke, and the floating does not
// shift the box.
void buildGhost(Object& object) {
    object.add<BoxCollider>(kGhostBox).asTrigger();
    auto& ghost = object.add<JumpUpGhost>();
    ghost.Graphics = object.addChild("Graphics");
    ghost.Graphics->addSprite("jump_up/ghost", {0, 0.1f}, kGhostOrder).setName("Sheet");
    ghost.Graphics->add<Animator>().addClip(
        Clip("Float", 1.6f).loop().bob("Sheet", {0, 0.07f}).sway("Sheet", 5, 1, 0.25f));
    ghost.HitFX = addDormantEffect(object, Effect::StarBurst, {.scale = 0.7f});
    ghost.SmokeFX = addEffect(object, Effect::Poof).setActive(false);
}

void buildBurrow(Object& object) {
    object.addSprite("jump_up/burrow", {-0.75f, 0.05f}, kLedgeOrder - 1);
}

JumpUpStage& addStage(Object& root) {
    auto& stage = root.addChild("Stage").setOpacity(0).add<JumpUpStage>();
    // Only kinds with a JumpUpPllatform go in here. The decoy has another component, so it gets a
    // template of its own below.
    stage.PlatformTypeHash = {{kStatic, {"Static", buildStatic}},
                              {kTrampoline, {"Trampoline", buildTrampoline}},
                              {kDanger, {"Danger", buildDanger}}};
    stage.fakePrefab = {"Fake", buildFake};
    stage.batPrefab = {"Bat", buildBat};
    stage.ghostPrefab = {"Ghost", buildGhost};
    stage.burrowPrefab = {"Burrow", buildBurrow};
    return stage;
}

JumpUpPlayer& addPlayer(Object& root) {
    // The object sits 0.65 above the feet, so at y = 0.65 the dinosaur stands on 0.
    constexpr float kFeet = -JumpUpPlayer::kStandingHeight;
    Object& object = root.addChild("Player", {0, -kFeet});
    // Tweens alone move the dinosaur, so no gravity may pull at it between them.
    object.add<Body>(BodyType::Kinematic);
    // From the feet up: the middle is at -0.65 + 0.425 = -0.225, and the top at 0.2.
    object.add<BoxCollider>(kDinoBox).asTrigger().at({0, kFeet + kDinoBox.y / 2});
    auto& player = object.add<JumpUpPlayer>();
    player.audioSource = object.add<AudioSource>();
    player.dino = addDino(object, {.species = Species::Rex,
                                   .skin = palette::sun,
                                   .at = {0, kFeet},
                                   .scale = kDinoScale,
                                   .order = kDinoOrder,
                                   .shadow = false})
                      .on("onJump", DinoClip::Jump)
                      .on("onDown", DinoClip::Fall)
                      .on("onCelebrate", DinoClip::Dance)
                      .addClip(Clip("Thrown", 0.4f)
                                   .rotate("Body", {{0, 0}, {0.15f, 30}, {0.4f, 0}})
                                   .rotate("ArmLeft", {{0, 120}})
                                   .rotate("ArmRight", {{0, 120}}),
                               DinoFace::Joy);
    player.batHitEffect = addDormantEffect(object, Effect::StunStars, {.at = {0, 1}, .scale = 0.7f});
    player.happyEffect = addDormantEffect(object, Effect::Hearts, {.at = {0.4f, 0.9f}, .loop = true});
    player.mainCamera = mainCamera().add<JumpUpCamera>();
    player.mainCamera->Player = object;
    return player;
}

Button& addJumpButton(JumpUpGame& game, Side side) {
    const bool left = side == Side::Left;
    // The place is mirrored with its corner: 250 in from the left edge for one button, 250 in from
    // the right for the other.
    Button& button = addIconButton(game.Hud, left ? "LeftButton" : "RightButton", left ? Icon::Left : Icon::Right,
                                   {.at = kJumpButtonPlace * Vec2(inward(side), 1),
                                    .anchor = left ? anchors::BottomLeft : anchors::BottomRight,
                                    .color = left ? palette::orange : palette::mint,
                                    .size = kJumpButtonSize,
                                    .clickSound = ""});  // the jump is heard
    button.onClick.subscribe(&game, left ? &JumpUpGame::JumpLeft : &JumpUpGame::JumpRight);
    return button;
}

/// While the child hesitates, the dinosaur looks at the next ledge and a hand taps the button that leads there.
class JumpHint : public Component {
public:
    Ref<JumpUpPlayer> player;
    Ref<Button> left, right;
    Ref<HintHand> hand;

    void update() override {
        // Asked before the early return, so that patience also hears of the frames in which no
        // jump is possible.
        const bool hesitates = patience_.runsOut(player->canJump);
        if (!player->canJump) {
            hand->setActive(false);
            return player->dino->lookAhead();
        }
        // There is a next ledge whenever canJump is true, since the landing check leaves it false
        // on the last one.
        const JumpUpPllatform& next = player->stage->GetPlatformOnPos(player->currentPlatform + 1);
        player->dino->lookAt(next.position());
        hand->setPosition((sideOf(next.x()) == Side::Left ? left : right)->position() + Vec2(0, 30));
        // It never points into a ghost's arms.
        hand->setActive(!next.hasGhost && (player->currentPlatform == 0 || hesitates));
    }

private:
    Patience patience_{kHintSeconds};
};

/// How far the pictures of a ledge reach above and below its place: its flowers, or a ghost that haunts it; and the
/// roots of a spring.
constexpr float kLedgeTop = 0.6f;
constexpr float kHauntedLedgeTop = 1.45f;
constexpr float kLedgeFoot = 0.9f;
/// Between the dinosaur's ledge and the jump buttons.
constexpr float kButtonsBerth = 0.15f;
/// Screen pixels from the foot of the screen to the tops of the jump buttons.
constexpr float kButtonsTop = kJumpButtonPlace.y + kJumpButtonSize / 2;

/// Between the top bar and the jump buttons, the view takes in the dinosaur's ledge and the two above it; on a
/// tablet, whose screen is large enough to take in more, a ghost on the upper one too. A phone keeps its framing.
void sizeCamera(float barPixels) {
    const float top = screen::isSquarer() ? kHauntedLedgeTop : kLedgeTop;
    // The buttons reach 165 + 135 = 300 pixels up, so a screen 1440 high with a bar of 200 leaves
    // 940 clear. This must stay above zero, as the size is divided by it.
    const float clearPixels = screen::height() - barPixels - kButtonsTop;
    const float ledgesInPlay = 2 * JumpUpGame::stepSize() + top + kLedgeFoot + kButtonsBerth;
    // The size is half the view's height, hence the 2. On that screen, if it is 1080 wide, the
    // ledges need 4.8 + 1.45 + 0.9 + 0.15 = 7.3 units, which gives 7.3 * 1440 / 1880 = 5.59, more
    // than the 4.8 of a phone. At 1080 by 1920 it comes to 4.36, and 4.8 stands.
    mainCamera().size = std::max(JumpUpGame::phoneCameraSize(), ledgesInPlay * screen::height() / (2 * clearPixels));
}

/// How far above the dinosaur the camera looks: far enough for the ledge two steps up to stay below the top bar, so
/// that the next jump but one is in sight, and a ghost on it too, as far as the jump buttons leave the dinosaur's
/// ledge in sight.
float lookAheadBelow(float barPixels) {
    const float size = mainCamera().size, standing = JumpUpPlayer::kStandingHeight;
    // Measured from the dinosaur's object, as the look-ahead is, and not from its feet.
    const float secondLedge = 2 * JumpUpGame::stepSize() - standing;
    // How far above the middle of the view the top bar begins.
    const float clearTop = size - barPixels * layout::unitsPerPixel();
    // The furthest the camera may look up before the foot of the dinosaur's ledge sinks behind the
    // buttons.
    const float overButtons = size - standing - kLedgeFoot - kButtonsBerth - kButtonsTop * layout::unitsPerPixel();
    // With a size of 4.8, a bar of 200 pixels and 0.005 units to a pixel, the plain ledge asks for
    // 4.15 + 0.6 - 3.8 = 0.95 and a haunted one for 1.8. The buttons allow 1.6, so the result is
    // 1.6, just above kLookAhead.
    return std::max({JumpUpCamera::kLookAhead, secondLedge + kLedgeTop - clearTop,
                     std::min(secondLedge + kHauntedLedgeTop - clearTop, overButtons)});
}

void buildScene(Object& root) {
    // A first size only: sizeCamera needs the reach of the top bar, which exists once the game is
    // added.
    mainCamera().size = JumpUpGame::phoneCameraSize();
    auto& game = addGame<JumpUpGame>(root, {.failPanel = true, .progressBar = true});
    game.stage = addStage(root);
    game.player = addPlayer(root);
    game.player->stage = game.stage;
    HeartRow& hearts = addHeartRow(game.TopBar, game.player->lives, kHeartsRightEnd, kHeartsScale);
    sizeCamera(game.topBarReach());
    const float lookAhead = lookAheadBelow(game.topBarReach());
    game.player->mainCamera->lookAhead = lookAhead;
    // Where JumpUpCamera would bring it for a dinosaur at its starting height, so the view does
    // not glide as the scene opens.
    mainCamera().setY(JumpUpPlayer::kStandingHeight + lookAhead);
    addShaft(root, JumpUpGame::maxNumBlocks * JumpUpGame::stepSize());
    // The 1 holds for a start with two lives, when OnLiveLost comes once. With more lives it would
    // have to be the number left.
    game.player->OnLiveLost.subscribe(&hearts, [&hearts] { hearts.show(1); });
    game.player->onGameLost.subscribe(&hearts, [&hearts] { hearts.show(0); });

    // Its update uses the player, both buttons and the hand, so all four must be set here.
    auto& hint = game.add<JumpHint>();
    hint.player = game.player;
    hint.left = addJumpButton(game, Side::Left);
    hint.right = addJumpButton(game, Side::Right);
    hint.hand = addHintHand(game.Hud);
    // No jump follows the top, so the buttons shrink away.
    game.player->onGameCompleted.subscribe(&hint, [&hint] {
        for (const auto& button : {hint.left, hint.right}) tween(button).scale(0, 0.4f).ease(Ease::InBack);
    });
}

}  // namespace

void registerGame() {
    scenes::add("JumpUp", buildScene);
}

}  // namespace playnest::jump_up
