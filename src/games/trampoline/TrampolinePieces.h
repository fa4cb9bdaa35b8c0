#pragma once

#include "engine/Engine.h"
#include "kit/effects/Effects.h"

namespace playnest::trampoline {

inline constexpr std::string_view kBalloonTag = "TrampolineBalloon";

/// The drum at the bottom, which a finger drags sideways. Its object is named "MainDrum", which the dino's trigger
/// reads; a larger grip below it takes the presses.
class TrampolineMainDrum : public Component {
public:
    /// Half the width of its shell, squashed by a catch: its middle keeps this far inside the screen's edges.
    static constexpr float kHalfWidth = 1.2f;

    Ref<Object> effect;
    Ref<Collider> pc;
    Ref<Animator> animator;
    bool isActive = false;
    float initYpos = 0;

    void created() override;
    void start() override;
    void update() override;
    /// From the grip: a finger has it, or has let go.
    void hold(bool held) { held_ = held; }
    bool held() const { return held_; }

    /// Shows the drum and lets it catch and be dragged.
    void Activate();
    void ActiveAfterFall() { pc->setEnabled(true); }
    void makeBounceEffect(float x);

private:
    bool held_ = false;
};

/// Where a finger takes hold of the main drum: more than the drum itself, for small fingers.
class TrampolineDrumGrip : public Component {
public:
    Ref<TrampolineMainDrum> drum;

    void pressed() override;
    void released() override { drum->hold(false); }
};

/// A drum on its side that slides in at the edge of the screen and knocks the dino back towards the middle.
class TrampolineSideDrum : public Component {
public:
    static constexpr float kSlideSeconds = 0.5f;

    Ref<Collider> pc;
    Vec3 initPosition{0}, hiddenPosition{0};
    bool isLeft = false;

    void created() override;
    void showDrum();
    void hideDrum();
};

/// One balloon: it grows in after its delay, and pops when the dino flies through it.
class TrampolineBaloon : public Component {
public:
    static constexpr float kGrowSeconds = 0.5f;

    std::vector<std::string> balloonSprites;
    Effect effect = Effect::Confetti;
    Ref<Sprite> picture;
    Ref<Collider> collider;
    Ref<AudioSource> audioSource;
    bool isActive = true;
    Vec2 originalScale{1};
    Event<> onBalloonPopped;

    void created() override;
    void start() override;
    void triggerBegan(Collider& other) override;
    void Show(float delay);

private:
    Sequence growAfter(float delay);
};

/// A group of balloons in the air, made from a layout. It counts them down as they pop.
class TrampolineBalloonGroup : public Component {
public:
    /// Balloons of a group come in over so many seconds.
    static constexpr float kLatestShow = 20;

    std::vector<Ref<TrampolineBaloon>> balloons;
    int count = 0;
    Event<> onBalloonAction;
    Event<> onAllCompleted;

    void start() override;
    void destroyed() override;

private:
    void popped();
};

}  // namespace playnest::trampoline
