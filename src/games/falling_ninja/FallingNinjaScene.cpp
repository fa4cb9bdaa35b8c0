/*
 * Assembles the playable scene and registers it together with its level menu. `buildScene` works
 * in a fixed order: the game gives the stage number, the stage gives the starting point, and the
 * player, the camera rig and the scenery are placed by that point. The scenery reads the camera's
 * view, so the camera must be set up before it. Last comes a hint that watches the game's boards
 * and the player each frame and shows a hand when a tap would land well.
 */
#include "games/falling_ninja/FallingNinjaGame.h"
#include "games/falling_ninja/FallingNinjaStage.h"
#include "kit/effects/Effects.h"
#include "kit/play/LevelText.h"
#include "kit/play/Patience.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::falling_ninja {
namespace {

constexpr auto kMenuScene = "FallingNinjaMenu";
constexpr float kCameraSize = 5;
constexpr float kSquarerCameraSize = 4.5f;
/// The camera hangs below the dinosaur, since what matters lies underneath.
constexpr float kLookDown = 0.5f;

constexpr float kPlayerScale = 0.65f;
constexpr int kPlayerOrder = 10;
constexpr int kFrontOrder = 20;

struct Daylight {
    Sky sky;
    /// Of the bamboo, the blossom and the garden; the clouds take it too, a little see-through.
    Color tint;
    const char* peaks = "falling_ninja/peaks";
};
/// Each lasts for three stages. By night the grove is a deep blue, so that the lit boards stand out by their lightness.
constexpr Daylight kDaylights[] = {{Sky::Day, kWhite},
                                   {Sky::Dawn, Color::hex(0xfff0f4)},
                                   {Sky::Sunset, Color::hex(0xfff0e0)},
                                   {Sky::Night, Color::hex(0x6a6cb4), "falling_ninja/night-peaks"}};

/// Shows a tapping hand on the dinosaur's board when the board below is under it and the child hesitates: at once on
/// the first board of the first stage, and later after a longer wait.
class TapHint : public Component {
public:
    Ref<FallingNinjaGame> game;
    Ref<Object> hand;

    void update() override {
        const bool first = game->StageIndex == 1 && game->PlatformIndex == 0;
        // Asked anew each frame, since sliding boards and burrs change the answer while the player
        // stands still.
        const bool due = (first ? firstPatience_ : patience_).runsOut(standsOverTheNext());
        hand->setActive(due);
        if (due) hand->setPosition(game->Player->position() + kHandOffset);
    }

private:
    static constexpr Vec2 kHandOffset{0.7f, -1.2f};
    /// A burr this near the way down makes a tap unwise.
    static constexpr float kBurrReach = 1.2f;
    // Takes the place of the next board's height when the last board is underfoot, so that burrs
    // all the way to the ground count.
    static constexpr float kFar = 1000;

    // Tells whether breaking the board now would drop the player onto the next one, or onto the
    // ground after the last, with no burr near the way down.
    bool standsOverTheNext() const {
        const auto& boards = game->Platforms;
        const FallingNinjaPlayer& dino = *game->Player;
        // The index is checked before it is used below: after the last break it equals the number
        // of boards.
        if (!dino.isAlive || dino.isFalling || game->PlatformIndex >= std::ssize(boards)) return false;
        if (!boards[game->PlatformIndex]->guest) return false;
        const float floor =
            game->PlatformIndex + 1 == std::ssize(boards) ? -kFar : boards[game->PlatformIndex + 1]->y();
        for (const FallingNinjaEnemy* burr : findAll<FallingNinjaEnemy>()) {
            // Only burrs between the player and the next board matter. With the player at x 0, a
            // burr at 1.0 holds the hint back and one at 1.3 does not.
            if (burr->y() > floor && burr->y() < dino.y() && std::abs(burr->x() - dino.x()) < kBurrReach) return false;
        }
        if (game->PlatformIndex + 1 == std::ssize(boards)) return true;  // the ground is below
        // The picture's bounds follow a sliding board, and the middle of the player has to be
        // strictly inside them.
        const Rect next = boards[game->PlatformIndex + 1]->graphics->bounds();
        return dino.x() > next.min.x && dino.x() < next.max.x;
    }

