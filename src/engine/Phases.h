#pragma once

/// The parts of a frame that have no public header of their own. Only the engine calls them.
namespace playnest::phases {

/// Clocks count whole frames, so a wait of whole frames must not miss its frame by a rounding error.
inline constexpr double kClockTolerance = 1e-4;

void beginFrame();
/// Comes after input, so that a press that stops time does so in its own frame.
void advanceGameClock();
void sequences();
void tweens();
void stopSequencesOfInactiveObjects();
/// Frees the tweens and sequences whose owners are gone.
void sweepTweens();
void sweepSequences();

}  // namespace playnest::phases
