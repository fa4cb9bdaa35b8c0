#include "games/block_jump/BlockJumpGame.h"
#include "games/block_jump/BlockJumpLevel.h"
#include "kit/effects/Effects.h"
#include "kit/play/LevelText.h"
#include "kit/play/Patience.h"
#include "kit/scenery/Layout.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::block_jump {
namespace {

constexpr int kLevelCount = 12;
constexpr float kHalfViewWidth = 2.6f;
/// The friend is the tallest thing that stands on a floor.
constexpr float kTallestPiece = 2.6f * kBlockSize;
/// A bat three blocks up reaches this high above its floor, wings and all. Only a stage of two floors has one, over
/// the upper: on a taller stage the top bar could not clear it from below as well as hide the floor over it.
constexpr float kHighestFlight = 2.4f;
/// Below the dinosaur's floor the view shows at least its blocks and a sliver under them.
constexpr float kSeenBelow = 0.9f;
/// On the top storey the camera looks this far above the dinosaur, which then stands low on the screen, but not at its
/// foot.
constexpr float kTopStoreyLift = 2;
/// Blocks' outlines and turf reach this far past their cells.
constexpr float kBlockOverhang = 0.1f * kBlockSize;
constexpr int kFrontOrder = 100;

/// With these a jump lasts 0.9 s, is two and a half blocks high and four long.
constexpr float kMass = 0.55f;
constexpr float kGravityScale = 1.5f;
constexpr Vec2 kPlayerSize{0.62f, 0.7f};
constexpr float kDinoScale = 0.5f;

/// The canyon's far, middle and near bands.
struct Dressing {
    const char* far;
    const char* middle;
    const char* near;
};
constexpr Dressing kDayDressing{"block_jump/mesas", "block_jump/ruins", "block_jump/shrubs"};
/// Silhouettes, darker the nearer they are, that rise high enough to fill a tall screen's sky.
constexpr Dressing kNightDressing{"block_jump/night-spires", "block_jump/night-town", "block_jump/night-grove"};

/// The canyon is crossed from morning to night, three levels to each light.
struct Daytime {
    Sky sky;
    /// Tints all but the night's own bands, which are drawn in its colours.
    Color light;
    const char* orb;
    const Dressing& dressing;
};
constexpr std::array<Daytime, 4> kDaytimes{{{Sky::Day, kWhite, "scenery/sun", kDayDressing},
                                            {Sky::Dawn, Color::hex(0xfff0f4), "scenery/sun", kDayDressing},
                                            {Sky::Sunset, Color::hex(0xf5cbd0), "scenery/sun", kDayDressing},
                                            {Sky::Night, Color::hex(0x7e7cc0), "scenery/moon", kNightDressing}}};

/// Shows a tapping hand while the dinosaur is kept waiting, by a pause block or by a step; and as a hazard comes near
/// a child who has not tapped for a while.
class WaitingHint : public Component {
public:
    Ref<BlockJumpPlayer> player;
    Ref<Object> hand;

    void update() override {
        const bool waiting = !player->isFinished && glm::distance(player->position(), place_) < kLeastMove;
        if (!waiting) place_ = player->position();
        const bool idle = idleness_.runsOut(!player->isJumping && !player->isFinished);
        const bool due = patience_.runsOut(waiting) || (idle && hazardSeen());
        hand->setPosition(player->position() + kHandOffset * player->scale()).setActive(due);
    }

private:
    static constexpr float kLeastMove = 0.05f;
    static constexpr float kPatienceSeconds = 1;
    static constexpr float kIdleSeconds = 2;
    static constexpr Vec2 kHandOffset{1.9f, 1.8f};
    /// Ahead of the dinosaur and about as high: from just in front to what a jump clears.
    static constexpr Range kAhead{0.3f, 2.4f};
    static constexpr float kSameFloor = 0.9f;
    /// Looking for a flying ball searches the whole level, so it is done only so often: the hand comes as soon.
    static constexpr float kLookSeconds = 0.1f;

    bool isAhead(const Object& hazard) const {
        if (!hazard.active()) return false;
        const Vec2 offset = hazard.position() - player->position();
        const float ahead = offset.x * std::copysign(1.0f, player->scale().x);
        return ahead > kAhead.low && ahead < kAhead.high && std::abs(offset.y) < kSameFloor;
    }

