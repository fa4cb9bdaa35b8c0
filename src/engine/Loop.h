#pragma once

/// The engine as its host (the app, the driver, a test) sees it.
namespace playnest::loop {

/// Runs one frame of logic: input, physics and contacts, update, sequences, tweens, animators, late update,
/// particles, destruction, scene change.
void step();

/// Opens the scene that scenes::load asked for without waiting for the end of a frame. For the first scene.
void openPendingScene();

/// Destroys the scene and the kept objects.
void shutDown();

}  // namespace playnest::loop
