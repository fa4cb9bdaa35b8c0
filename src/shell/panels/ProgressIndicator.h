#pragma once

#include "engine/Engine.h"

namespace playnest {

/// A bar that fills from the left, with a knob at the end of the filled part.
class UIProgressIndicator : public Component {
public:
    static constexpr float kWidth = 660;

    Ref<Sprite> SliderBg, SliderValue, SliderKnob;
    Ref<AudioSource> audioSource;
    /// From 0 to 1. Change it with setProgress.
    float progress = 0;

    void setProgress(float value);
    /// A picture of any size is fitted to the knob.
    void SetKnobSprite(std::string_view img);
    /// Pulses the knob with a ping, again and again until there is progress.
    void AnimateKnob();

private:
    Sequence pulse();
};

/// Adds "ProgressBar" to an object of a canvas. The bar is centred on its object.
UIProgressIndicator& addProgressBar(Object& parent);

}  // namespace playnest