    /// The pictures of the hazards that the level was built with, which stay; the balls that cannons fire come and go.
    void gatherStillHazards() {
        const auto gather = [this](const auto& pieces) {
            for (const auto* piece : pieces) stillHazards_.push_back(piece->Graphics);
        };
        gather(findAll<BlockJumpPlant>());
        gather(findAll<BlockJumpSpikes>());
        gather(findAll<BlockJumpBat>());
        gather(findAll<BlockJumpGhost>());
        gathered_ = true;
    }

    bool hazardAhead() {
        if (!gathered_) gatherStillHazards();
        return std::ranges::any_of(stillHazards_,
                                   [this](const auto& picture) { return picture && isAhead(*picture); }) ||
               std::ranges::any_of(findAll<BlockJumpCanonBall>(),
                                   [this](const auto* ball) { return isAhead(ball->object()); });
    }

    /// Whether a hazard was ahead when last looked for.
    bool hazardSeen() {
        sinceLook_ += deltaTime();
        if (sinceLook_ >= kLookSeconds) {
            sinceLook_ = 0;
            hazardSeen_ = hazardAhead();
        }
        return hazardSeen_;
    }

    Vec2 place_{0};
    Patience patience_{kPatienceSeconds};
    Patience idleness_{kIdleSeconds};
    float sinceLook_ = kLookSeconds;
    bool hazardSeen_ = false;
    std::vector<Ref<Object>> stillHazards_;
    bool gathered_ = false;
};

/// A band that is far away upwards as well as sideways.
void addDistance(Object& land, std::string_view sprite, float y, float parallax, int order, std::string fill = {}) {
    addBand(addLayer(land, "Distance", {.parallax = {1, parallax}}), sprite, y,
            {.order = order, .parallax = parallax, .fill = std::move(fill)});
}

/// The sun or moon hangs just below the top bar, above the floors wherever the screen is tall.
void addHeavens(Object& root, const Daytime& daytime, float barPixels) {
    constexpr float kOrbDrop = 1.3f;
    const Rect clear = layout::clearView(barPixels);
    addSky(root, daytime.sky);
    if (daytime.sky == Sky::Night) addPattern(root, "scenery/stars", kSkyOrder + 1, 0.03f);
    const Vec2 orb{clear.at({0.26f, 0}).x, clear.max.y - kOrbDrop};
    addLayer(root, "Orb", {.parallax = Vec2(0)}).addSprite(daytime.orb, orb, kSkyOrder + 2);
}

void addCanyon(Object& root, const Daytime& daytime, float barPixels) {
    const Rect view = mainCamera().view();
    addHeavens(root, daytime, barPixels);
    Object& land = root.addChild("Canyon");
    addClouds(land, view.at({0, 0.6f}).y, view.at({0, 0.9f}).y, 4);
    Layer& balloons = addLayer(land, "Balloons", {.parallax = Vec2(0.12f), .period = {9, 0}, .drift = {-0.06f, 0}});
    addPlant(balloons, "block_jump/balloon", view.at({0.8f, 0.72f}), 1, kFarOrder + 1);
    const Dressing& dressing = daytime.dressing;
    addDistance(land, dressing.far, 0.6f, 0.15f, kFarOrder);
    addDistance(land, dressing.middle, -0.1f, 0.4f, kGroundOrder);
    addDistance(land, dressing.near, -0.1f, 0.75f, kMiddleOrder);
    addBand(land, "block_jump/foundations", 0, {.order = kNearestSceneryOrder});
    addBand(land, "block_jump/agaves", kStageBottom, {.order = kFrontOrder, .parallax = 1.35f});
    for (Sprite* sprite : land.getAll<Sprite>()) {
        if (!sprite->spriteName().starts_with("block_jump/night")) sprite->setColor(daytime.light);
    }
}

void buildJumpPuff(Object& puff) {
    addEffect(puff, Effect::DustPuff, {.scale = 0.6f});
    puff.destroy(1.5f);
}

Particles& addSpeedTrail(Object& player) {
    return player.addChild("SpeedFX").add<Particles>(ParticleStyle{.sprites = {"fx/gold-star"},
                                                                   .rate = 22,
                                                                   .loop = true,
                                                                   .area = kPlayerSize,
                                                                   .speed = 0.3f,
                                                                   .life = 0.5f,
                                                                   .scale = {0.35f, 0.6f},
                                                                   .endScale = 0.2f,
                                                                   .spin = {-200, 200},
                                                                   .autoPlay = false},
                                                     kPlayerOrder - 1);
}

BlockJumpPlayer& addPlayer(Object& root) {
    Object& object = root.addChild("Player", {1, 1});
    auto& player = object.add<BlockJumpPlayer>();
    player.PlayerRB = object.add<Body>();
    player.PlayerRB->mass = kMass;
    player.PlayerRB->gravityScale = kGravityScale;
    player.PlayerRB->fixedRotation = true;
    player.PlayerColider = object.add<BoxCollider>(kPlayerSize);
    player.PlayerColider->friction = 0;
    player.Graphics = addDino(object, {.at = {-0.1f, -kPlayerSize.y / 2},
                                       .scale = kDinoScale,
                                       .order = kPlayerOrder,
                                       .shadow = false,
                                       .rest = DinoClip::Run,
                                       .name = "Graphics"})
                          .on("JumpStart", DinoClip::Jump)
                          .on("JumpEnd", DinoClip::Land)
                          .on("Stand", DinoClip::Idle)
                          .on("GoHappy", DinoClip::Dance);
    player.JumpFX = {"JumpFX", buildJumpPuff};
    player.SpeedFX = addSpeedTrail(object);
    player.audioSource = object.add<AudioSource>();
    player.loopSource = object.add<AudioSource>("block_jump/walk", true, kEffectVolume);
    player.loopSource->autoPlay = true;
    return player;
}

/// A little dinosaur runs and jumps over and over, and a hand taps wherever it takes off.
void addLesson(Object& picture, float ground, const Keys<float>& heights, std::initializer_list<float> taps) {
    constexpr float kSeconds = 3;
    constexpr float kLanding = 2.1f;
    constexpr float kPressSeconds = 0.15f;
    Object& lesson = picture.addChild("Lesson", {0, ground});
    addDino(lesson, {.at = {-330, 0}, .scale = 0.28f, .shadow = false, .rest = DinoClip::Run}).animator().unscaled =
        true;
    lesson.addSprite("ui/tap-ring", {-320, 300}).setName("Ring");
    lesson.addSprite("ui/hand", {-320, 300}).setName("Hand").setScale(0.6f);

    Keys<std::string> hand{{0, "ui/hand"}};
    Keys<bool> ring{{0, false}};
    for (const float tap : taps) {
        hand.insert(hand.end(), {{tap - kPressSeconds, "ui/hand-pressed"}, {tap, "ui/hand"}});
        ring.insert(ring.end(), {{tap - kPressSeconds, true}, {tap + kPressSeconds, false}});
    }
    const Keys<float> way{{0, 0}, {kLanding, 620, Ease::Linear}};
    lesson.add<Animator>()
        .addClip(Clip("Show", kSeconds)
                     .loop()
                     .moveX("Dino", way)
                     .moveY("Dino", heights)
                     .sprite("Hand", hand)
                     .show("Ring", ring))
        .unscaled = true;
}

/// One tap clears a cactus, and two reach a high ledge.
void addTutorial(Object& picture) {
    picture.addSprite("block_jump/help");
    addLesson(picture, 90, {{0.9f, 0}, {1.5f, 170, Ease::OutQuad}, {2.1f, 0, Ease::InQuad}}, {0.9f});
    addLesson(picture, -382,
              {{0.8f, 0}, {1.3f, 115, Ease::OutQuad}, {1.8f, 215, Ease::OutQuad}, {2.1f, 172, Ease::InQuad}},
              {0.8f, 1.3f});
}

constexpr auto kLevelFolder = "block_jump/levels";

std::vector<Template> levels() {
    return levelTemplates(kLevelFolder, kLevelCount,
                          [](Object& stage, std::string_view text) { buildStage(stage, text); });
}

/// The file of the level that the game plays: the first, for one it does not know.
std::string levelPath(int level) {
    return fmt::format("{}/{:02}.txt", kLevelFolder, level >= 1 && level <= kLevelCount ? level : 1);
}

/// How far above the dinosaur the camera aims: on most storeys, and on those with a floor above but none two up.
struct Lifts {
    float lift, open;
};

/// Where the top bar is on the screen, in pixels down from its top.
struct Bar {
    /// Above its pictures lies only the banner's strip, which hides the world too.
    float gap;
    /// The foot of its lowest picture.
    float reach;
};

Bar barOf(const GameFrame& game) {
    float highest = 0, lowest = screen::height();
    for (const Graphic* graphic : game.TopBar->getAll<Graphic>()) {
        highest = std::max(highest, graphic->bounds().max.y);
        lowest = std::min(lowest, graphic->bounds().min.y);
    }
    const float reach = game.topBarReach();
    return {std::max(0.0f, reach - (highest - lowest)), reach};
}

/// As wide as a phone shows, and tall enough that the top bar clears what flies over the floor above. On a stage of
/// three floors or more, the screen's top either hides the floor two up and what stands on it behind the banner's
/// strip, where the view is short enough to do so from the lowest floor too, or shows them whole below the top bar:
/// nothing of them shows behind the bar. Where there is no floor two up, the view rises to clear the floor above.
Lifts aimCamera(Bar bar, int floors) {
    const float barShare = bar.reach / screen::height(), gapShare = bar.gap / screen::height();
    const float openHeight = kStoreyHeight + kHighestFlight;
    const float twoUpFoot = 2 * kStoreyHeight - kBlockSize - kBlockOverhang;
    const float twoUpHeight = 2 * kStoreyHeight + kTallestPiece;
    const float least = std::max(kHalfViewWidth * screen::shape(), (openHeight + kSeenBelow) / (2 * (1 - barShare)));

    Camera& camera = mainCamera();
    camera.size = least;
    float top = openHeight + camera.size * 2 * barShare;
    if (floors > 2) {
        camera.size = std::max(least, (twoUpFoot + kSeenBelow) / (2 * (1 - gapShare)));
        top = twoUpFoot + camera.size * 2 * gapShare;
        if (top - 2 * camera.size < kStageBottom) {
            camera.size = std::max(least, (twoUpHeight + kSeenBelow) / (2 * (1 - barShare)));
            top = twoUpHeight + camera.size * 2 * barShare;
        }
    }
    const float view = 2 * camera.size, standing = kPlayerSize.y / 2;
    const float openTop = std::min(openHeight + view * barShare, view - kSeenBelow);
    const Lifts lifts{top - camera.size - standing, std::max(top, openTop) - camera.size - standing};
    // About where it will be at the start, so that the canyon is laid out for that view.
    camera.setPosition({camera.halfExtent().x, std::max(camera.size + kStageBottom, standing + lifts.lift)});
    return lifts;
}

void buildScene(Object& root) {
    auto& game = addGame<BlockJumpGame>(root, {.home = "BlockJumpMenu",
                                               .levelCount = kLevelCount,
                                               .keepsUnknownLevel = true,
                                               .winPanel = WinPanel::Timed,
                                               .failPanel = true,
                                               .levelLabel = "Level ",
                                               .helpPanel = true,
                                               .lives = BlockJumpPlayer::kLives});
    const Bar bar = barOf(game);
    const Lifts lifts = aimCamera(bar, floorCount(readLevel(levelPath(game.StageIndex))));
    Camera& camera = mainCamera();
    addCanyon(root, kDaytimes[(game.StageIndex - 1) * kDaytimes.size() / kLevelCount % kDaytimes.size()], bar.reach);
    game.Levels = levels();
    game.Player = addPlayer(root);
    auto& follower = camera.add<BlockJumpCamera>();
    follower.Player = game.Player;
    follower.lift = lifts.lift;
    follower.openLift = lifts.open;
    follower.topLift = std::min(lifts.lift, kTopStoreyLift);
    game.Player->onLifeLost.subscribe(&game, [&game] { game.showLives(game.Player->Lives); });
    addTutorial(*game.Help->HelpPanelImage);

    auto& hint = root.addChild("WaitingHint").add<WaitingHint>();
    hint.player = game.Player;
    hint.hand = addHintHand(root).setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("BlockJump", buildScene);
    addLevelSelect({.scene = "BlockJumpMenu",
                    .TargetScene = "BlockJump",
                    .LevelsCount = kLevelCount,
                    .card = "cards/card-block-jump"});
}

}  // namespace playnest::block_jump
