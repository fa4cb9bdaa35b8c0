/*
 * Shows four badges one after another, each shrinking from three times its size to one and a half
 * while it fades in, and raises onCountdownComplete when the last has faded out.
 */
#include "shell/panels/CountDown.h"

#include "kit/Palette.h"

namespace playnest {
namespace {

constexpr float kFarScale = 3;
constexpr float kShownScale = 1.5f;
constexpr float kBeatSeconds = 0.8f;
constexpr float kFadeOutSeconds = 0.2f;

Object& addWord(Object& parent, const std::string& name, const std::string& word, float size, Color colour) {
    Object& badge = parent.addChild(name).setScale(kFarScale).setOpacity(0);
    // Undoes the scale at which the badge comes to rest, so the sprite then shows at its own size,
    // while a digit of 200 shows at 300.
    badge.addSprite("panels/count-badge").setSkin(colour).setScale(1 / kShownScale);
    badge.addChild("Word").add<Text>(word, TextStyle{.size = size, .outline = 0.06f});
    return badge;
}

}  // namespace

void UICountDown::startCountdown(float delay) {
    restart("count", count(delay));
}

Sequence UICountDown::count(float delay) {
    co_await seconds(delay);
    const std::vector<Ref<Object>> words{the3, the2, the1, theStart};
    for (const Ref<Object>& word : words) {
        audioSource->playOneShot(word == theStart ? "sfx/start" : "sfx/tick");
        tween(word).scale(kShownScale, kBeatSeconds).ease(Ease::OutExpo);
        // Only the fade in is awaited, so each fade out overlaps the start of the next word. Four
        // beats of 0.8 and the last fade of 0.2 make up the 3.4 seconds.
        co_await tween(word).opacity(1, kBeatSeconds).ease(Ease::OutExpo);
        const Tween fadeOut = tween(word).opacity(0, kFadeOutSeconds).ease(Ease::OutExpo);
        if (word == theStart) fadeOut.then([this] { onCountdownComplete(); });
    }
}

UICountDown& addCountDown(Object& canvas) {
    constexpr float kDigitSize = 200;
    constexpr float kWordSize = 124;
    Object& overlay = canvas.addChild("CountDown");
    auto& countDown = overlay.add<UICountDown>();
    countDown.audioSource = overlay.add<AudioSource>();
    countDown.the3 = addWord(overlay, "the3", "3", kDigitSize, palette::berry);
    countDown.the2 = addWord(overlay, "the2", "2", kDigitSize, palette::orange);
    countDown.the1 = addWord(overlay, "the1", "1", kDigitSize, palette::sun);
    countDown.theStart = addWord(overlay, "theStart", "GO!", kWordSize, palette::mint);
    return countDown;
}

}  // namespace playnest
