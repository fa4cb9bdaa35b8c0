#pragma once

#include <string>

#include "bake/Orchestra.h"

namespace playnest::bake {

/// Mixes a recipe into samples at kStoredRate: levelled, trimmed, and faded or joined up at its ends.
Signal renderSound(const Recipe& recipe, Orchestra& orchestra);

/// Throws a BakeError if the sound is silent or clipped, or clicks at its ends or at the seam of its loop.
void checkSound(const Signal& sound, bool loops);

/// The bytes of a mono, 16-bit WAV file.
std::string encodeWav(const Signal& sound);

}  // namespace playnest::bake
