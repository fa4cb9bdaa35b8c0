#include "games/color_rings/RingsSound.h"

namespace playnest::color_rings {

void PlaySfx::Play() {
    if (!source) return;
    source->pitch = rng::real(minPitch, maxPitch);
    source->playOneShot(sound);
}

void PlaySfx::activated() {
    if (playOnAwake) Play();
}

PlaySfx* SoundCollection::GetSfx(SoundId id) const {
    for (const SoundItem& item : collection) {
        if (item.soundId == id) return item.source.get();
    }
    return nullptr;
}

void SoundCollection::play(SoundId id) const {
    if (PlaySfx* sfx = GetSfx(id)) sfx->Play();
}

}  // namespace playnest::color_rings
