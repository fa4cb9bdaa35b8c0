#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::music {

/// The sound sets of the game: one instrument each, with one clip for each button's note.
inline constexpr int kSoundSets = 3;
inline constexpr int kButtons = 9;
/// The buttons stand in three rows, the far one (song values 0 to 2) at the top. Each row, and the figure on it, is a
/// little larger than the one behind it.
inline constexpr std::array kRowScales{0.9f, 1.0f, 1.1f};

/// The clip of a button's note in a sound set, both counted from 1.
std::string noteSound(int set, int buttonIndex);

/// A note button. It glows, throws notes and sounds when it is pressed, or when the figure lands on it.
class MusicButton : public Component {
public:
    /// Shown while the button sounds.
    Ref<Object> glow;
    /// Flying notes.
    Ref<Object> notes;
    /// Squashes as it is struck.
    Ref<Object> face;
    Ref<AudioSource> audioSource;
    /// One more than its place in the game's list: 1 to 9.
    int buttonIndex = 1;
    /// The sound set that it plays, 1 to kSoundSets.
    int noteIndex = 1;
    bool clickEnabled = false;
    /// Raised with `buttonIndex` as a finger comes down on it, and as that finger lifts.
    Event<int> onButtonPressed;
    Event<int> onButtonReleased;

    /// The showing: the glow, the notes and the sound, and off again a little later.
    void PressButton();
    /// Whether it is glowing now.
    bool glowing() const { return glow->activeSelf(); }

    void pressed() override;
    void released() override;

private:
    void sound();
    Sequence WaitBeforeGlowOff(float delay);
};

/// The hopping dinosaur, with four ways to look: happy, jumping, standing and sad.
class MusicPlayer : public Component {
public:
    Ref<Dino> dino;
    /// The height that it bobs up from.
    float originalY = 0;

    /// Takes its height and starts bobbing.
    void PlayerStart();
    void MoveUpDown();
    /// Stops what moves it, and leaps.
    void Jump();
    void Stand();
    void Correct();
    void Wrong();
};

}  // namespace playnest::music
