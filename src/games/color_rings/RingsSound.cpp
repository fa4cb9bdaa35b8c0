/*
 * Plays the puzzle's effects by id and runs the switch that sets the volume of the whole effects
 * group. The stored setting decides: a press flips and saves it, then apply reads it back and sets
 * volume, icon and disc together.
 */
#include "games/color_rings/RingsSound.h"

#include "kit/Palette.h"
#include "shell/panels/Panel.h"
#include "shell/services/GameSettings.h"

namespace playnest::color_rings {
namespace {

constexpr const char* kOnIcon = "color_rings/sound-on";
constexpr const char* kOffIcon = "color_rings/sound-off";
constexpr const char* kClick = "color_rings/switch";
/// A switched-off button looks switched off before its icon is read.
constexpr Color kOffDisc = Color::hex(0xa99fbf);

}  // namespace

void PlaySfx::Play() {
    if (!source) return;
    source->pitch = rng::real(minPitch, maxPitch);
    source->playOneShot(sound);
}

void PlaySfx::activated() {
    if (playOnAwake) Play();
}

PlaySfx* SoundCollection::GetSfx(SoundId id) const {
    // The first item with the id wins.
    for (const SoundItem& item : collection) {
        if (item.soundId == id) return item.source.get();
    }
    return nullptr;
}

bool SfxButton::IsOn() {
    // A number other than 1 counts as off.
    return gameSettings().getInt(kKey, 1) == 1;
}

void SfxButton::ChangeState() {
    gameSettings().setInt(kKey, IsOn() ? 0 : 1);
    // A parent's choice outlasts the app being closed at once.
    gameSettings().save();
    apply();
    // Heard only when it turns the effects on.
    playSound(kClick);
}

void SfxButton::created() {
    // Read before apply changes the volume, or destroyed would give back the switch's own value.
    foundVolume_ = audio::groupVolume(SoundGroup::Effects);
    apply();
    button->onClick.subscribe(this, &SfxButton::ChangeState);
}

void SfxButton::update() {
    // Without a content object the button is left as it is.
    if (content) button->interactable = content->opacity() >= kPressableOpacity;
}

void SfxButton::destroyed() {
    audio::setGroupVolume(SoundGroup::Effects, foundVolume_);
}

void SfxButton::apply() {
    const bool on = IsOn();
    audio::setGroupVolume(SoundGroup::Effects, on ? 1.0f : 0.0f);
    icon->setSprite(on ? kOnIcon : kOffIcon);
    disc->setSkin(on ? palette::violet : kOffDisc);
}

void SoundCollection::play(SoundId id) const {
    if (PlaySfx* sfx = GetSfx(id)) sfx->Play();
}

}  // namespace playnest::color_rings
