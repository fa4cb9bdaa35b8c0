#include "games/trampoline/TrampolineGame.h"
#include "kit/play/LevelText.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"

namespace playnest::trampoline {
namespace {

/// Half the view's height on a phone. There the width limits how large the play can be drawn, and the view is as tall
/// as a bounce needs, or taller.
constexpr float kCameraSize = 7;
/// On a squarer screen the height is the limit: the camera comes in until the view is this wide, and the bounce is
/// lowered to fit under the top bar. The play is then drawn nearly as large as on a phone, with room for five rows
/// of balloons.
constexpr float kWidestView = 9;
/// The ground is laid out up from the foot of the view, which stays here whatever the camera's size.
constexpr float kViewFoot = -7;
constexpr float kHorizon = -3.4f;

constexpr int kTentOrder = -1050;
constexpr int kBuntingOrder = -990;
constexpr int kPlantOrder = -900;
constexpr int kSideDrumOrder = -10;
constexpr int kBalloonOrder = 0;
constexpr int kDrumOrder = 20;
constexpr int kDinoOrder = 30;
constexpr int kHandOrder = 900;

/// The top of the main drum's skin.
constexpr float kDrumY = -4.6f;
/// The top of the part of the skin in which a catch counts, over kDrumY.
constexpr float kSkinTop = 0.2f;
/// The dino's middle when it lies on the grass in front of the drum.
constexpr float kFloorY = -5.9f;

/// The dino's own weight, on a screen with room for it: with the bounce of 11.1, it rises about eight units and is
/// back in 2.3 seconds. Where there is less room it is lighter, and rises less in the same time.
constexpr float kGravityScale = 1.25f;
constexpr float kDinoRadius = 0.55f;
constexpr float kDinoScale = 0.5f;
constexpr float kDinoBounciness = 0.8f;
/// How far the dino's picture reaches above its middle, in any pose, and with the give of a knock on the ceiling.
constexpr float kDinoArtAbove = 1.05f;
/// Between the dino's picture at the top of a straight bounce and the top bar.
constexpr float kHeadroom = 0.15f;
/// The dino starts this far below the top of a bounce.
constexpr float kStartBelowTop = 0.5f;
/// The side drums stand this share of the way up a bounce, where the dino passes them on its way across.
constexpr float kSideDrumShare = 0.4f;

constexpr float kBalloonScale = 0.8f;
constexpr Vec2 kBalloonSize{0.8f, 0.95f};
/// The picture alone is drawn larger, so that a balloon is as wide as what pops it.
constexpr float kBalloonArtScale = 1.2f;
/// The balloons keep off the walls by this much, and below the highest bounce by as much again.
constexpr float kBalloonMargin = 0.7f;
constexpr float kLowestBalloonAboveDrum = 2.2f;

constexpr float kWallThickness = 0.2f;
constexpr float kTall = 40;

constexpr std::array kBalloonSprites{"trampoline/balloon-berry", "trampoline/balloon-sky",
                                     "trampoline/balloon-sun",   "trampoline/balloon-violet",
                                     "trampoline/balloon-mint",  "trampoline/balloon-orange"};

/// The skin of the main drum, a little wider than its middle part, in which a catch counts.
const std::vector<Vec2> kDrumSkin{{-1.0f, 0.05f}, {-0.6f, 0.2f}, {0.6f, 0.2f},
                                  {1.0f, 0.05f},  {0.8f, -0.2f}, {-0.8f, -0.2f}};
constexpr Vec2 kShadowPlace{0, -0.92f};
constexpr Vec2 kShadowScale{2.6f, 1.4f};
constexpr Vec2 kGripSize{3.4f, 2.4f};
constexpr Vec2 kGripPlace{0, -0.6f};
/// Where the side drum's skin stands out from its back, towards the middle.
constexpr Vec2 kSideSkinSize{0.5f, 1.9f};
constexpr float kSideSkinReach = 0.89f;

/// The heights of the play on this screen: a straight bounce tops out just under the top bar.
struct Field {
    float gravityScale = kGravityScale;
    /// The dino's middle at the top of a straight bounce.
    float highest = 0;
    /// The underside of the ceiling, which keeps a dino knocked up by a side drum clear of the top bar.
    float ceiling = 0;
    float sideDrumY = 0;
    Vec2 start{0};
};

/// The gravity scale that a bounce of `maxYSpeed` needs to rise so high: the launch speed is the bounce times the
/// scale, so the rise grows with the scale while the time in the air stays the same.
float gravityScaleToRise(float rise, float maxYSpeed) {
    return rise * 2 * -physics::kGravity.y / (maxYSpeed * maxYSpeed);
}

float riseWith(float gravityScale, float maxYSpeed) {
    return maxYSpeed * maxYSpeed * gravityScale / (2 * -physics::kGravity.y);
}

Field layOutField(float topBarReach, bool squarer) {
    const float maxYSpeed = squarer ? TrampolinePlayer::kSquarerMaxYSpeed : TrampolinePlayer::kMaxYSpeed;
    const float barEdge = layout::clearView(topBarReach).max.y;
    const float launch = kDrumY + kSkinTop + kDinoRadius;
    Field field;
    field.gravityScale =
        std::min(kGravityScale, gravityScaleToRise(barEdge - kDinoArtAbove - kHeadroom - launch, maxYSpeed));
    const float rise = riseWith(field.gravityScale, maxYSpeed);
    field.highest = launch + rise;
    field.ceiling = barEdge - (kDinoArtAbove - kDinoRadius);
    field.sideDrumY = launch + kSideDrumShare * rise;
    field.start = {0, field.highest - kStartBelowTop};
    return field;
}

/// A group's layout fills the air that the dino reaches: its first line at the top of a bounce, its columns from wall
/// to wall.
void buildBalloonGroup(Object& root, const TextGrid& grid, float highest) {
    root.add<TrampolineBalloonGroup>();
    const float reach = mainCamera().halfExtent().x - kBalloonMargin;
    const float low = kDrumY + kLowestBalloonAboveDrum;
    const float high = highest - kBalloonMargin;
    const auto share = [](int index, int count) { return count > 1 ? static_cast<float>(index) / (count - 1) : 0.5f; };
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            if (grid.at(column, row) != 'o') continue;
            const Vec2 at{-reach + 2 * reach * share(column, grid.columns()),
                          low + (high - low) * share(row, grid.rows())};
            Object& object = root.addChild("Balloon", at);
            object.setTag(std::string(kBalloonTag)).setScale(kBalloonScale);
            auto& balloon = object.add<TrampolineBaloon>();
            balloon.balloonSprites.assign(kBalloonSprites.begin(), kBalloonSprites.end());
            balloon.picture = object.addSprite(kBalloonSprites[0], {0, 0}, kBalloonOrder);
            balloon.picture->setScale(kBalloonArtScale);
            balloon.collider = object.add<CapsuleCollider>(kBalloonSize).asTrigger();
            balloon.audioSource = object.add<AudioSource>();
        }
    }
}

