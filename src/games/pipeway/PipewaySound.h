#pragma once

#include <array>

#include "engine/Engine.h"

namespace playnest::pipeway {

/// The scene of a level, which is the only one that the tunes play in.
inline constexpr const char* kGameScene = "Pipeway";

/// The two background tunes, which take turns.
class Music : public Component {
public:
    enum class Type { None, Background1, Background2 };

    static inline Ref<Music> instance;
    Ref<AudioSource> audioSource;
    /// By Type.
    std::array<std::string, 3> musicClips;
    Type currentType = Type::None;

    /// Fades out what plays, then starts `type` from its beginning. The tune that plays already goes on.
    void Play(Type type);
    /// Fades the tune out and stops it.
    void Stop();
    static bool IsEnabled();
    /// With `updateMusic`, at once: off stops the tune, and on starts the current one again.
    void SetEnabled(bool enabled, bool updateMusic);

    void created() override;
    /// Fades out when a scene other than a level opens.
    void update() override;

private:
    Sequence FadeOut();
    Sequence FadeTo(Type type);

    int seenLoads_ = -1;
};

/// The effects, on the holder, so that a sound that ends a level is not cut off by the next scene.
class Sound : public Component {
public:
    enum class Button { Default };
    enum class Others { Slide, Win, GetStar };

    static inline Ref<Sound> instance;
    Ref<AudioSource> audioSource;
    std::vector<std::string> buttonClips;
    std::vector<std::string> otherClips;

    void Play(Others type, float volume);
    void PlayButton(Button type);
    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void SetEnabled(bool enabled);
    /// Mutes the player exactly while effects are off; sounds still play, unheard.
    void UpdateSetting();

    void created() override;
    void start() override { UpdateSetting(); }
};

/// A round switch on the pause panel: it shows its state, and a press flips it. It takes presses once the panel around
/// it can be seen, and clicks through the holder's effects, so that it is heard only while they are.
class ToggleButton : public Component {
public:
    Ref<Button> button;
    /// The button's disc and the icon on it, which show the state.
    Ref<Sprite> disc, icon;
    /// What fades in around the button.
    Ref<Object> content;

    void created() override;
    void update() override;

protected:
    struct Look {
        std::string onIcon, offIcon;
        Color onColor;
    };
    explicit ToggleButton(Look look) : look_(std::move(look)) {}
    virtual bool isOn() const = 0;
    virtual void toggle() = 0;
    void UpdateUI();

private:
    Look look_;
};

/// Turns the tunes on or off, at once.
class ButtonMusicToggle : public ToggleButton {
public:
    ButtonMusicToggle();
    void ToggleMusic();

protected:
    bool isOn() const override { return Music::IsEnabled(); }
    void toggle() override { ToggleMusic(); }
};

/// Turns the effects on or off, at once; the tunes play on.
class ButtonSoundToggle : public ToggleButton {
public:
    ButtonSoundToggle();
    void ToggleSound();

protected:
    bool isOn() const override { return Sound::IsEnabled(); }
    void toggle() override { ToggleSound(); }
};

/// The holder of the players, made by the first level of a run and kept from then on.
class GameMaster : public Component {
public:
    static inline Ref<GameMaster> instance;
    void created() override;
};

/// Makes the holder unless there is one.
void ensureGameMaster();

/// Chooses a tune at random the first time; later, changes to the other one if 30 seconds have passed since the last
/// change.
void SetMusic();

/// Plays an effect through the holder's player, if there is one.
void playEffect(Sound::Others type, float volume = 1);

}  // namespace playnest::pipeway
