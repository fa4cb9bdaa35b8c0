#pragma once

#include "engine/Engine.h"

namespace playnest::color_rings {

enum class SoundId { Click = 0, Landing = 1, Merging = 2, Destroying = 3 };

/// A sound of the puzzle's collection, played at a pitch drawn anew each time.
class PlaySfx : public Component {
public:
    explicit PlaySfx(std::string sound, float minPitch = 1, float maxPitch = 1, bool playOnAwake = false)
        : sound(std::move(sound)), minPitch(minPitch), maxPitch(maxPitch), playOnAwake(playOnAwake) {}

    std::string sound;
    float minPitch, maxPitch;
    bool playOnAwake;
    Ref<AudioSource> source;

    void Play();
    void activated() override;
};

/// The puzzle's sounds by id.
class SoundCollection : public Component {
public:
    struct SoundItem {
        SoundId soundId;
        Ref<PlaySfx> source;
    };
    std::vector<SoundItem> collection;

    /// Null if the collection has none of that id.
    PlaySfx* GetSfx(SoundId id) const;
    /// Plays that sound, if the collection has it.
    void play(SoundId id) const;
};

}  // namespace playnest::color_rings
