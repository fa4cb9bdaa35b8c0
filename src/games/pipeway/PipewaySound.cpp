/*
 * Plays the game's two tunes and its effects, and runs the switches that turn each off.
 * ensureGameMaster() builds one kept holder with a player for each. SetMusic() picks the tune and
 * hands it to Music, which fades the old one out before it starts the new one. A toggle stores its
 * setting through Music or Sound, saves it and redraws itself from the stored value. Both players
 * are reached through static instances, so most callers check for null first.
 */
#include "games/pipeway/PipewaySound.h"

#include "games/pipeway/MainController.h"
#include "games/pipeway/PipewayPrefs.h"
#include "kit/Palette.h"
#include "shell/panels/Panel.h"
#include "shell/services/GameSettings.h"

namespace playnest::pipeway {
namespace {

constexpr const char* kMusicSwitch = "music_enabled";
constexpr const char* kSoundSwitch = "sound_enabled";

/// A tune fades in steps of a fifth, a tenth of a second apart.
constexpr float kFadeStep = 0.2f;
constexpr float kFadeStepSeconds = 0.1f;
constexpr float kQuietEnough = 0.1f;
/// A switched-off button looks switched off before its icon is read.
constexpr Color kOffDisc = Color::hex(0xa99fbf);

/// The tunes change at most this often, however quickly the levels follow one another.
constexpr double kSecondsBetweenTunes = 30;

// What SetMusic() remembers from one level to the next. `lastMusicTime` is when the tune was last
// chosen or changed, on the unscaled clock.
struct TuneChoice {
    double lastMusicTime = 0;
    /// 0 until a tune has been chosen; then 1 or 2.
    int lastMusicIndex = 0;
};
TuneChoice tuneChoice;

}  // namespace

void Music::created() {
    instance = this;
    // The load in which the holder is made must not count as a change of scene.
    seenLoads_ = scenes::loadCount();
}

void Music::update() {
    if (scenes::loadCount() == seenLoads_) return;
    seenLoads_ = scenes::loadCount();
    if (scenes::activeName() != kGameScene) Stop();
}

bool Music::IsEnabled() {
    return SecuredPrefs::GetSwitch(kMusicSwitch, true);
}

void Music::SetEnabled(bool enabled, bool updateMusic) {
    // Stored first, because FadeTo() asks IsEnabled() before it starts the tune.
    SecuredPrefs::SetSwitch(kMusicSwitch, enabled);
    if (!updateMusic || !audioSource) return;
    if (enabled) {
        // The current tune starts again from its beginning.
        const Type type = currentType;
        // Play() would return early for a current tune that is still playing.
        currentType = Type::None;
        Play(type);
    } else {
        // A fade still under way would go on changing the volume after the stop.
        stopAll();
        audioSource->stopPlaying();
    }
}

void Music::Play(Type type) {
    if (type == Type::None) return;
    // Both tests are needed: a current tune that has been stopped must be able to start again.
    if (type == currentType && audioSource->isPlaying()) return;
    restart("Fade", FadeTo(type));
}

void Music::Stop() {
    if (audioSource->isPlaying()) restart("Fade", FadeOut());
}

Sequence Music::FadeOut() {
    // Tunes are no part of play: a switch turned on the pause panel brings one back while play stands still.
    while (audioSource->volume >= kQuietEnough) {
        audioSource->volume -= kFadeStep;
        co_await unscaledSeconds(kFadeStepSeconds);
    }
    // Stop first, then restore the volume; the other way round, the old tune would sound at full
    // volume for a moment.
    audioSource->stopPlaying();
    audioSource->volume = 1;
}

Sequence Music::FadeTo(Type type) {
    co_await FadeOut();
    // Set even while tunes are off, so that SetEnabled() knows which one to start when they are
    // turned on.
    currentType = type;
    audioSource->clip = musicClips[static_cast<std::size_t>(type)];
    if (IsEnabled()) audioSource->play();
    audioSource->volume = 1;
}

void Sound::created() {
    instance = this;
}

bool Sound::IsEnabled() {
    return SecuredPrefs::GetSwitch(kSoundSwitch, true);
}

void Sound::SetEnabled(bool enabled) {
    SecuredPrefs::SetSwitch(kSoundSwitch, enabled);
    UpdateSetting();
}

void Sound::UpdateSetting() {
    if (audioSource) audioSource->volume = IsMuted() ? 0.0f : 1.0f;
}

void Sound::Play(Others type, float volume) {
    // While muted, the volume has to stay at 0. Otherwise the player keeps this volume, and later
    // button clicks use it too.
    if (!IsMuted()) audioSource->volume = volume;
    audioSource->playOneShot(otherClips[static_cast<std::size_t>(type)], 1);
}

void Sound::PlayButton(Button type) {
    audioSource->playOneShot(buttonClips[static_cast<std::size_t>(type)], 1);
}

// The first UpdateUI() belongs here and not in the constructor, where the virtual isOn() could not
// yet reach the derived class.
void ToggleButton::created() {
    UpdateUI();
    button->onClick.subscribe(this, [this] {
        toggle();
        // A parent's choice outlasts the app being closed at once.
        gameSettings().save();
        UpdateUI();
        // Played after the switch has flipped: turning effects off is silent, and turning them on
        // is heard.
        if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
    });
}

void ToggleButton::update() {
    if (content) button->interactable = content->opacity() >= kPressableOpacity;
}

void ToggleButton::UpdateUI() {
    const bool on = isOn();
    icon->setSprite(on ? look_.onIcon : look_.offIcon);
    disc->setSkin(on ? look_.onColor : kOffDisc);
}

ButtonMusicToggle::ButtonMusicToggle() : ToggleButton({"pipeway/music-on", "pipeway/music-off", palette::berry}) {}

void ButtonMusicToggle::ToggleMusic() {
    if (Music::instance) Music::instance->SetEnabled(!Music::IsEnabled(), true);
}

ButtonSoundToggle::ButtonSoundToggle() : ToggleButton({"pipeway/sound-on", "pipeway/sound-off", palette::violet}) {}

// The setting changes before MainController is told, so that it finds the new state.
void ButtonSoundToggle::ToggleSound() {
    if (Sound::instance) Sound::instance->SetEnabled(!Sound::IsEnabled());
    if (MainController::instance) MainController::instance->FollowSoundSwitch();
}

void GameMaster::created() {
    if (instance && instance.get() != this) {
        // A second holder removes itself and leaves `instance` on the first.
        object().destroy();
        return;
    }
    instance = this;
    scenes::keep(object());
}

void ensureGameMaster() {
    if (GameMaster::instance) return;
    Object& holder = scenes::root().addChild("GameMaster");
    holder.add<GameMaster>();

    auto& music = holder.addChild("Music").add<Music>();
    // The players are assigned after add() returns, so created() in Music and Sound must not count
    // on them.
    music.audioSource = music.add<AudioSource>("", true);
    music.audioSource->group = SoundGroup::Music;
    music.musicClips = {"", "pipeway/tune-1", "pipeway/tune-2"};

    auto& sound = holder.addChild("Sound").add<Sound>();
    sound.audioSource = sound.add<AudioSource>();
    sound.buttonClips = {"pipeway/switch"};
    // In the order of Sound::Others, whose values are the indices.
    sound.otherClips = {"pipeway/slide", "pipeway/win", "pipeway/get-star"};
}

void SetMusic() {
    if (!Music::instance) return;
    const double now = unscaledClock();
    if (tuneChoice.lastMusicIndex == 0) {
        // The upper bound is left out, so this gives 1 or 2.
        tuneChoice.lastMusicIndex = rng::integer(1, 3);
    } else if (now - tuneChoice.lastMusicTime > kSecondsBetweenTunes) {
        // Swaps the two: 3 - 1 = 2 and 3 - 2 = 1. After a change at 100 s, a call at 120 s keeps
        // the tune and the time, so a call at 131 s changes it.
        tuneChoice.lastMusicIndex = 3 - tuneChoice.lastMusicIndex;
    } else {
        // The same tune goes on, or starts again after a visit elsewhere, without renewing the time.
        Music::instance->Play(static_cast<Music::Type>(tuneChoice.lastMusicIndex));
        return;
    }
    tuneChoice.lastMusicTime = now;
    Music::instance->Play(static_cast<Music::Type>(tuneChoice.lastMusicIndex));
}

void playEffect(Sound::Others type, float volume) {
    if (Sound::instance) Sound::instance->Play(type, volume);
}

}  // namespace playnest::pipeway
