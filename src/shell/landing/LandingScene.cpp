/*
 * Builds the landing scene and wires its two controllers together. The camera's size is settled
 * first, because the ground, the moon and the play button take their places from it. The scenery,
 * the hidden dinosaurs and the button follow, and their references are handed to the scene's
 * controller. From there a clip on that controller's object drives it by timed events: three
 * dinosaurs with their sounds, then the call that brings in the play button.
 */
#include "kit/effects/Effects.h"
#include "kit/scenery/Scenery.h"
#include "kit/ui/Widgets.h"
#include "shell/landing/Landing.h"

namespace playnest {
namespace {

/// The view is never narrower than the logo, nor lower than the logo, the dinosaurs and the button together.
constexpr Vec2 kLeastHalfView{2.8125f, 4.9f};
constexpr float kIntroSeconds = 3;
constexpr float kWaveSeconds = 3.2f;
constexpr float kGustSeconds = 7;
constexpr int kLogoOrder = 20;
constexpr int kFrontOrder = 40;
constexpr float kPlayButtonSize = 300;

struct Letter {
    const char* sprite;
    /// Its foot, in sheet pixels.
    float x, y;
    float degrees;
};

constexpr Letter kLetters[] = {
    {"landing/letter-p", -470, 22, 7}, {"landing/letter-l", -330, 6, 4},  {"landing/letter-a", -204, -4, 3},
    {"landing/letter-y", -40, -10, 0}, {"landing/letter-n", 116, -8, -2}, {"landing/letter-e", 274, 0, -4},
    {"landing/letter-s", 416, 10, -5}, {"landing/letter-t", 530, 24, -7},
};

/// The letters pop up one after another, and then ride a slow wave.
void addLettering(Object& logo) {
    Object& word = logo.addChild("Word", {-0.12f, 0}).setScale(0.84f);
    Clip wave = Clip("Wave", kWaveSeconds).loop();
    // Grows by 0.08 per letter. The eighth has a lag of 0.56, so it starts growing at 0.66 seconds
    // and reaches full size at 1.16.
    float lag = 0;
    for (const Letter& letter : kLetters) {
        Sprite& sprite = word.addSprite(letter.sprite, px(letter.x, letter.y), kLogoOrder + 5);
        sprite.setLocalAngle(letter.degrees).setScale(0);
        tween(sprite).scale(1, 0.5f).delay(0.1f + lag).ease(Ease::OutBack);
        wave.bob(sprite.name(), {0, 0.04f}, 1, 1 - lag);
        lag += 0.08f;
    }
    word.add<Animator>().addClip(wave);
}

void addLogo(Object& top, float drop) {
    Object& logo = top.addChild("Logo", {0, -drop});
    Object& nest = logo.addChild("Nest", {0.1f, 1.04f});
    // Orders run from 19 for the rays to 22 for the front of the nest, with the egg between the
    // nest's two halves.
    Sprite& rays = nest.addSprite("ui/rays", {0, 0.5f}, kLogoOrder - 1);
    tween(rays).rotateBy(-360, 60).ease(Ease::Linear).loops(kForever);
    nest.addSprite("landing/nest-back", {0, 0}, kLogoOrder);
    sway(nest.addSprite("egg/whole", {0, -0.06f}, kLogoOrder + 1).setScale(0.78f), 6, 1.6f);
    nest.addSprite("landing/nest", {0, 0}, kLogoOrder + 2);
    addEffect(nest, Effect::Sparkle, {.at = {0, 0.6f}, .scale = 1.4f, .loop = true});
    addLettering(logo);
}

Object& addGround(Object& root) {
    Object& ground = root.addChild("BottomElements");
    const float edge = mainCamera().halfExtent().x;
    for (const float side : {-1.0f, 1.0f}) {
        addPlant(ground, "scenery/corner-leaves", {side * edge, -0.15f}, -side * 0.8f, kFrontOrder);
        addPlant(ground, "scenery/flower", {side * (edge - 1.35f), 0.15f}, side, kFrontOrder + 1);
    }

    // The leaves set off at 0.2, 1.1 and 2 seconds and take four seconds to cross, so the last
    // arrives at 6, inside the gust's 7. Each goes from half a unit beyond the left edge to half a
    // unit beyond the right one, so the jump back at the loop happens outside the view's edges.
    Clip gust = Clip("BlowLeaves", kGustSeconds).loop();
    for (int i = 0; i < 3; ++i) {
        const std::string leaf = fmt::format("Leaf{}", i);
        const float setsOff = 0.2f + 0.9f * i;
        ground.addSprite("landing/leaf", {-edge - 0.5f, 1.2f + 1.5f * i}, kFrontOrder).setName(leaf);
        gust.moveX(leaf, {{setsOff, 0}, {setsOff + 4, 2 * edge + 1, Ease::Linear}})
            .bob(leaf, {0, 0.35f}, 3, 0.3f * i)
            .sway(leaf, 70, 5, 0.2f * i);
    }
    // GroundScene fires onBlowLeaves on its own object's Animator when it starts, so both must sit
    // on the ground.
    ground.add<Animator>().addClip(Clip("Still", 1)).addClip(gust).on("onBlowLeaves", "BlowLeaves");
    ground.add<GroundScene>();
    return ground;
}

void addDinos(Object& root, LandingMainSceneController& controller, float flierY) {
    controller.Dino1 = addDino(root, {.species = Species::Flier,
                                      .at = {0.55f, flierY},
                                      .scale = 0.6f,
                                      .order = 5,
                                      .shadow = false,
                                      .facingLeft = true,
                                      .name = "Dino1"})
                           .on("DinoFly", DinoClip::Fly);

    Object& clearing = root.addChild("Clearing", {0, -2.3f}).setScale(0.84f);
    clearing.addSprite("scenery/clearing", {0, 0.05f}, kNearestSceneryOrder);
    controller.Dino2 =
        addDino(clearing, {.at = {-1.6f, 0}, .order = 11, .name = "Dino2"}).on("Dino2Animate", DinoClip::Wave);
    controller.Dino3 =
        addDino(clearing,
                {.species = Species::Trike, .at = {1.35f, -0.05f}, .order = 10, .facingLeft = true, .name = "Dino3"})
            .on("Dino3Animate", DinoClip::Cheer);
    for (Dino* dino : {controller.Dino1, controller.Dino2, controller.Dino3}) dino->setActive(false);
}

LandingPageHandler& addPlayButton(Object& root) {
    Object& canvas = addCanvas(root);
    Button& play = addButton(canvas, "Play", Vec2(kPlayButtonSize));
    // Halfway between -2.5 and the bottom of the view: -3.7 when the camera's size is 4.9. The
    // canvas works in screen coordinates, hence the conversion.
    play.setPosition(mainCamera().worldToScreen({0, blend(-2.5f, -mainCamera().size, 0.5f)}));
    faceOf(play).addSprite("landing/play").setScale(screen::isSquarer() ? 0.64f : 0.8f);

    LandingPageHandler& handler = canvas.add<LandingPageHandler>();
    handler.playButton = play;
    handler.audioSource = canvas.add<AudioSource>();
    handler.ButtonSnd = "landing/pulse";
    play.onClick.subscribe(&handler, &LandingPageHandler::LoadMenu);
    return handler;
}

Clip intro(LandingMainSceneController* controller) {
    using Controller = LandingMainSceneController;
    const auto step = [controller](void (Controller::*method)()) { return std::bind_front(method, controller); };
    // The clip lasts 0.1 seconds past the final event, which keeps that event inside it. Each
    // sound comes 0.1 seconds after its dinosaur.
    return Clip("Intro", kIntroSeconds + 0.1f)
        .event(0.2f, step(&Controller::doDinoAnimation))
        .event(0.3f, step(&Controller::Dino1Sound))
        .event(1.3f, step(&Controller::AnimateDino2))
        .event(1.4f, step(&Controller::Dino2Sound))
        .event(2.1f, step(&Controller::AnimateDino3))
        .event(2.2f, step(&Controller::Dino3Sound))
        .event(kIntroSeconds, step(&Controller::onAnimationEnded));
}

}  // namespace

void buildLanding(Object& root) {
    // The shape is height over width. At 16:9 the width asks for 2.8125 * 16 / 9 = 5, which leaves
    // 0.1 spare over 4.9; at 4:3 it asks for 3.75, so 4.9 wins and nothing is spare.
    const float halfHeight = std::max(kLeastHalfView.y, kLeastHalfView.x * screen::shape());
    const float spareHeight = halfHeight - kLeastHalfView.y;
    mainCamera().size = halfHeight;
    addPlace(root, Place::Meadow, {.horizon = -1.1f, .sky = Sky::Dawn});

    Object& object = root.addChild("LandingController");
    auto& controller = object.add<LandingMainSceneController>();
    controller.audioSource = object.add<AudioSource>();
    // The sound names run one behind the dinosaurs: Dino1Sound plays dinoFlySnd, Dino2Sound plays
    // dino1Snd and Dino3Sound plays dino2Snd. The roar thus goes with the second dinosaur.
    controller.dinoFlySnd = "landing/sunrise";
    controller.dino1Snd = "voice/roar";
    controller.dino2Snd = "voice/giggle";
    object.add<CrashReportingInit>();
    // The events hold a plain pointer to the controller, so the Animator that runs them shares its
    // object.
    object.add<Animator>().addClip(intro(&controller));

    controller.Moon = root.addChild("Moon");
    const Vec2 moonAt{0.85f - mainCamera().halfExtent().x, -0.85f};
    sway(controller.Moon->addSprite("scenery/moon", moonAt, kSkyOrder + 25), 6, 6);
    controller.TopElements = root.addChild("TopElements");
    // At a shape of 2 the spare height is 0.725: the logo hangs about 3.05 down instead of 2.65,
    // and the flier rises from 0.25 to about 0.4.
    addLogo(*controller.TopElements, 2.65f + 0.55f * spareHeight);
    controller.BottomElements = addGround(root);
    addDinos(root, controller, 0.25f + 0.2f * spareHeight);
    controller.LandingUI = addPlayButton(root);
}

}  // namespace playnest
