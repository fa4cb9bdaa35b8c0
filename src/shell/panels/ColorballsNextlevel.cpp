/*
 * Plays a list of firework effects, each in its own sequence that first waits as many seconds as
 * its place in the list, so the first bursts at once.
 */
#include "shell/panels/ColorballsNextlevel.h"

#include "kit/effects/Effects.h"

namespace playnest {

void ColorballsNextlevel::NextLevelEffects() {
    for (int i = 0; const Ref<Object>& effect : effects) run(burst(effect, i++));
}

// The reference is taken by value because the sequence lives on after the loop that started it.
Sequence ColorballsNextlevel::burst(Ref<Object> effect, int delay) {
    co_await seconds(delay);
    audioSource->playOneShot(rng::pick(fireWorks), 1);
    replayEffect(effect);
}

ColorballsNextlevel& addFireworksFinale(Object& parent, int count, int order) {
    // Shares of the view, from side to side so that each burst is seen apart from the last.
    constexpr std::array<Vec2, 5> kSpots{{{0.3f, 0.72f}, {0.72f, 0.6f}, {0.28f, 0.46f}, {0.68f, 0.8f}, {0.5f, 0.58f}}};
    constexpr float kScalePerCameraSize = 0.22f;
    auto& finale = parent.addChild("NextLevelEffects").add<ColorballsNextlevel>();
    finale.audioSource = finale.add<AudioSource>();
    for (int i = 0; i < count; ++i) {
        // Scaling by the camera's size keeps a burst at the same share of the view: a size of 5
        // gives 1.1.
        Object& shell =
            addEffect(finale, Effect::Fireworks, {.scale = mainCamera().size * kScalePerCameraSize, .order = order});
        shell.setPosition(mainCamera().view().at(kSpots[i % kSpots.size()])).setActive(false);
        finale.effects.emplace_back(shell);
    }
    return finale;
}

}  // namespace playnest
