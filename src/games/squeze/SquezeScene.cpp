/*
 * Builds the game's one scene and registers it together with its level select. The game object
 * comes first, because the top bar's buttons and the camera's fit both read from it; the scenery,
 * the level templates and the ball follow. The ball is put together from separate physics bodies
 * and springs, with pictures laid over them. Its middle body is then handed to the camera that
 * follows it.
 */
#include <glm/gtc/constants.hpp>

#include "games/squeze/SquezeGame.h"
#include "kit/play/LevelText.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "kit/ui/Widgets.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::squeze {
namespace {

// The ball's pictures take orders 20 to 25: skin, face one above, bubble five above. The front
// scenery at 700 and the hand at 900 leave that range free.
constexpr int kBallOrder = 20;
constexpr int kHandOrder = 900;
constexpr int kFrontOrder = 700;

/// Room kept between the stage and the top bar.
constexpr float kRoomUnderBar = 0.15f;
constexpr Vec2 kBackButtonPlace{-430, 0};
constexpr Vec2 kLevelLabelPlace{-330, 0};

/// @name The soft ball
constexpr int kBones = 14;
constexpr float kBoneRadius = 0.13f;
constexpr float kRingRadius = SquezePlayer::kRadius - kBoneRadius;
constexpr float kCoreRadius = 0.24f;
/// Every body weighs the same, so that a push moves the ball as one.
constexpr float kPartMass = 0.45f;
/// A little drag keeps a bubble's float gentle and a fall soft.
constexpr float kPartDamping = 0.35f;
constexpr float kPartFriction = 0.6f;
constexpr float kPartBounce = 0.25f;
/// The springs to the middle hold the ball round; those round the ring keep its bones apart. Both give a little.
constexpr float kSpokeFrequency = 7;
// A damping ratio below 1 lets a squashed ball wobble before it settles; at 1 it would come back
// without overshooting.
constexpr float kSpokeDamping = 0.3f;
constexpr float kRimFrequency = 9;
constexpr float kRimDamping = 0.4f;

Body& addPart(Object& ball, std::string name, Vec2 at, float radius) {
    Object& part = ball.addChild(std::move(name), at).setTag(std::string(kPlayerTag));
    auto& body = part.add<Body>();
    body.mass = kPartMass;
    body.linearDamping = kPartDamping;
    auto& collider = part.add<CircleCollider>(radius);
    collider.friction = kPartFriction;
    collider.bounciness = kPartBounce;
    return body;
}

// Makes all the bodies first and the springs in a second loop, since each bone is tied to the next
// one, which must exist by then. The springs' rest lengths equal the distances as built, so the
// ball starts without strain.
SquezePlayer& addBall(Object& root) {
    Object& ball = root.addChild("Ball");
    auto& player = ball.add<SquezePlayer>();
    player.boneRadius = kBoneRadius;
    player.MainWeight = addPart(ball, "MainWeight", {0, 0}, kCoreRadius);
    for (int k = 0; k < kBones; ++k) {
        // Bones stand 360 / 14, about 25.7 degrees, apart, with Bone0 at the right.
        const float turn = glm::two_pi<float>() * static_cast<float>(k) / kBones;
        player.AllBones.push_back(
            addPart(ball, fmt::format("Bone{}", k), kRingRadius * Vec2(std::cos(turn), std::sin(turn)), kBoneRadius));
    }
    // The straight distance between neighbouring bones: 2 * 0.42 * sin(180 / 14 degrees) is about
    // 0.187. That is less than a bone's width of 0.26, so neighbours overlap and the ring has no
    // gaps.
    const float rim = 2 * kRingRadius * std::sin(glm::pi<float>() / kBones);
    for (int k = 0; k < kBones; ++k) {
        Object& bone = player.AllBones[k]->object();
        auto& spoke = bone.add<SpringJoint>(player.MainWeight, kRingRadius);
        spoke.frequency = kSpokeFrequency;
        spoke.dampingRatio = kSpokeDamping;
        // The remainder ties the last bone, 13, back to bone 0 and closes the ring.
        auto& edge = bone.add<SpringJoint>(player.AllBones[(k + 1) % kBones], rim);
        edge.frequency = kRimFrequency;
        edge.dampingRatio = kRimDamping;
    }
    player.skin = ball.add<Fan>("squeze/ball", kBallOrder);
    player.face = ball.addChild("Face").add<Fan>("squeze/face", kBallOrder + 1);
    player.BubbleGraphics = ball.addChild("Bubble");
    player.BubbleGraphics->addSprite("squeze/ball-bubble", {0, 0}, kBallOrder + 5);
    return player;
}

/// The stage fills the view's width, and its height fits below the top bar; the camera looks from its top down.
void fitCamera(const SquezeGame& game) {
    Camera& camera = mainCamera();
    const float clearShare = 1 - game.topBarReach() / screen::height();
    const float height = kStageTop - kViewBottom + kRoomUnderBar;
    // The size is half the view's height, and the larger need wins. With a screen twice as high as
    // wide and a bar over a tenth of it, the width asks for 3.2 * 2 = 6.4 and the height for 9.2 /
    // 1.8, about 5.1, so 6.4 is taken.
    camera.size = std::max(kStageHalfWidth * screen::height() / screen::kWidth, height / (2 * clearShare));
    // How far above the camera's middle the bar's lower edge lies: 6.4 * (2 * 0.9 - 1) = 5.12 in
    // that example. The camera then sits at 3.85 - 5.12 = -1.27, which brings that edge to 0.15
    // above the stage's top.
    const float clearTop = camera.size * (2 * clearShare - 1);
    camera.setPosition({0, kStageTop + kRoomUnderBar - clearTop});
}

/// A party in a meadow: balloons that got away drift up far off, behind the clouds.
void addPlayground(Object& root) {
    addPlace(root, Place::Meadow, {.horizon = kStageBottom + 2.2f, .sky = Sky::Day, .frontOrder = kFrontOrder});
    Layer& far = addLayer(root, "FarBalloons", {.parallax = {1, 0.3f}, .period = {0, 16}, .drift = {0, 0.25f}});
    constexpr std::array kSkins{palette::berry, palette::sun, palette::violet, palette::sky, palette::orange};
    for (int i = 0; i < 7; ++i) {
        const Vec2 spot = layout::scattered(i);
        // The spread of 16 in height equals the layer's period. Seven balloons share five skins,
        // so the last two repeat berry and sun.
        far.addSprite("squeze/far-balloon", {(spot.x - 0.5f) * 7, (spot.y - 0.5f) * 16}, kFarOrder + 5)
            .setSkin(kSkins[i % kSkins.size()])
            .setScale(0.4f + 0.2f * spot.y)
            .setOpacity(0.75f);
    }
    addClouds(root, 0, kStageTop + 2, 4);
}

std::vector<Template> levels() {
    return levelTemplates("squeze/levels", SquezeGame::kLevelCount,
                          [](Object& stage, std::string_view text) { buildStage(stage, text); });
}

void addTopButtons(SquezeGame& game) {
    Button& back = addIconButton(game.TopBar, "BackButton", Icon::Back, {.at = kBackButtonPlace});
    back.onClick.subscribe(&game, &SquezeGame::BackHome);
    game.ButtonBack = back.object();
    game.LevelLabel->object().setLocalPosition(kLevelLabelPlace);
}

void buildScene(Object& root) {
    auto& game = addGame<SquezeGame>(root, {.home = SquezeGame::kHome,
                                            .levelCount = SquezeGame::kLevelCount,
                                            .failPanel = true,
                                            .levelLabel = "Level ",
                                            .leftOut = {Note::Visit},
                                            .endWordsIgnoreFailure = true,
                                            .endPanelStopsTime = false});
    addTopButtons(game);
    fitCamera(game);
    addPlayground(root);
    game.AllLevels = levels();
    game.Player = addBall(root);
    game.camera = mainCamera().add<SquezeCamera>();
    // This must be set before canTrack is turned on, because the follower checks its Player but
    // not its cam.
    game.camera->cam = mainCamera();
    // The middle body's object is followed, not the "Ball" root, which is given no body of its own
    // here.
    game.camera->Player = game.Player->MainWeight->object();
    game.hand = addHintHand(root, {0, 0}, 0.8f, kHandOrder).object();
    game.hand->setActive(false);
}

}  // namespace

// The name registered here and TargetScene must stay the same, or the level select would ask for
// another scene.
void registerGame() {
    scenes::add("Squeze", buildScene);
    addLevelSelect({.scene = SquezeGame::kHome,
                    .TargetScene = "Squeze",
                    .LevelsCount = SquezeGame::kLevelCount,
                    .HasStars = true,
                    .card = "cards/card-SqueezeThru"});
}

}  // namespace playnest::squeze
