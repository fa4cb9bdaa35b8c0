#pragma once

#include <string>
#include <vector>

/// The sound as the host and the engine's loop see it. Until an output is opened, sounds play silently.
namespace playnest::audio {

inline constexpr int kLoopbackRate = 44100;

/// Opens the speakers in the background. If there are none, logs one warning and stays silent.
void openDevice();
/// Mixes into memory instead, for renderLoopback().
void openLoopback();
/// The next stereo samples of the mix, left and right in turn.
std::vector<float> renderLoopback(int sampleFrames);
/// Closes the output and forgets every sound.
void close();

/// Ends a frame: the sounds started in it begin on one sample, and all take up their source's volume and pitch.
void endFrame();

/// The names of the latest sounds started since the last call, oldest first.
std::vector<std::string> takeStarted();

}  // namespace playnest::audio