std::vector<Template> balloonGroups(std::string_view shape, float highest) {
    std::vector<Template> groups;
    for (int i = 1; i <= TrampolineGame::kGroups; ++i) {
        const std::string path = fmt::format("trampoline/groups/{}-{}.txt", shape, i);
        TextGrid grid(levelLines(readLevel(path)), '.');
        groups.push_back({fmt::format("BalloonGroup-{}-{}", shape, i),
                          [grid, highest](Object& root) { buildBalloonGroup(root, grid, highest); }});
    }
    return groups;
}

Clip skinBounce(std::string name, std::vector<std::string> skins, Vec2 squashed) {
    Clip clip(std::move(name), 0.35f);
    for (const std::string& skin : skins) {
        clip.squash(skin, {{0, {1, 1}}, {0.06f, squashed}, {0.2f, {2 - squashed.x, 2 - squashed.y}}, {0.35f, {1, 1}}});
    }
    return clip.then("Rest");
}

TrampolineMainDrum& addMainDrum(Object& root) {
    Object& object = root.addChild("Drum", {0, kDrumY});
    object.add<SortGroup>(kDrumOrder);
    auto& drum = object.add<TrampolineMainDrum>();
    object.addSprite("scenery/shadow", kShadowPlace, -1).object().setScale(kShadowScale);
    object.addSprite("trampoline/drum-shell").setName("Shell");
    object.addSprite("trampoline/drum-skin", {0, 0}, 1).setName("Skin");
    drum.pc = object.add<PolygonCollider>(kDrumSkin).asTrigger();
    drum.animator = object.add<Animator>()
                        .addClip(Clip("Rest", 1))
                        .addClip(skinBounce("onMainDrumBounce", {"Skin"}, {1.08f, 0.45f})
                                     .squash("Shell", {{0, {1, 1}}, {0.06f, {1.03f, 0.94f}}, {0.35f, {1, 1}}}));
    drum.effect = addDormantEffect(root, Effect::DustPuff, {.at = {0, kDrumY}, .scale = 0.6f});

    Object& grip = object.addChild("DrumGrip", kGripPlace);
    grip.add<BoxCollider>(kGripSize).asPressable();
    grip.add<TrampolineDrumGrip>().drum = drum;
    return drum;
}

TrampolineSideDrum& addSideDrum(Object& parent, bool left, float y) {
    Object& object = parent.addChild(left ? "SideDrumLeft" : "SideDrum", {0, y});
    auto& drum = object.add<TrampolineSideDrum>();
    drum.isLeft = left;
    const float inward = left ? kSideSkinReach : -kSideSkinReach;
    Sprite& shell = object.addSprite("trampoline/side-shell", {0, 0}, kSideDrumOrder);
    shell.flipX = left;
    Sprite& skin = object.addSprite("trampoline/side-skin", {inward, 0}, kSideDrumOrder + 1);
    skin.flipX = left;
    skin.setName(left ? "LeftSkin" : "RightSkin");
    drum.pc = object.add<BoxCollider>(kSideSkinSize).at({inward, 0}).asTrigger();
    return drum;
}

