#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace playnest {

/// The volume of an effect, unless there is a reason for another.
inline constexpr float kEffectVolume = 0.5f;

/// What kind of sound it is, for a switch that turns all of a kind down at once.
enum class SoundGroup { Effects, Music };

/// Plays baked sounds, also at time scale 0. Deactivating or destroying it silences all that it plays. A sound with
/// several takes plays one of them by chance each time, never the same twice running.
class AudioSource : public Component {
public:
    /// Naming a sound that does not exist logs an error, here and wherever a sound is played.
    explicit AudioSource(std::string clip = {}, bool loop = false, float volume = 1);

    /// What play() plays.
    std::string clip;
    /// These three may be changed while it plays. Volume and pitch also apply to its one-shots.
    bool loop;
    float volume;
    float pitch = 1;
    /// Its clip and its one-shots take this group's volume too. It may change while they play.
    SoundGroup group = SoundGroup::Effects;
    /// Plays whenever its object is activated.
    bool autoPlay = false;

    /// From the beginning.
    void play();
    void pause();
    void resume();
    /// Silences the clip and the one-shots.
    void stopPlaying();
    /// Of the clip. It follows the engine's clock, so it is the same without a sound device.
    bool isPlaying() const;
    /// Plays a sound over whatever else is playing. An empty name plays nothing.
    void playOneShot(std::string_view sound, float level = kEffectVolume);

    void activated() override;
    void deactivated() override;
};

/// Starts the clips of several sources on the same sample.
void playTogether(std::span<AudioSource* const> sources);

/// Plays a sound that belongs to no object, and that a scene change does not cut off.
void playSound(std::string_view sound, float level = kEffectVolume, float pitch = 1,
               SoundGroup group = SoundGroup::Effects);

namespace audio {

/// Scales every sound of the group, those that play now and those that start later, from the end of this frame:
/// 0 silences them (they still play, by the engine's clock), and 1, as at first, leaves them as they are. It holds
/// across scenes, until the sound is closed.
void setGroupVolume(SoundGroup group, float volume);
float groupVolume(SoundGroup group);

}  // namespace audio

}  // namespace playnest
