#include "games/dentist/DentistStaging.h"
#include "kit/scenery/Scenery.h"

namespace playnest::dentist {
namespace {

constexpr float kSmallestCameraSize = 4.7f;
/// On tall screens the view keeps this half width, so that the head and the trays fit.
constexpr float kHalfWidth = 2.8125f;
/// How far the camera hangs below the patient, so that on a tablet the trays and their tools are whole.
constexpr float kTrayLift = 0.45f;
constexpr float kTilesY = -1.7f;
constexpr float kFloorY = -6.7f;
constexpr int kFrontOrder = 20;

/// How the whole surgery is framed: a factor on the close-up's view, and how far below it.
struct WideShot {
    const char* trigger;
    float zoom, drop;
};
constexpr WideShot kWideShots[] = {{"PlaySquare", 1.5f, 1.3f}, {"PlayWide", 1.6f, 1.5f}, {"PlayExtraWide", 1.5f, 1.9f}};

void addPottedFern(Object& room, Vec2 at) {
    addPlant(room, "scenery/fern", at + Vec2(0, 1), 1.4f, kFrontOrder);
    room.addSprite("dentist/pot", at, kFrontOrder);
}

void addSurgery(Object& root) {
    Object& room = root.addChild("Surgery");
    addPattern(room, "dentist/wallpaper", kSkyOrder);
    addBand(room, "dentist/tiles", kTilesY, {.order = kFarOrder});
    addBand(room, "dentist/floor", kFloorY, {.order = kGroundOrder});
    addBand(room, "dentist/bunting", 6.1f, {.order = kFarOrder});
    room.addSprite("dentist/window", {-2.75f, 2.9f}, kFarOrder);
    room.addSprite("dentist/poster", {2.75f, 3}, kFarOrder).setLocalAngle(-5).setScale(0.9f);
    room.addSprite("dentist/shelf", {-3.85f, -0.3f}, kFarOrder);
    room.addSprite("dentist/shelf", {3.85f, 0.1f}, kFarOrder).flipX = true;
    room.addSprite("dentist/cabinet", {-3.9f, -7.2f}, kMiddleOrder);
    room.addSprite("dentist/basin", {3.9f, -7.2f}, kMiddleOrder);
    room.addSprite("dentist/lamplight-cone", {0, 4.9f}, kMiddleOrder);
    room.addSprite("dentist/lamp", {0, 4.9f}, kMiddleOrder);
    addPottedFern(room, {-3.7f, -9.7f});
    addPottedFern(room, {3.8f, -9.9f});
}

Animator& addCamera(Object& root, DentistGame& game) {
    Object& object = root.addChild("IntroCamera", mainCamera().position());
    auto& camera = object.add<DentistCamera>();
    camera.TheGame = game;
    camera.audioSource = object.add<AudioSource>();
    camera.Lens = object.addChild("Lens");

    auto& animator = object.add<Animator>().addClip(Clip("Waiting", 1));
    for (const WideShot& shot : kWideShots) {
        const std::string pullBack = fmt::format("{}Back", shot.trigger);
        animator
            .addClip(Clip(shot.trigger, kIntroSeconds)
                         .blendIn(0)
                         .scale("Lens", {{kZoomInTime, shot.zoom}, {kSayATime, 1}})
                         .moveY("Lens", {{kZoomInTime, -shot.drop}, {kSayATime, 0}})
                         .event(kZoomInTime, [&camera] { camera.PlayZoomSnd(); })
                         .event(kSayATime, [&camera] { camera.SayA(); })
                         .event(kIntroSeconds, [&camera] { camera.doIntroCompleted(); }))
            .addClip(Clip(pullBack, 1).scale("Lens", {{0, 1}, {1, shot.zoom}}).moveY("Lens", {{0, 0}, {1, -shot.drop}}))
            .on("PullBack", pullBack, shot.trigger);
    }
    return animator;
}

Template twig(std::string sprite) {
    return {"Twig", [sprite](Object& object) {
                object.setTag(kTwigTag).add<Sprite>(sprite, 5);
                object.add<BoxCollider>(Vec2{0.95f, 0.3f}).asTrigger();
            }};
}

void buildScene(Object& root) {
    // Most of a tall screen's extra height goes above the patient, so that the trays stay near the bottom edge.
    mainCamera().size = std::max(kSmallestCameraSize, kHalfWidth * screen::shape());
    mainCamera().setY((mainCamera().size - kSmallestCameraSize) * 0.7f - kTrayLift);
    addSurgery(root);

    auto& game = addGame<DentistGame>(root, {.progressBar = true});
    game.CharacterWrap = root.addChild("CharacterWrap", {0, -0.8f});
    game.CharacterWrap->addSprite("dentist/chair", {0, 0}, kChairOrder).setY(kMouthY);
    game.TwigTemplates = {twig("dentist/twig-leafy"), twig("dentist/twig-berry"), twig("dentist/twig-autumn")};
    addTrays(root, game);
    addPatients(game, addCamera(root, game));
}

}  // namespace

void registerGame() {
    scenes::add("Dentist", buildScene);
}

}  // namespace playnest::dentist
