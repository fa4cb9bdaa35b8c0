#pragma once

#include "engine/Engine.h"

namespace playnest::burgers {

/// Something on the stove that a hand points at for two seconds, and that glows until it has been pressed.
class HintedControl : public Component {
public:
    Ref<Object> hand, glow;

    void ShowSignal();

protected:
    void hideSignal();
};

/// The stove's switch. It takes no press before its hint.
class BurgersKnob : public HintedControl {
public:
    Ref<Object> kswitch;
    Ref<Collider> collider;
    bool isOn = false;
    Event<> onOvenOn, onOvenOff;

    void created() override;
    void released() override;
    void ShowSignal();

private:
    void SwitchOn();
    void SwitchOff();

    float initScaleX = 1;
};

/// Slides under the patty when it is pressed.
class BurgersSpatula : public HintedControl {
public:
    bool isActive = false;
    /// A flip has begun; the spatula has reached the patty.
    Event<> onSpatulaStart, onSpatulaReady;

    void created() override { initPos = position(); }
    void released() override;
    void Activate() { isActive = true; }
    void Deactivate();
    void MeatReady();
    void RemoveSpatula() { setActive(false); }

private:
    Sequence flip();

    Vec2 initPos{0};
    bool meatFlipped = false;
};

/// The patty on the stove.
class BurgersMeat : public Component {
public:
    /// Raw, cooked and burnt.
    std::array<std::string, 3> meatTypes;
    Ref<Sprite> meatGraphic;
    Ref<Object> smokeEffect, burnEffect;
    Ref<AudioSource> audioSource;

    void created() override;
    void ShowMeat();
    void FlipMeat();
    void MeatReady();
    void BurnMeat();
    void ActivateSmoke();
    void DeactivateSmoke();

private:
    float initYPos = 0;
    float initYScale = 1;
};

/// The cooking bar: green at first, and red from half-way on.
class BurgerTimer : public Component {
public:
    static constexpr float maxScale = 0.73f;

    Ref<Sprite> rect;

    void created() override { ReserProgress(); }
    void SetProgress(float progress);
    void ReserProgress();

private:
    void SetGreenColor();
};

/// The stove and its cooking clock. Each side of the patty may be flipped from the fifth tick, and burns after the
/// tenth.
class BurgersOven : public Component {
public:
    static constexpr int maxMeatLive = 10;

    Ref<BurgersMeat> meat;
    Ref<BurgersKnob> knot;
    Ref<BurgersSpatula> spatula;
    Ref<BurgerTimer> Timer;
    /// What shows that it heats.
    Ref<Object> flames;
    Ref<AudioSource> audioSource;
    Event<> onOvenBurned, onOvenCompleted;

    bool isOn = false;
    /// The ticks that the present side has had.
    int meatLive = 0;
    bool meatFlipped = false;

    void created() override;
    void start() override;
    void ShowOven() { run(arrive()); }
    void HideOven();

private:
    Sequence arrive();
    Sequence WaitBeforeShowSignal();
    void OvenIsOn();
    void OvenIsOff();
    void setHeat(bool on);
    void startTicking();
    Sequence OnOvenRuning();
    void burn();
    void TurnOffSmoke() { meat->DeactivateSmoke(); }
    void FlipMeat();
    void stopCooking();
    Sequence WaitBeforeRestartingTimer();
    Sequence WaitBeforeOvenCompleted();

    float initXPos = 0;
    /// The patty is done or burnt, and nothing changes that.
    bool finished_ = false;
};

}  // namespace playnest::burgers
