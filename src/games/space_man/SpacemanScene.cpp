/*
 * Puts the game's scene together and registers it with its level menu. buildScene() goes from the
 * game frame, which knows the level, to the stage, the dinosaur, the camera and the backdrop;
 * later steps use the stage's height and the camera's view, so the order matters. TapHint then
 * watches the running game each frame and shows a hand when the child has waited a while and the
 * way up looks free.
 */
#include "games/space_man/SpacemanGame.h"
#include "games/space_man/SpacemanStage.h"
#include "kit/play/LevelText.h"
#include "kit/play/Patience.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/HintHand.h"
#include "shell/levels/LevelSelect.h"

namespace playnest::space_man {
namespace {

constexpr auto kMenuScene = "SpaceManMenu";
constexpr auto kGameScene = "SpaceMan";
constexpr float kCameraSize = 5;

constexpr float kPlayerReach = 0.3f;
constexpr float kDinoScale = 0.34f;
/// From the dinosaur's middle, where it is held and hurt, down to its feet.
constexpr float kDinoMiddle = 0.5f;
constexpr int kPlayerOrder = 20;
constexpr int kRockOrder = -10;

/// @name The backdrop, as far off as its parallax says
constexpr float kFarStarsParallax = 0.05f;
constexpr float kNearStarsParallax = 0.3f;
constexpr float kBodiesParallax = 0.15f;
constexpr float kBodiesGap = 6;
constexpr Color kFarTint{0.55f, 0.55f, 0.75f, 0.55f};
constexpr float kFarScale = 0.7f;

/// A tapping hand below the dinosaur, when it stands and the child waits.
class TapHint : public Component {
public:
    Ref<SpacemanGame> game;
    Ref<Object> hand;

    void update() override {
        // Only the very first flight of the first level gets the short wait of 1 instead of 5.
        const bool first = game->StageIndex == 1 && game->PlatformIndex == 0;
        // The look at the way comes last because it searches the scene for lasers and saucers; a
        // locked or finished game never gets that far.
        const bool waiting = !game->is_locked && game->CanInput && !game->isOver() && wayLooksClear();
        // Only the chosen one of the two timers is asked in a frame; the other stands still.
        const bool due = (first ? firstPatience_ : patience_).runsOut(waiting);
        hand->setActive(due);
        // Set in each frame that the hand is due, so that it stays by the dinosaur, a little to
        // the right and below.
        if (due) hand->setPosition(game->Player->position() + kHandOffset);
    }

private:
    static constexpr Vec2 kHandOffset{0.6f, -1.3f};
    /// An alien more than this far round the rim from the dinosaur's side of the planet is out of the way.
    static constexpr float kAlienAside = 0.3f;
    static constexpr float kSaucerAside = 1.2f;
    /// Seconds before a shot in which the hand keeps away.
    static constexpr double kLaserWarning = 1.5;

    /// Roughly: nothing is in the way, or about to be. The hand never urges a child into a hazard.
    bool wayLooksClear() const {
        // Past the last planet only the launch is left, with no planet to look at; this also keeps
        // the index below within the list.
        if (game->PlatformIndex >= std::ssize(game->Platforms)) return true;
        const SpacemanSpotBase& next = *game->Platforms[game->PlatformIndex];
        const Vec2 from = game->Player->position();
        // From the next planet to the dinosaur, at length 1, so that the dot products below depend
        // on direction alone.
        const Vec2 towardsDino = glm::normalize(from - next.position());
        for (const Ref<Object>& alien : next.enemies) {
            // The product is 1 for an alien on the dinosaur's side, 0 for one a quarter turn away
            // and -1 for one at the back. Above -0.3 it blocks, so an alien has to be about 107
            // degrees round before the way counts as clear. Entries whose alien is gone are
            // skipped.
            if (alien && glm::dot(glm::normalize(alien->position() - next.position()), towardsDino) > -kAlienAside) {
                return false;
            }
        }
        // Hazards of other storeys do not matter: only those above the dinosaur and below the next
        // planet are looked at.
        const auto between = [&](float y) { return y > from.y && y < next.y(); };
        for (const SpacemanLaser* laser : findAll<SpacemanLaser>()) {
            // With a chillTime of 4, a beam off for 2 seconds has 2 left and lets the hand show;
            // off for 3, it has 1 left and does not. While the beam is on, switchedAt holds the
            // time it came on, so firing() is asked first.
            const double untilShot = laser->chillTime - (gameClock() - laser->switchedAt);
            if (between(laser->y()) && (laser->firing() || untilShot < kLaserWarning)) return false;
        }
        // buildStage() hangs a saucer halfway up its storey, so this is about where a straight
        // line to the planet crosses its path. It is compared with the saucer's place now, not the
        // one it is heading for.
        const float middle = (from.x + next.x()) / 2;
        return std::ranges::none_of(findAll<SpacemanUFO>(), [&](const SpacemanUFO* saucer) {
            return between(saucer->y()) && std::abs(saucer->UFO->x() - middle) < kSaucerAside;
        });
    }

