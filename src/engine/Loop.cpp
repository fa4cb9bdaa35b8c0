/*
 * Runs one frame of engine logic as a fixed order of phases over the single World. Phases passed
 * to runPhase leave the world settled, so a later phase meets the objects an earlier one made. A
 * pending scene opens only after doomed objects are destroyed, and audio ends the frame.
 */
#include "engine/Loop.h"

#include "engine/Phases.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Step.h"
#include "engine/physics3d/Physics3d.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/scene/World.h"

namespace playnest::loop {
namespace {

/// What a phase adds to the scene is created and started before the next phase.
template <class Phase>
void runPhase(Phase phase) {
    phase();
    World::instance().settle();
}

void betweenScenes() {
    physics::setGravity(physics::kGravity);
    physics3d::setGravity(physics3d::kGravity);
}

}  // namespace

void step() {
    World& world = World::instance();
    runPhase(phases::beginFrame);
    runPhase(input::beginFrame);
    phases::advanceGameClock();
    // While game time stands still both physics steps are skipped, but input, updates and audio go
    // on.
    if (deltaTime() > 0) runPhase(physics::step);
    if (deltaTime() > 0) runPhase(physics3d::step);
    runPhase([&] { world.update(); });
    runPhase(phases::sequences);
    runPhase(phases::tweens);
    runPhase([] { Animator::forEach([](Animator& animator) { animator.advance(); }); });
    runPhase([&] { world.lateUpdate(); });
    Camera::forEach([](Camera& camera) { camera.onAimed(); });
    Particles::forEach([](Particles& particles) { particles.advance(); });
    runPhase([&] { world.destroyDoomed(); });
    openPendingScene();
    // Comes after the scene change, so that sounds whose sources went with the old scene fall
    // silent in this same frame.
    audio::endFrame();
}

void openPendingScene() {
    changeScene(betweenScenes);
}

void shutDown() {
    World::instance().destroyEverything();
    betweenScenes();
    input::reset();
    audio::close();
}

}  // namespace playnest::loop
