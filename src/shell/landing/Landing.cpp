/*
 * Runs the opening scene. On start the controller counts the launch and pins the decorations to
 * the edges of the camera's view, while each dinosaur's entrance is a method of its own. The play
 * button starts out invisible, fades in, then pulses until the scene is left for the main menu.
 */
#include "shell/landing/Landing.h"

#include <limits>

#include "kit/effects/Effects.h"
#include "platform/CrashReporting.h"
#include "platform/Settings.h"
#include "shell/catalog/Catalog.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

constexpr int kVersionNumber = 700;
constexpr int kReportedLaunches = 10;

constexpr float kFlightDistance = 5;
constexpr float kFlightSeconds = 2;
constexpr float kPoppedScale = 0.9f;
constexpr float kDino2Seconds = 0.5f;
constexpr float kDino3Seconds = 0.4f;

constexpr float kFadeInSeconds = 1;
constexpr float kPulseScale = 1.25f;
constexpr float kHalfPulseSeconds = 1;

}  // namespace

void LandingPageHandler::created() {
    playButton->setOpacity(0);
}

// The pulse starts only when the fade has ended, so the first sound comes with a fully visible
// button.
void LandingPageHandler::showPlayButton() {
    tween(playButton).opacity(1, kFadeInSeconds).then([this] { run(animatePlay()); });
}

// Never ends by itself: each round plays the sound once, then takes one second to grow to 1.25 and
// one to shrink back.
Sequence LandingPageHandler::animatePlay() {
    while (true) {
        audioSource->playOneShot(ButtonSnd);
        co_await tween(playButton).scale(kPulseScale, kHalfPulseSeconds).ease(Ease::OutExpo);
        co_await tween(playButton).scale(1, kHalfPulseSeconds).ease(Ease::OutExpo);
    }
}

void LandingPageHandler::LoadMenu() {
    scenes::load(kMainMenuScene);
}

void LandingMainSceneController::start() {
    countLaunch();
    pinDecorations();
}

void LandingMainSceneController::countLaunch() {
    platform::Settings& settings = platform::settings();
    // Capping the stored count one below the largest int keeps the addition from overflowing; at
    // the top the count stays put. A first launch reads 0 and becomes 1.
    GameRunCount = std::min(settings.getInt("GameRunCount"), std::numeric_limits<int>::max() - 1) + 1;
    settings.setInt("GameRunCount", GameRunCount);
    settings.setInt("VersionNumber", kVersionNumber);
    settings.save();
    // Launches 1 to 10 are reported, the eleventh and later ones only counted.
    if (GameRunCount <= kReportedLaunches) GenericStats::NoteGameOpenIndex(GameRunCount);
}

void LandingMainSceneController::pinDecorations() {
    const Rect view = mainCamera().view();
    TopElements->setPosition(view.at(anchors::Top));
    Moon->setPosition(view.at(anchors::Top));
    BottomElements->setPosition(view.at(anchors::Bottom));
}

// The scene's own position and size are the goal, so they are read before the dinosaur is moved.
// Placed at x = 2, it starts at 7 in half size and reaches 2 in full size after two seconds, with
// its flying animation running meanwhile.
void LandingMainSceneController::AnimateDino1() {
    const Vec2 place = Dino1->position();
    const Vec2 size = Dino1->scale();
    Dino1->moveBy({kFlightDistance, 0}).setScale(size / 2.0f).setActive(true);
    tween(Dino1).move(place, kFlightSeconds).ease(Ease::OutSine);
    tween(Dino1).scale(size, kFlightSeconds).ease(Ease::OutSine);
    Dino1->animator().setTrigger("DinoFly");
}

void LandingMainSceneController::AnimateDino2() {
    popUp(Dino2, kDino2Seconds, "Dino2Animate");
}

void LandingMainSceneController::AnimateDino3() {
    popUp(Dino3, kDino3Seconds, "Dino3Animate");
}

// The dinosaur's own animation waits for the end of the growth, which stops at 0.9 and not at full
// size. The scale is set to 0 before the object is switched on, so it does not flash up at its old
// size.
void LandingMainSceneController::popUp(Ref<Dino> dino, float seconds, const char* trigger) {
    dino->setScale(0).setActive(true);
    spawnEffect(Effect::DustPuff, dino->position());
    tween(dino).scale(kPoppedScale, seconds).ease(Ease::OutSine).then([dino, trigger] {
        dino->animator().setTrigger(trigger);
    });
}

// The answer arrives in a callback, and uncaught exceptions are reported as fatal only from then
// on.
void CrashReportingInit::start() {
    platform::checkCrashReportingDependencies([](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) {
            platform::reportUncaughtExceptionsAsFatal();
        } else {
            logging::error("Crash reporting is not available: {}", platform::toString(status));
        }
    });
}

}  // namespace playnest
