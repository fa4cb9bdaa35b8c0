/*
 * Registers the hopping game's scene and its level select, and assembles the scene from code:
 * camera, game frame, sky, stage, player, guide and hop buttons. `buildScene` calls its helpers in
 * an order that matters, since the sky is laid out from the camera's extent and position and from
 * the level held by the game. It then hands the parts references to one another and connects the
 * player's lost lives to the display. No path is built here; the stage only receives the template
 * for its segments. Effects and arrows start inactive, to be switched on during play.
 */
#include "games/iso/IsoGame.h"
#include "games/iso/IsoScenery.h"
#include "kit/Palette.h"
#include "kit/effects/Effects.h"
#include "kit/ui/Widgets.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::iso {
namespace {

/// Every phone shows the same width: four steps to either side.
constexpr float kPhoneHalfWidth = 2.1f;
// Negative, so the camera hangs below the player and leaves more room in view for the path ahead,
// which leads downwards.
constexpr float kPhoneCamDown = -0.7f;
constexpr float kSquarerCameraSize = 4.5f;
constexpr float kSquarerCamDown = -0.8f;

constexpr float kDinoScale = 0.42f;
// The opposite of the player's own offset: the object starts at `kPlayerSpot`, so its feet begin
// at (0, 0) of the root.
constexpr Vec2 kFeet = -kPlayerSpot;
constexpr Vec2 kFeetReach{0.1f, 0.04f};

constexpr Vec2 kHopButtonSize{500, 420};
constexpr Vec2 kHopButtonPlace{270, 220};
constexpr Vec2 kArrowPlace{0.3f, 0.46f};
constexpr float kArrowScale = 0.42f;

// On a phone the size grows with `screen::shape()`, which keeps the half width at 2.1 however tall
// the screen is. A squarer screen takes a fixed size instead, so its width varies, and `addDepth`
// spreads the floating props to match.
IsoCamera& addCamera() {
    const bool squarer = screen::isSquarer();
    mainCamera().size = squarer ? kSquarerCameraSize : kPhoneHalfWidth * screen::shape();
    auto& camera = mainCamera().add<IsoCamera>();
    camera.camDown = squarer ? kSquarerCamDown : kPhoneCamDown;
    camera.setPosition(kPlayerSpot + Vec2(0, camera.camDown));
    return camera;
}

void addClips(Dino& dino) {
    dino.on("onCelebrate", DinoClip::Dance);
    dino.addClip(Clip("Slide", 0.25f).loop().rotate("Figure", {{0, 14}}).sway("ArmLeft", 60).sway("ArmRight", -60),
                 DinoFace::Surprised);
    // The hop peaks at 0.14 s and is down again at 0.28 s, the clip's full length, so the loop
    // closes without a jerk.
    dino.addClip(Clip("HotFeet", 0.28f)
                     .loop()
                     .moveY("Figure", {{0, 0}, {0.14f, 0.35f, Ease::OutQuad}, {0.28f, 0, Ease::InQuad}})
                     .sway("LegLeft", 35)
                     .sway("LegRight", -35)
                     .sway("ArmLeft", 50)
                     .sway("Tail", 15),
                 DinoFace::Ouch);
    // Unlike the two clips above, this one doesn't loop. Its last key brings the figure back to
    // height 0, level with the block again.
    dino.addClip(Clip("Soar", 0.75f)
                     .moveY("Figure", {{0, 0}, {0.35f, 1.2f, Ease::OutQuad}, {0.75f, 0, Ease::InQuad}})
                     .rotate("Figure", {{0, 0}, {0.3f, 16}, {0.75f, -10}})
                     .rotate("ArmLeft", {{0.2f, 100}})
                     .sway("LegLeft", 40, 2)
                     .sway("LegRight", -40, 2),
                 DinoFace::Joy);
}

Object& addFlames(Object& player) {
    Object& flames = player.addChild("Flames", kFeet);
    flames.add<Particles>(ParticleStyle{.sprites = {"iso/flame"},
                                        .rate = 16,
                                        .loop = true,
                                        .area = {0.65f, 0.1f},
                                        .direction = {80, 100},
                                        .speed = {0.5f, 1.1f},
                                        .life = {0.35f, 0.6f},
                                        .scale = {0.4f, 0.65f},
                                        .endScale = 0.3f,
                                        .growIn = 0.2f},
                          kEffectOrder);
    // The particles loop, so they are handed over switched off; otherwise the player would burn
    // from the start.
    return flames.setActive(false);
}

void addEffects(IsoPlayer& player, Object& root) {
    const auto resting = [](NodeArg parent, Effect effect, const EffectOptions& options) -> Object& {
        return addEffect(parent, effect, options).setActive(false);
    };
    player.onFireEffect = addFlames(player.object());
    player.onLandEffect = resting(player, Effect::DustPuff, {.at = kFeet, .scale = 0.4f});
    player.onIceEffect = resting(player, Effect::Sparkle, {.at = kFeet, .scale = 0.8f, .color = kWhite});
    player.onSlashEffect = resting(player, Effect::StarBurst, {.at = kFeet, .scale = 0.6f});
    player.returnEffect = resting(player, Effect::Poof, {.scale = 0.6f});
    // Hangs from the root and not from the player, so the player's own movement doesn't carry the
    // puff along.
    player.fallingEffect = resting(root, Effect::Poof, {.scale = 0.45f});
    player.onExplodeEffect = resting(player, Effect::Poof, {.scale = 0.8f, .color = Color::hex(0x8d7f9c)});
    // The smoke is a child of the explosion, so one switch covers both. Its parent has to be
    // created first, on the line above.
    addEffect(player.onExplodeEffect, Effect::Smoke, {.at = {0, 0.8f}, .scale = 0.6f, .loop = true});
}

IsoPlayer& addPlayer(Object& root) {
    auto& player = root.addChild("Player", kPlayerSpot).add<IsoPlayer>();
    // Kinematic, so that gravity and contacts don't move the player. The small trigger at the feet
    // only reports what it meets.
    player.add<Body>(BodyType::Kinematic);
    player.add<BoxCollider>(kFeetReach).asTrigger().at(kFeet);
    player.audioSource = player.add<AudioSource>();
    player.dino = addDino(player, {.species = Species::Rex,
                                   .skin = palette::berry,
                                   .at = kFeet - Vec2(0, 0.05f),
                                   .scale = kDinoScale,
                                   .order = IsoPlayer::kOrder,
                                   .facingLeft = true,
                                   .name = "dino"});
    addClips(*player.dino);
    addEffects(player, root);
    return player;
}

/// A hop button, which takes presses in its whole corner of the screen, and the guide's arrow of the same colour.
IsoGuide::Way addWay(IsoGame& game, IsoGuide& guide, Side side) {
    const bool left = side == Side::Left;
    // Places are given for the right side. For the left, (270, 220) times (-1, 1) becomes (-270,
    // 220), and the arrow's place is turned over the same way.
    const Vec2 mirror{left ? -1 : 1, 1};
    const Color color = left ? palette::berry : palette::sun;

    Button& button = addButton(game.Hud, left ? "JumpLeft" : "JumpRight", kHopButtonSize);
    setClickSound(button, "");  // the hop is heard
    anchor(button.object(), anchors::Bottom, kHopButtonPlace * mirror);
    button.onClick.subscribe(&game, left ? &IsoGame::JumpLeft : &IsoGame::JumpRight);
    Sprite& disc = faceOf(button).addSprite("iso/button").setSkin(color);
    disc.addSprite("iso/button-arrow").flipX = left;
    // The clips swell the disc to 1.16 times its size and back, while the button object itself
    // isn't scaled.
    Animator& beckoning = disc.add<Animator>()
                              .addClip(Clip("Rest", 1))
                              .addClip(Clip("Beckon", 0.8f).loop().scale("", {{0, 1}, {0.4f, 1.16f}, {0.8f, 1}}));

    // The scale is mirrored along with the place: -0.42 across flips the picture and also the
    // sideways part of its bob, so one clip serves both arrows.
    Object& arrow = guide.addChild("Arrow", kArrowPlace * mirror).setScale(kArrowScale * mirror).setActive(false);
    arrow.addSprite("iso/way-arrow", {0, 0}, IsoPlayer::kOrder + 1).setSkin(color);
    arrow.add<Animator>().addClip(Clip("Point", 0.8f).loop().bob("way-arrow", {0.09f, -0.07f}));
    return {arrow, beckoning};
}

void buildScene(Object& root) {
    IsoCamera& camera = addCamera();
    auto& game = addGame<IsoGame>(root, {.home = kMenuScene,
                                         .levelCount = IsoGame::kLevelCount,
                                         .winPanel = WinPanel::Timed,
                                         .failPanel = true,
                                         .progressBar = true,
                                         .levelLabel = "Level:",
                                         .lives = IsoPlayer::kLives});
    addSkyIslands(root, game.StageIndex);
    game.stage = root.addChild("Stage").add<IsoStage>();
    // Must be set before a level is generated, as the stage makes its segments from this template.
    game.stage->segmentTemplate = segmentTemplate();

    game.Player = addPlayer(root);
    game.Player->stage = game.stage;
    game.Player->mainCamera = camera;
    camera.Player = game.Player->object();

    auto& guide = root.addChild("Guide").add<IsoGuide>();
    guide.Player = game.Player;
    guide.left = addWay(game, guide, Side::Left);
    guide.right = addWay(game, guide, Side::Right);
    // The event carries the lives that are left, which is the number to show. Frame and player
    // both begin with `kLives`, so the two agree from the start.
    game.Player->onLifeLost.subscribe(&game, &GameFrame::showLives);
}

}  // namespace

// The scene's name is written twice and must match, since the level select refers to its
// `TargetScene` by that name.
void registerGame() {
    scenes::add("Iso", buildScene);
    addLevelSelect({.scene = kMenuScene,
                    .TargetScene = "Iso",
                    .LevelsCount = IsoGame::kLevelCount,
                    .card = "cards/card-iso-jump"});
}

}  // namespace playnest::iso