    Patience firstPatience_{1};
    Patience patience_{3};
};

FallingNinjaPlayer& addPlayer(Object& root, Vec2 at) {
    // The name matters: hazards compare it with "Player" before they report a touch.
    Object& object = root.addChild("Player", at).setScale(kPlayerScale);
    // Divided by the scale that the object will apply, so that the feet end up exactly `kFeetDrop`
    // below its position. `buildStage` counts on the same distance when it places the start.
    const float feet = -kFeetDrop / kPlayerScale;
    object.add<PolygonCollider>(std::vector<Vec2>{{-0.3f, feet}, {0.3f, feet}, {0.3f, 0.6f}, {-0.3f, 0.6f}});
    auto& player = object.add<FallingNinjaPlayer>();
    player.audioSource = object.add<AudioSource>();
    player.body = object.add<Body>();
    player.body->gravityScale = 1.6f;
    // Keeps the player upright when it lands near the edge of a board.
    player.body->fixedRotation = true;
    // One order lower than the dinosaur, so that it is drawn behind, and hidden until `startFall`.
    player.fallEffect = object.addSprite("falling_ninja/rush", {0, 0.8f}, kPlayerOrder - 1).setActive(false);
    // The trigger names have to match, letter for letter, those that `FallingNinjaPlayer` sets,
    // "platformMissAimation" included.
    player.dino = addDino(object, {.view = View::Front,
                                   .skin = palette::sky,
                                   .at = {0, feet},
                                   .scale = 0.9f,
                                   .order = kPlayerOrder,
                                   .shadow = false})
                      .on("fallAnimation", DinoClip::Jump)
                      .on("fallAnimationReset", DinoClip::Land)
                      .on("platformMissAimation", DinoClip::Sulk)
                      .on("endAnimation", DinoClip::Fall)
                      .on("successAnimation", DinoClip::Dance);
    player.dino->hang(DinoSocket::Eyes, "falling_ninja/headband", px(0, -78));
    player.dino->hang(DinoSocket::Belly, "falling_ninja/belt", px(0, 16), 0);
    return player;
}

/// The garden at the foot of the descent, where two hatchlings wait.
void addGarden(Object& root, Color tint) {
    root.addSprite("falling_ninja/garden", {0, 0}, kMiddleOrder + 20).setColor(tint);
    for (const float side : {-1.0f, 1.0f}) {
        // The one on the right faces left, towards the place between them.
        addDino(root, {.species = Species::Hatchling,
                       .skin = side < 0 ? palette::blush : palette::sun,
                       .at = {0.75f * side, -1.15f},
                       .scale = 0.42f,
                       .order = kFrontOrder,
                       .facingLeft = side > 0,
                       .rest = DinoClip::Dance});
    }
}

/// A bamboo grove with blossom and lanterns, before misty peaks.
void addGrove(Object& root, const Daylight& light, float height) {
    const Rect view = mainCamera().view();
    const bool night = light.sky == Sky::Night;
    addSky(root, light.sky);
    if (night) addPattern(root, "scenery/stars", kSkyOrder + 5, 0.03f);
    Layer& far = addLayer(root, "Far", {.parallax = {0, 0.07f}}, view.centre());
    far.addSprite(night ? "scenery/moon" : "scenery/sun", {-1, 2.6f}, kSkyOrder + 10);
    // The night's peaks are drawn in its own colours.
    far.addSprite(light.peaks, {0, 0}, kFarOrder).setColor(night ? kWhite : light.tint);

    // Four clouds, 3.5 apart, fill the period of 14 exactly: they hang at 4, 0.5, -3 and -6.5, and
    // the next repeat would follow at -10 with the same gap.
    Layer& clouds = addLayer(root, "Clouds", {.parallax = {1, 0.4f}, .period = {0, 14}}, view.centre());
    for (int i = 0; i < 4; ++i) {
        // The pictures go 1, 2, 3, 1, and the sides alternate.
        Sprite& cloud = clouds.addSprite(fmt::format("scenery/cloud-{}", i % 3 + 1),
                                         {i % 2 ? -1.1f : 1.2f, 4 - 3.5f * i}, kFarOrder + 10);
        cloud.setColor(light.tint.withAlpha(0.8f)).add<FallingNinjaCloud>();
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Holds while the view is centred on x 0, where `buildScene` puts the rig.
        const float edge = side * view.max.x;
        for (Sprite* canes : addWall(root, "falling_ninja/bamboo", edge, {.order = kMiddleOrder}).getAll<Sprite>())
            canes->setColor(light.tint);
        // The two sides start at different heights so that the branches alternate. With a start at
        // height 10 the limit is 15: the left side gets 4.2 and 9.9, the right side 7 and 12.7.
        // Going past the start by `kCameraSize` covers what is seen above it.
        for (float y = side < 0 ? 4.2f : 7; y < height + kCameraSize; y += 5.7f) {
            Sprite& branch = root.addSprite("falling_ninja/blossom", {edge, y}, kMiddleOrder + 10).setColor(light.tint);
            // Mirrors the branch on the right, so that it too reaches inwards; the lantern is its
            // child and is mirrored with it.
            branch.setScale({-side, 1});
            sway(branch.addSprite("falling_ninja/lantern", px(170, -20), kMiddleOrder + 9), 6, 2.6f);
        }
    }
    addPinned(root, "Petals", anchors::Centre)
        .add<Particles>(ParticleStyle{.sprites = {"falling_ninja/petal"},
                                      .rate = 4,
                                      .loop = true,
                                      .area = {7, 14},
                                      .direction = {230, 260},
                                      .speed = {0.4f, 0.8f},
                                      .life = {4},
                                      .spin = {-90, 90},
                                      .wobble = 0.2f,
                                      .fadeIn = 0.2f},
                        kNearestSceneryOrder);
    addGarden(root, light.tint);
}

void buildScene(Object& root) {
    auto& game = addGame<FallingNinjaGame>(root, {.home = kMenuScene,
                                                  .levelCount = FallingNinjaGame::kLevelCount,
                                                  .keepsUnknownLevel = true,
                                                  .winPanel = WinPanel::Timed,
                                                  .failPanel = true,
                                                  .progressBar = true,
                                                  .levelLabel = "Level "});
    // A number beyond the last stage plays stage 1, so that a stage file is found and the daylight
    // index below stays in range.
    const int stage = game.StageIndex <= FallingNinjaGame::kLevelCount ? game.StageIndex : 1;
    game.Stage = game.addChild(fmt::format("Stage {}", stage));
    buildStage(*game.Stage, readLevel(fmt::format("falling_ninja/stages/{}.txt", stage)));
    const Vec2 start = game.Stage->find("PlayerPosition")->position();
    game.Player = addPlayer(root, start);

    // Starts at the player's height but at x 0, since the rig follows sideways only for the final
    // zoom.
    auto& rig = root.addChild("CameraRig", {0, start.y}).add<FallingNinjaCamera>();
    rig.target = game.Player->object();
    game.Player->camera = rig;
    // As a child of the rig the camera keeps its offset while the rig moves.
    mainCamera().setParent(&rig).setLocalPosition({0, -kLookDown});
    mainCamera().size = screen::isSquarer() ? kSquarerCameraSize : kCameraSize;
    // Whole-number division gives three stages to each daylight: 1 to 3 take entry 0, 7 takes
    // entry 2, and 12 takes entry 3. More than twelve stages would need more entries.
    addGrove(root, kDaylights[(stage - 1) / 3], start.y);

    auto& hint = root.add<TapHint>();
    hint.game = game;
    // Hidden until `TapHint::update` finds it due.
    hint.hand = addHintHand(root, start).setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add("FallingNinja", buildScene);
    // The menu's scene name is also the game's `home`, and `TargetScene` has to equal the name
    // registered above.
    addLevelSelect({.scene = kMenuScene,
                    .TargetScene = "FallingNinja",
                    .LevelsCount = FallingNinjaGame::kLevelCount,
                    .card = "cards/card-crashy",
                    .theme = LevelTheme::Jungle});
}

}  // namespace playnest::falling_ninja
