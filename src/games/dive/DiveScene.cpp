#include "games/dive/DiveGame.h"
#include "games/dive/DiveScenery.h"
#include "kit/effects/Effects.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"

namespace playnest::dive {
namespace {

constexpr float kCameraSize = 5.5f;
constexpr float kSquarerCameraSize = 5;

/// The water's colour lies over the place's own sky, and the far life over the light shafts.
constexpr int kWaterOrder = kSkyOrder + 1;
constexpr int kFarReefOrder = kFarOrder - 5;
constexpr int kFarLifeOrder = kFarOrder + 24;
constexpr int kRayOrder = kFarOrder + 30;
constexpr int kKelpOrder = kFarOrder + 40;
constexpr int kNearReefOrder = kFarOrder + 50;
constexpr int kSandLightOrder = kGroundOrder + 20;
constexpr int kPlanktonOrder = kMiddleOrder + 50;
constexpr int kSeabedOrder = -40;
constexpr int kShadowOrder = -30;
constexpr int kFrontPlantOrder = -20;
constexpr int kEndOrder = -10;
constexpr int kCreatureOrder = 10;
/// The sea is seen from below, and what leaves it goes out of sight: the sky over the surface lies in front of what
/// swims, so that a fish pushed out of the water or left over it as the camera dives, and the bubbles that reach the
/// top, are hidden. The dinosaur, which never swims up through it, lies in front.
constexpr int kSurfaceOrder = kCreatureOrder + 5;
constexpr int kBubblesOrder = kSurfaceOrder - 1;
constexpr int kDinoOrder = 20;

/// Where the sand's far edge lies, and where the crabs walk and the shadow falls.
constexpr float kHorizon = -2.6f;
constexpr float kShadowY = -4.75f;

constexpr Vec2 kStart{0, 0};
constexpr float kDinoScale = 0.56f;
/// The rex lies forward, as a swimmer does, about the middle of its body.
constexpr float kSwimmerLean = -62;
constexpr float kDinoMiddle = 1.5f;
constexpr float kDinoReach = 0.5f;
constexpr float kShieldReach = 1.05f;

constexpr float kEndX = 92;
constexpr float kEndY = -2.6f;
constexpr float kBeforeEndX = kEndX - 7;
/// The chest lies a little beyond where the dinosaur stops, in the middle of the view.
constexpr float kChestAhead = 1.9f;
/// The end's triggers reach from below the deepest dive to above the highest stroke.
constexpr float kTriggerBottom = -7;
constexpr float kTriggerTop = 9;
constexpr float kTriggerWidth = 0.6f;

/// On the screen, below and ahead of the dinosaur.
constexpr Vec2 kHintAt{120, -320};

constexpr Color kCrabRed = Color::hex(0xf2554f);
constexpr std::array kFishSkins{palette::sun, palette::orange, palette::blush, palette::violet, palette::mint};

void addTall(Object& object) {
    const float height = kTriggerTop - kTriggerBottom;
    const float middle = (kTriggerTop + kTriggerBottom) / 2 - object.y();
    object.add<BoxCollider>(Vec2{kTriggerWidth, height}).asTrigger().at({0, middle});
}

/// @name The dinosaur
Clip swimming() {
    return Clip("Swim", 0.7f)
        .loop()
        .blendIn(0.2f)
        .sway("ArmLeft", 40)
        .sway("ArmRight", 40, 1, 0.5f)
        .sway("LegLeft", 28, 1, 0.5f)
        .sway("LegRight", 28)
        .sway("Tail", 14, 1, 0.25f)
        .sway("Head", 4, 1, 0.1f);
}

Clip diving(DinoDivePlayer& player) {
    constexpr float kLength = DinoDivePlayer::diveTime;
    return Clip("Dive", kLength)
        .blendIn(0.06f)
        .rotate("ArmLeft", {{0, 0}, {0.15f, 150}, {kLength, 120}})
        .rotate("ArmRight", {{0, 0}, {0.15f, 150}, {kLength, 120}})
        .rotate("LegLeft", {{0, 0}, {0.2f, 30}, {kLength, 10}})
        .rotate("LegRight", {{0, 0}, {0.2f, 30}, {kLength, 10}})
        .squash("Figure", {{0, {1, 1}}, {0.15f, {0.86f, 1.16f}}, {kLength, {1, 1}}})
        .sway("Tail", 18, 2)
        .event(kLength, [&player] { player.onDiveFinished(); });
}

Clip escaping() {
    return Clip("Escape", 0.8f)
        .blendIn(0.05f)
        .sway("Head", 14, 3)
        .sway("ArmLeft", 50, 3)
        .sway("ArmRight", 50, 3, 0.5f)
        .sway("Tail", 20, 2);
}

Clip dazed() {
    return Clip("Dazed", 2).loop().sway("Head", 8).sway("ArmLeft", 12).sway("ArmRight", 12, 1, 0.5f).sway("Tail", 6);
}

ParticleStyle stirredSand() {
    return {.sprites = {"fx/puff"},
            .colors = {Color::hex(0xf7e0a3), Color::hex(0xfff3d1)},
            .loop = true,
            .area = {0.8f, 0.05f},
            .direction = {30, 150},
            .speed = {0.3f, 0.8f},
            .life = {0.5f, 0.9f},
            .scale = {0.3f, 0.6f},
            .endScale = 1.6f,
            .drag = 1.5f,
            .fadeOut = 0.6f};
}

/// Bubbles rise from the dinosaur as it swims, a few at a time, and stream off it as it dives.
ParticleStyle wake() {
    return {.sprites = {"fx/bubble"},
            .colors = {kWhite},
            .rate = DinoDivePlayer::kBreathBubbles,
            .loop = true,
            .area = {0.4f, 0.3f},
            .direction = {70, 110},
            .speed = {0.4f, 1.1f},
            .life = {0.8f, 1.4f},
            .scale = {0.25f, 0.6f},
            .wobble = 0.12f,
            .fadeIn = 0.1f,
            .fadeOut = 0.4f};
}

/// A bump: white rings and golden sparks that fly out and fade fast.
ParticleStyle knock() {
    return {.sprites = {"fx/spark", "fx/gold-star", "fx/ring"},
            .colors = {kWhite, palette::sun, palette::orange},
            .duration = 0.5f,
            .fan = true,
            .speed = {3, 5.5f},
            .life = {0.35f, 0.6f},
            .scale = {0.8f, 1.5f},
            .endScale = 0.4f,
            .spin = {-200, 200},
            .drag = 5,
            .fadeOut = 0.5f,
            .autoPlay = false};
}

/// A ring of light that spreads from the dinosaur out to the bubble's edge as the shield comes on.
ParticleStyle shieldRing() {
    return {.sprites = {"fx/ring"},
            .colors = {kWhite, Color::hex(0xbff3ff)},
            .duration = 0.6f,
            .speed = {0, 0.2f},
            .life = {0.45f, 0.6f},
            .scale = {1.2f, 1.6f},
            .endScale = 3.4f,
            .fadeOut = 0.7f,
            .local = true,
            .autoPlay = false};
}

void addShadow(Object& root, Object& player) {
    auto& ground = root.addChild("Ground").add<DinoDiveGround>();
    ground.Player = player;
    ground.PlayerShadow = root.addChild("PlayerShadow", {kStart.x, kShadowY});
    ground.ShadowSprite = ground.PlayerShadow->addSprite("scenery/shadow", {0, 0}, kShadowOrder);
    ground.ShadowEffect = ground.PlayerShadow->addChild("Sand").add<Particles>(stirredSand(), kShadowOrder + 1);
}

void addShield(Object& object, DinoDivePlayer& player) {
    player.ShieldGraphics = object.addChild("Shield").setScale(0).setActive(false);
    Sprite& bubble = player.ShieldGraphics->addSprite("dive/shield", {0, 0}, kDinoOrder + 5);
    bubble.setName("Bubble");
    player.ShieldGraphics->add<Animator>().addClip(
        Clip("Wobble", 1.2f)
            .loop()
            .squash("Bubble", {{0, {1, 1}}, {0.3f, {1.05f, 0.95f}}, {0.9f, {0.95f, 1.05f}}, {1.2f, {1, 1}}}));
    player.ShieldGraphics->addChild("Shiled").add<CircleCollider>(kShieldReach).asTrigger();
    player.ShieldEffectGraphics = addDormantEffect(object, Effect::Bubbles, {.scale = 1.4f, .order = kBubblesOrder});
}

DinoDivePlayer& addPlayer(Object& root) {
    Object& object = root.addChild("Player", kStart);
    object.add<Body>(BodyType::Kinematic);
    object.add<CircleCollider>(kDinoReach).asTrigger();
    auto& player = object.add<DinoDivePlayer>();
    player.audioSource = object.add<AudioSource>();

    Object& swimmer = object.addChild("Swimmer").setLocalAngle(kSwimmerLean);
    Dino& dino = addDino(swimmer, {.skin = palette::mint,
                                   .at = {0, -kDinoMiddle * kDinoScale},
                                   .scale = kDinoScale,
                                   .order = kDinoOrder,
                                   .shadow = false});
    dino.hang(DinoSocket::Eyes, "dive/mask", {0, 0}, 1);
    dino.addClip(swimming(), DinoFace::Happy)
        .addClip(diving(player), DinoFace::Joy)
        .addClip(escaping(), DinoFace::Ouch)
        .addClip(dazed(), DinoFace::Dizzy);
    player.dino = dino;
    player.animCon = dino.animator();
    player.Figure = swimmer;
    player.Wake = object.addChild("Wake", {0.35f, 0.45f}).add<Particles>(wake(), kBubblesOrder);
    player.Knock = root.addChild("Knock").add<Particles>(knock(), kDinoOrder + 10);
    player.ShieldRing = object.addChild("ShieldRing").add<Particles>(shieldRing(), kDinoOrder + 6);
    player.Poof = addDormantEffect(object, Effect::StunStars, {.at = {0.3f, 0.5f}, .scale = 0.6f, .loop = true});
    addShield(object, player);
    addShadow(root, object);
    return player;
}

/// @name What swims and scuttles
Object& addFigure(Object& creature, float reach) {
    creature.add<CircleCollider>(reach).asTrigger();
    creature.add<DinoDiveEnemy>();
    creature.add<SortGroup>(kCreatureOrder);
    return creature.addChild("Figure");
}

Template fishOf(std::string kind, float reach, Vec2 tailAt) {
    return {"Fish", [kind, reach, tailAt](Object& fish) {
                Object& figure = addFigure(fish, reach);
                const Color skin = rng::pick(kFishSkins);
                figure.addSprite("dive/" + kind + "-tail", tailAt).setSkin(skin).setName("Tail");
                figure.addSprite("dive/" + kind).setSkin(skin);
                fish.add<Animator>().addClip(
                    Clip("Swim", 0.8f).loop().sway("Tail", 22, 2).bob("Figure", {0, 0.06f}).sway("Figure", 4));
            }};
}

void buildCrab(Object& crab) {
    Object& figure = addFigure(crab, 0.42f);
    crab.add<DinoDiveCrab>();
    for (const float side : {-1.0f, 1.0f}) {
        figure.addChild(side < 0 ? "LeftSide" : "RightSide")
            .setScale({side, 1})
            .addSprite("dive/claw", px(70, -10))
            .setSkin(kCrabRed)
            .setName(side < 0 ? "Left" : "Right");
    }
    figure.addSprite("dive/crab").setSkin(kCrabRed);
    crab.add<Animator>().addClip(Clip("Scuttle", 0.5f)
                                     .loop()
                                     .sway("Left", 16, 2)
                                     .sway("Right", 16, 2, 0.5f)
                                     .bob("Figure", {0.04f, 0.03f}, 2)
                                     .sway("Figure", 5, 2));
}

void buildShieldIcon(Object& object) {
    object.add<CircleCollider>(0.55f).asTrigger();
    auto& icon = object.add<DinoDiveShieldIcon>();
    icon.Art = object.addChild("Art");
    icon.Art->addSprite("dive/shield-icon", {0, 0}, kCreatureOrder).setName("Bubble");
    icon.Art->add<Animator>().addClip(Clip("Bob", 1.6f).loop().bob("Bubble", {0, 0.12f}).sway("Bubble", 6));
    icon.ShieldEffect = addDormantEffect(object, Effect::StarBurst, {.scale = 0.6f, .sound = false});
}

/// @name The seabed
Template plantOf(std::string sprite, Color skin, float scale) {
    return {"Plant", [sprite, skin, scale](Object& object) {
                sway(object.addSprite(sprite, {0, 0}, kSeabedOrder).setSkin(skin).setScale(scale), 3, 4);
            }};
}

Template rockOf(float scale, bool withStar) {
    return {"Rock", [scale, withStar](Object& object) {
                object.addSprite("scenery/rocks", {0, 0}, kSeabedOrder).setSkin(Color::hex(0x7d8fc9)).setScale(scale);
                if (withStar) object.addSprite("scenery/starfish", {0.2f, 0.55f * scale}, kSeabedOrder + 1);
            }};
}

std::vector<Template> seabedPieces() {
    return {plantOf("scenery/coral", palette::berry, 1.1f),
            plantOf("scenery/coral", palette::violet, 0.9f),
            plantOf("scenery/seaweed", palette::leaf, 1.3f),
            plantOf("scenery/seaweed", palette::mint, 1.1f),
            plantOf("scenery/coral", palette::orange, 1),
            rockOf(0.8f, true),
            rockOf(0.6f, false)};
}

/// The water itself, held over the view: bright under the surface and deep blue above the sand.
void addWater(Object& root) {
    const Rect view = mainCamera().view();
    Layer& water = addLayer(root, "Water", {.parallax = Vec2(0)});
    Object& holder = water.addChild("Depths");
    Sprite& depths = holder.addSprite("dive/depths", {0, 0}, kWaterOrder);
    depths.setSize(view.size());
    holder.setLocalPosition(view.min - depths.localBounds().min);
}

/// The surface, with the sky over it and its light rippling under it, where the dinosaur swims up to. Its waves go by
/// slower than the sand.
void addSurface(Object& root) {
    constexpr float kWidth = 6;
    constexpr int kCount = 3;
    const Rect view = mainCamera().view();
    Layer& surface = addLayer(root, "WaterSurface", {.parallax = {0.6f, 0}, .period = {kWidth * kCount, 0}});
    for (int i = 0; i < kCount; ++i) {
        Object& wave = surface.addChild("Wave", {view.min.x + kWidth * (i + 0.5f), waterline()});
        wave.addSprite("dive/surface-sky", {0, 0}, kSurfaceOrder);
        wave.addSprite("dive/surface", {0, 0}, kSurfaceOrder);
    }
}

/// Specks that hang in the water everywhere, and drift by as the dinosaur swims.
void addPlankton(Object& root) {
    const Rect view = mainCamera().view();
    addPinned(root, "Plankton", anchors::Centre)
        .add<Particles>(ParticleStyle{.sprites = {"fx/dot", "fx/glow"},
                                      .colors = {Color::hex(0xd9fbff), Color::hex(0xfff3d1), Color::hex(0xa8e8ff)},
                                      .burst = 24,
                                      .rate = 6,
                                      .duration = 4,
                                      .loop = true,
                                      .area = view.size(),
                                      .direction = {150, 250},
                                      .speed = {0.05f, 0.2f},
                                      .life = {4, 7},
                                      .scale = {0.08f, 0.22f},
                                      .wobble = 0.15f,
                                      .fadeIn = 0.25f,
                                      .fadeOut = 0.35f},
                        kPlanktonOrder);
}

/// Depth between the sand and the light: rock stacks far off in the blue, tall weed nearer, and boulders grown over
/// with coral nearer still, all standing behind the sand's edge and rising with it. These layers move less than the
/// world as the camera goes, the further away the less.
void addReefs(Object& reefs) {
    constexpr float kFarWidth = 8;
    Layer& far = addLayer(reefs, "FarReef", {.parallax = {0.25f, 1}, .period = {2 * kFarWidth, 0}});
    for (int i = 0; i < 2; ++i) {
        far.addSprite("dive/far-reef", {kStart.x + kFarWidth * i, kHorizon + 0.35f}, kFarReefOrder);
    }

    constexpr float kKelpPeriod = 14;
    constexpr int kKelpCount = 5;
    constexpr Color kKelpTint = Color::hex(0x237a84);
    Layer& kelp = addLayer(reefs, "Kelp", {.parallax = {0.45f, 1}, .period = {kKelpPeriod, 0}});
    for (int i = 0; i < kKelpCount; ++i) {
        const Vec2 luck = layout::scattered(i);
        const Vec2 at{kStart.x + kKelpPeriod * i / kKelpCount + luck.x, kHorizon + 0.2f};
        addPlant(kelp, "scenery/seaweed", at, blend(1.2f, 1.8f, luck.y) * (i % 2 ? 1 : -1), kKelpOrder)
            .setSkin(kKelpTint);
    }

    constexpr float kReefPeriod = 18;
    Layer& near = addLayer(reefs, "NearReef", {.parallax = {0.6f, 1}, .period = {kReefPeriod, 0}});
    near.addSprite("dive/reef-a", {kStart.x - 1.5f, kHorizon + 0.05f}, kNearReefOrder);
    near.addSprite("dive/reef-b", {kStart.x + 5, kHorizon + 0.05f}, kNearReefOrder);
    near.addSprite("dive/reef-a", {kStart.x + 11.5f, kHorizon + 0.05f}, kNearReefOrder).setScale({-0.9f, 0.9f});
}

/// The sand lies under water: blue over its far edge, and dappled by the light from the surface.
void addSandLight(Object& reefs) {
    const Rect view = mainCamera().view();
    constexpr float kHazeDepth = 2.2f;
    Layer& haze = addLayer(reefs, "SandHaze", {.parallax = {0, 1}});
    Sprite& blue = haze.addSprite("dive/sand-haze", {view.centre().x, kHorizon + 0.3f}, kSandLightOrder);
    blue.setSize({view.size().x + 1, kHazeDepth});

    constexpr float kDapplesWidth = 6;
    constexpr int kDapplesCount = 3;
    Layer& dapples = addLayer(reefs, "Dapples", {.period = {kDapplesWidth * kDapplesCount, 0}, .drift = {0.15f, 0}});
    for (int i = 0; i < kDapplesCount; ++i) {
        const float depth = i % 2 ? 1.6f : 0.9f;
        dapples.addSprite("dive/sand-dapples", {kStart.x + kDapplesWidth * (i - 0.5f), kHorizon - depth},
                          kSandLightOrder + 1);
    }
}

/// Creatures far off in the haze, which drift by for ever and never come near. They keep under the waterline as the
/// camera goes.
void addFarLife(Object& root) {
    constexpr float kFarPeriod = 24;
    Layer& far = addLayer(root, "FarSea", {.parallax = {0.15f, 0.3f}, .period = {kFarPeriod, 0}, .drift = {-0.12f, 0}});
    sway(far.addSprite("dive/whale", {kStart.x + 7, 2.2f}, kFarLifeOrder).setOpacity(0.55f), 2, 9);
    far.addSprite("dive/school", {kStart.x + 15, 1.5f}, kFarLifeOrder).setOpacity(0.5f).setScale(0.8f);
    far.addSprite("dive/school", {kStart.x + 21, 2.8f}, kFarLifeOrder).setOpacity(0.45f).setScale(0.6f);
    far.addSprite("dive/school", {kStart.x + 2, -0.5f}, kFarLifeOrder).setOpacity(0.4f).setScale(0.55f);
    sway(far.addSprite("dive/jelly", {kStart.x + 3, 2.5f}, kFarLifeOrder).setOpacity(0.75f).setScale(0.85f), 5, 5);
    sway(far.addSprite("dive/jelly", {kStart.x + 4.6f, 0.6f}, kFarLifeOrder).setOpacity(0.65f).setScale(0.6f), 5, 6);
    sway(far.addSprite("dive/turtle", {kStart.x + 12, 2.5f}, kFarLifeOrder).setOpacity(0.7f).setScale(0.7f), 3, 7);
}

void addRays(Object& root) {
    const float top = mainCamera().view().max.y;
    Layer& light = addLayer(root, "Rays", {.parallax = {1, 0}});
    for (int i = 0; i < 2; ++i) {
        Object& ray = light.addChild("Ray", {kStart.x + 3 * i, top + 0.4f}).setLocalAngle(-12);
        ray.add<DinoDiveRays>().sp = ray.addSprite("scenery/light-shaft", {0, 0}, kRayOrder);
    }
}

/// A chest on the sand, which opens when the dinosaur reaches it.
Object& addGameEnd(Object& root) {
    Object& end = root.addChild("GameEnd", {kEndX, kEndY});
    addTall(end);
    Object& chest = end.addChild("Chest", {kChestAhead, kShadowY + 0.15f - kEndY});
    chest.add<SortGroup>(kEndOrder);
    // The clips scale the glow from its rest size, so it rests whole and the closed chest holds it at nothing.
    chest.addSprite("dive/chest-glow").setName("Glow");
    chest.addSprite("dive/chest");
    chest.addSprite("dive/chest-lid", px(-130, -118)).setName("Lid");
    Ref<Object> sparkle = addDormantEffect(chest, Effect::StarBurst, {.at = {0, 0.9f}, .scale = 0.9f});
    Ref<Object> bubbles = addEffect(chest, Effect::Bubbles, {.at = {0, 0.6f}, .scale = 0.8f, .loop = true});
    end.add<Animator>()
        .addClip(Clip("Closed", 2)
                     .loop()
                     .rotate("Lid", {{0, 0}, {1.8f, 0}, {1.9f, 6}, {2, 0}})
                     .scale("Glow", {{0, 0}, {2, 0}}))
        .addClip(Clip("ShowEnd", 0.6f)
                     .rotate("Lid", {{0, 0}, {0.4f, 65, Ease::OutBack}})
                     .scale("Glow", {{0, 0}, {0.5f, 1.2f, Ease::OutBack}})
                     .event(0.1f, [sparkle] { replayEffect(sparkle); }));
    return end;
}

/// A squarer screen is short for its width: the banner gives up its room, so that the surface shows under the hearts.
bool hidesBanner() {
    return screen::isSquarer();
}

void buildScene(Object& root) {
    Camera& camera = mainCamera();
    camera.size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    auto& follow = camera.add<DinoDiveCamera>();
    camera.setPosition({kStart.x + DinoDiveCamera::kLead + DinoDiveCamera::leadOffset(), DinoDiveCamera::kLowestY});
    follow.liftWithSeabed(addPlace(root, Place::Seabed, {.horizon = kHorizon, .frontOrder = kFrontPlantOrder}));
    addWater(root);
    addSurface(root);
    addFarLife(root);
    Object& reefs = root.addChild("Reefs");
    addReefs(reefs);
    addSandLight(reefs);
    follow.liftWithSeabed(reefs);
    addPlankton(root);
    addRays(root);

    auto& game = addGame<DinoDiveGame>(root, {.winPanel = WinPanel::Timed,
                                              .failPanel = true,
                                              .progressBar = true,
                                              .lives = 2,
                                              .endPanelStopsTime = false,
                                              .hidesBanner = hidesBanner});
    game.Player = addPlayer(root);
    game.Hand = addHintHand(game.Hud, kHintAt);
    game.Hand->setActive(false);
    follow.Player = game.Player->object();

    auto& stage = root.addChild("Stage").add<DinoDiveStage>();
    stage.Player = game.Player->object();
    stage.EnemyPrefabs = {fishOf("puffer", 0.45f, px(70, 0)), fishOf("stripy", 0.4f, px(96, 0))};
    stage.CrabPrefab = {"Crab", buildCrab};
    stage.ShieldPrefab = {"ShieldIcon", buildShieldIcon};
    stage.FGPrefabs = seabedPieces();
    stage.StageFrontLayeer = root.addChild("StageFront");
    follow.liftWithSeabed(*stage.StageFrontLayeer);
    stage.GameEnd = addGameEnd(root);
    addTall(root.addChild("BeforeGameEnd", {kBeforeEndX, 0}));
    game.Stage = stage;
}

}  // namespace

void registerGame() {
    scenes::add("Dive", buildScene);
}

}  // namespace playnest::dive