    Patience firstPatience_{1};
    Patience patience_{5};
};

// The jet is a child of the dinosaur and so travels with it. It stays quiet until startFying()
// plays it, and its order of 18 draws it behind the dinosaur at 20.
Particles& addExhaust(Object& parent) {
    Object& exhaust = parent.addChild("Exhaust", {0, -0.45f});
    return exhaust.add<Particles>(ParticleStyle{.sprites = {"fx/glow", "fx/puff"},
                                                .colors = {palette::sun, palette::orange, palette::cream},
                                                .rate = 40,
                                                .loop = true,
                                                .area = {0.15f, 0.05f},
                                                .direction = {255, 285},
                                                .speed = {1.5f, 3},
                                                .life = {0.25f, 0.45f},
                                                .scale = {0.35f, 0.6f},
                                                .endScale = 0.2f,
                                                .fadeOut = 0.3f,
                                                .autoPlay = false},
                                  kPlayerOrder - 2);
}

SpacemanPlayer& addPlayer(Object& root) {
    // The object's position is the dinosaur's middle; the figure hangs 0.5 lower, so turning the
    // object spins the dinosaur about its middle and not its feet.
    Object& object = root.addChild("Player", kStartPoint);
    object.add<Body>(BodyType::Kinematic);
    // A trigger reports contacts without pushing anything; these contacts are what arrives in
    // SpacemanPlayer::triggerBegan().
    object.add<CircleCollider>(kPlayerReach).asTrigger();
    auto& player = object.add<SpacemanPlayer>();
    player.audioSource = object.add<AudioSource>();
    player.flyingEffect = addExhaust(object);
    Dino& dino = addDino(object, {.view = View::Front,
                                  .skin = palette::mint,
                                  .at = {0, -kDinoMiddle},
                                  .scale = kDinoScale,
                                  .order = kPlayerOrder,
                                  .shadow = false});
    // startEnemyTouchAnimation() plays this clip without choosing a face, so the dizzy look has to
    // be tied to the clip here.
    dino.setClipFace(DinoClip::Fall, DinoFace::Dizzy);
    dino.hang(DinoSocket::Back, "space_man/jetpack", {0, 0}, -1);
    dino.hang(DinoSocket::Eyes, "space_man/helmet", px(0, -20), 2);
    player.playerGraphics = dino;
    return player;
}

/// Deep space: a wash of colour that stays, and stars, clouds and far planets that drift by slower than the column.
void addSpace(Object& root, float top) {
    // Taken once, so the camera must already have its size and its starting place.
    const Rect view = mainCamera().view();
    mainCamera().background = Color::hex(0x2b2f6b);
    Layer& sky = addLayer(root, "Sky", {.parallax = {0, 0}}, view.centre());
    sky.addSprite("space_man/deep", {0, 0}, kSkyOrder).setSize(view.size() + Vec2(2));
    addPattern(root, "space_man/stars-far", kSkyOrder + 5, kFarStarsParallax);
    Layer& bodies = addLayer(root, "Bodies", {.parallax = {kBodiesParallax, kBodiesParallax}}, view.centre());
    constexpr std::array kBodies{"space_man/nebula", "space_man/ringed", "space_man/moon", "space_man/nebula",
                                 "space_man/comet"};
    // The layer passes by at 0.15 of the climb, so a climb of 60 needs 60 * 0.15 / 6 = 1.5 bodies,
    // cut to 1, and 3 more to spare: 4 in all.
    const int count = static_cast<int>((top - view.min.y) * kBodiesParallax / kBodiesGap) + 3;
    for (int i = 0; i < count; ++i) {
        // Even bodies go left and odd ones right, so that neighbours never stand on the same side.
        const float side = i % 2 ? 1.0f : -1.0f;
        Sprite& body = bodies.addSprite(kBodies[i % kBodies.size()],
                                        {side * view.size().x * 0.3f, kBodiesGap * (i - 0.3f)}, kFarOrder + i % 2);
        // Dim and small, so that no far planet passes for one to fly to.
        if (i % kBodies.size() % 3 != 0) body.setColor(kFarTint).setScale(kFarScale);
    }
    addPattern(root, "space_man/stars-near", kMiddleOrder, kNearStarsParallax);
    // Lowered by the same 0.5 as the figure, which puts the rock at the dinosaur's feet.
    root.addSprite("space_man/launch-rock", kStartPoint - Vec2(0, kDinoMiddle), kRockOrder);
}

void buildScene(Object& root) {
    auto& game = addGame<SpacemanGame>(root, {.home = kMenuScene,
                                              .levelCount = SpacemanGame::kLevelCount,
                                              .winPanel = WinPanel::Timed,
                                              .failPanel = true,
                                              .progressBar = true,
                                              .levelLabel = "Level "});
    mainCamera().size = kCameraSize;
    // The level number comes from the frame, so the game has to exist before the stage's name and
    // text can be chosen.
    game.Stage = game.addChild(fmt::format("Stage {}", game.StageIndex));
    const float top = buildStage(*game.Stage, readLevel(fmt::format("space_man/stages/{}.txt", game.StageIndex)));
    game.Player = addPlayer(root);

    auto& camera = mainCamera().add<SpacemanCamera>();
    camera.target = game.Player->object();
    game.camera = camera;
    // Has to come before addSpace(), which lays out the backdrop around the view from here.
    mainCamera().setPosition({0, kStartPoint.y + 2.5f});
    addSpace(root, top);

    auto& hint = root.add<TapHint>();
    hint.game = game;
    // Starts hidden; TapHint::update() alone shows and hides it from then on.
    hint.hand = addHintHand(root, kStartPoint).setActive(false);
}

}  // namespace

void registerGame() {
    scenes::add(kGameScene, buildScene);
    // The menu opens the scene registered above, and the game's home is this menu, so both names
    // have to agree with buildScene().
    addLevelSelect({.scene = kMenuScene,
                    .TargetScene = kGameScene,
                    .LevelsCount = SpacemanGame::kLevelCount,
                    .card = "cards/card-space-dino",
                    .theme = LevelTheme::Cave});
}

}  // namespace playnest::space_man
