/*
 * Lays out a progress bar and moves its fill and knob together. addProgressBar builds the parts
 * and sets them to zero; from then on setProgress places them, while AnimateKnob runs a pulse that
 * reads the same progress to know when to end.
 */
#include "shell/panels/ProgressIndicator.h"

namespace playnest {
namespace {

constexpr float kTrackHeight = 80;
constexpr float kFillHeight = 48;
constexpr float kFillLeft = -UIProgressIndicator::kWidth / 2 + 16;
constexpr float kKnobSize = 144;
// 660 - 72 = 588, so a full bar puts the knob's centre at -314 + 588 = 274.
constexpr float kProgressMaxWidth = UIProgressIndicator::kWidth - kKnobSize / 2;

constexpr float kPulseScale = 2;
constexpr float kSwellSeconds = 0.8f;
constexpr float kShrinkSeconds = 1.5f;

}  // namespace

void UIProgressIndicator::setProgress(float value) {
    progress = value > 0 ? clamp01(value) : 0;  // Also for a share of nothing, which is no number.
    const float width = progress * kProgressMaxWidth;
    // The sprite is placed by its centre, so half the width is added to keep its left end fixed:
    // at 0.5 it is 294 wide and centred at -167.
    SliderValue->setSize({width, kFillHeight}).setLocalPosition({kFillLeft + width / 2, 0});
    SliderValue->setEnabled(width > 0);
    SliderKnob->parent()->setLocalPosition({kFillLeft + width, 0});
}

void UIProgressIndicator::SetKnobSprite(std::string_view img) {
    const Rect bounds = assets::spriteBounds(img);
    // The longer side decides: 288 by 200 is scaled by 0.5. The floor of 1 avoids a division by
    // zero for an empty picture.
    const float fit = kKnobSize / std::max({bounds.size().x, bounds.size().y, 1.0f});
    SliderKnob->setSprite(img).setScale(fit).setLocalPosition(-bounds.centre() * fit);
}

void UIProgressIndicator::AnimateKnob() {
    restart("pulse", pulse());
}

Sequence UIProgressIndicator::pulse() {
    // The knob's picture is scaled to fit, so it is its holder that pulses.
    const Ref<Object> knob = SliderKnob->parent();
    // A pulse that was cut short must not leave a tween competing for the holder's scale.
    killTweens(knob);
    // Progress is checked only after a full swell and shrink, so there is at least one pulse and
    // the loop ends at scale 1.
    do {
        audioSource->playOneShot("sfx/ping");
        co_await tween(knob).scale(kPulseScale, kSwellSeconds).ease(Ease::OutExpo);
        co_await tween(knob).scale(1, kShrinkSeconds).ease(Ease::OutExpo);
    } while (progress == 0);
}

UIProgressIndicator& addProgressBar(Object& parent) {
    Object& object = parent.addChild("ProgressBar");
    object.add<Box>(Vec2{UIProgressIndicator::kWidth, kTrackHeight});
    auto& bar = object.add<UIProgressIndicator>();
    bar.audioSource = object.add<AudioSource>();
    bar.SliderBg = object.addSprite("ui/progress-track").setSize({UIProgressIndicator::kWidth, kTrackHeight});
    bar.SliderValue = object.addSprite("ui/progress-fill");
    // The knob needs a holder of its own, because setProgress moves the sprite's parent.
    bar.SliderKnob = object.addChild("SliderKnob").addSprite("ui/progress-knob");
    bar.setProgress(0);
    return bar;
}

}  // namespace playnest
