#pragma once

#include <memory>
#include <string_view>

#include "bake/Note.h"

namespace playnest::bake {

/// The program of the drum kit, after the 128 General MIDI instruments.
constexpr int kDrumKit = 128;

/// These throw a BakeError that lists the names, if they do not know this one.
int instrumentProgram(std::string_view name);
int drumKey(std::string_view name);

/// The sampled instruments. Each is loaded when it is first played.
class Orchestra {
public:
    Orchestra();
    ~Orchestra();

    /// Plays a note, and lets it ring on for its layer's `ring`.
    Signal play(const Note& note);

private:
    struct Synth;
    std::unique_ptr<Synth> synth_;
};

}  // namespace playnest::bake
