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

/// The effects switch, kept as "Sfx": 1 on (at first), 0 off. The round starts with the effects as it says, and a
/// press turns them on or off at once and shows which. When the scene ends it gives the effects their volume back as it
/// found it, so that no other game is left silent.
class SfxButton : public Component {
public:
    static constexpr auto kKey = "Sfx";

    /// On the pause panel, where a child at play does not reach it.
    Ref<Button> button;
    /// The button's disc and the icon on it, which show the state.
    Ref<Sprite> disc, icon;
    /// What fades in around the button: it takes presses once it can be seen.
    Ref<Object> content;

    static bool IsOn();
    /// Flips the stored switch, and the effects with it.
    void ChangeState();

    void created() override;
    void update() override;
    void destroyed() override;

private:
    void apply();

    float foundVolume_ = 1;
};

}  // namespace playnest::color_rings