Ref<Animator> addSideDrums(Object& root, TrampolineGame& game, float y) {
    Object& drums = root.addChild("SideDrums");
    game.secondDrum = addSideDrum(drums, false, y);
    game.secondDrumLeft = addSideDrum(drums, true, y);
    return drums.add<Animator>()
        .addClip(Clip("Rest", 1))
        .addClip(skinBounce("onSecondDrumBounce", {"LeftSkin", "RightSkin"}, {0.5f, 1.06f}));
}

Dino& addBouncer(Object& player, Species species, Color skin) {
    return addDino(player, {.species = species,
                            .view = View::Front,
                            .skin = skin,
                            .at = {0, -kDinoRadius - 0.05f},
                            .scale = kDinoScale,
                            .order = kDinoOrder,
                            .shadow = false,
                            .name = species == Species::Rex ? "GreenDino" : "OrangeDino"});
}

TrampolinePlayer& addPlayer(Object& root, TrampolineGame& game, const Field& field) {
    Object& object = root.addChild("Dino", field.start);
    auto& player = object.add<TrampolinePlayer>();
    player.rb = object.add<Body>(BodyType::Dynamic);
    player.rb->gravityScale = field.gravityScale;
    player.rb->fixedRotation = true;
    auto& collider = object.add<CircleCollider>(kDinoRadius);
    collider.bounciness = kDinoBounciness;
    collider.friction = 0;
    player.collider = collider;
    player.greenDino = addBouncer(object, Species::Rex, palette::mint);
    player.orangeDino = addBouncer(object, Species::Crested, palette::orange);
    player.effect = addDormantEffect(object, Effect::DustPuff, {.at = {0, -kDinoRadius}, .scale = 0.7f});
    player.starsEffect = addDormantEffect(object, Effect::StunStars, {.at = {0, 0.6f}, .scale = 0.6f, .loop = true});
    player.audioSource = object.add<AudioSource>();
    player.mainDrumObj = game.mainDrum;
    player.mainDrum = game.mainDrum->animator;
    return player;
}

void addField(Object& root, TrampolineGame& game, const Field& field) {
    game.leftWall = root.addChild("LeftWall", {-5, 0});
    game.rightWall = root.addChild("RightWall", {5, 0});
    for (const Ref<Object>& wall : {game.leftWall, game.rightWall}) {
        wall->add<BoxCollider>(Vec2{kWallThickness, kTall}).friction = 0;
    }
    // A side drum sends the dino up from part way, with a whole bounce: the ceiling keeps it below the top bar.
    root.addChild("Ceiling", {0, field.ceiling + kWallThickness / 2})
        .add<BoxCollider>(Vec2{kTall, kWallThickness})
        .friction = 0;
    root.addChild("bottomWall", {0, kFloorY - kDinoRadius - 0.5f}).add<BoxCollider>(Vec2{kTall, 1}).asTrigger();
}

void addFair(Object& root) {
    addPlace(root, Place::Meadow, {.horizon = kHorizon, .sky = Sky::Day, .frontOrder = kPlantOrder, .props = false});
    const float top = mainCamera().view().max.y;
    addClouds(root, top - 6, top - 1.5f, 4);
    const float edge = mainCamera().halfExtent().x;
    root.addSprite("trampoline/tent", {-edge + 0.9f, kHorizon + 0.1f}, kTentOrder).object().setScale(0.9f);
    root.addSprite("trampoline/tent", {edge - 0.7f, kHorizon + 0.05f}, kTentOrder).object().setScale({-0.7f, 0.7f});
    addBand(root, "trampoline/bunting", kHorizon + 1.6f, {.order = kBuntingOrder});
}

void addHelp(Object& root, TrampolineGame& game) {
    HintHand& hand = addHintHand(root, {0, kDrumY - 0.4f}, 0.8f, kHandOrder);
    hand.rub({-1.6f, kDrumY - 0.4f}, {1.6f, kDrumY - 0.4f});
    hand.setActive(false);
    game.hand = hand.object();
}

/// The ground stays where it is on every screen; a squarer one sees less of the sky above it.
void placeCamera() {
    Camera& camera = mainCamera();
    camera.size = std::min(kCameraSize, kWidestView * screen::shape() / 2);
    camera.setPosition({0, kViewFoot + camera.size});
}

void buildScene(Object& root) {
    placeCamera();
    addFair(root);

    auto& game = addGame<TrampolineGame>(
        root, {.failPanel = true, .progressBar = true, .countDown = true, .lives = TrampolineGame::kLives});
    const Field field = layOutField(game.topBarReach(), screen::isSquarer());
    game.balloonGroupsNormal = balloonGroups("tall", field.highest);
    game.balloonGroupsWide = balloonGroups("wide", field.highest);
    addField(root, game, field);
    game.mainDrum = addMainDrum(root);
    Ref<Animator> sideDrums = addSideDrums(root, game, field.sideDrumY);
    game.player = addPlayer(root, game, field);
    game.player->sideDrum = sideDrums;
    addHelp(root, game);
}

}  // namespace

void registerGame() {
    scenes::add("Trampoline", buildScene);
}

}  // namespace playnest::trampoline
