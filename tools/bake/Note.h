#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "bake/Recipe.h"

namespace playnest::bake {

/// Sounds are made at twice the rate they are stored at, so that bent and bright notes do not alias.
constexpr int kStoredRate = 22050;
constexpr int kWorkingRate = 2 * kStoredRate;

using Signal = std::vector<float>;

inline size_t samplesIn(double seconds) {
    return 2 * size_t(std::lround(seconds * kStoredRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// The same numbers on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    uint32_t next() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return uint32_t(state_ >> 32);
    }
    /// From 0 up to 1.
    double share() { return next() / 0x1p32; }
    /// From -1 up to 1.
    double swing() { return 2 * share() - 1; }

private:
    uint64_t state_;
};

/// One note of a layer, with its repeats and its chance already settled.
struct Note {
    const Layer& layer;
    const Curve& pitch;
    double start = 0, length = 0;
    double transpose = 0, gain = 1;
    uint32_t seed = 0;
    /// Fills a loop, so it has no start or end and must join up with itself.
    bool endless = false;

    /// The pitch at a time within the note, in MIDI keys.
    double keyAt(double time) const;
    /// The volume at a time within the note, from 0 to 1.
    double volumeAt(double time) const;
};

/// All the notes of a layer, in a sound that loops after `loop` seconds if that is given.
std::vector<Note> schedule(const Layer& layer, std::optional<double> loop, Dice& dice);

/// Plays a note of a tone, a voice or a noise, at an even volume.
Signal synthesize(const Note& note);

}  // namespace playnest::bake
