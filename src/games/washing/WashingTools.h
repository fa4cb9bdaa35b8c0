#pragma once

#include "games/washing/WashingDino.h"
#include "kit/play/Draggable.h"

namespace playnest::washing {

/// A tool is pressed through a collider on its own object, and cleans through `WorkArea` while it is held. Held away
/// from its dirt it still removes a little at every time step, so that waving it anywhere gets the job done.
class WashingTool : public Draggable {
public:
    Ref<Collider> WorkArea;
    Ref<WashingDino> Dino;
    /// The loop of its work.
    Ref<AudioSource> audioSource;
    /// Has the triggers "On" and "Off".
    Ref<Animator> animator;
    /// Raised when it is back home.
    Event<> onReleased;

    void initComponent() { settleHere(); }

    /// @name Contacts of the work area. Dirt is known by its name.
    virtual void entered(Collider& /*other*/) {}
    virtual void touches(Collider& other) = 0;
    virtual void left(Collider& /*other*/) {}

protected:
    void pickedUp() override;
    void dropped() override;
    void arrivedHome() override { onReleased(); }

    void restartTimeProgress() { restart("DoTimeProgress", DoTimeProgress()); }
    void stopTimeProgress() { stop("DoTimeProgress"); }
    virtual Sequence DoTimeProgress() { co_return; }
};

/// Hands the contacts of a work area to its tool, which must not hear those of its press area.
class WorkAreaRelay : public Component {
public:
    Ref<WashingTool> tool;

    void triggerBegan(Collider& other) override { tool->entered(other); }
    void triggerStays(Collider& other) override { tool->touches(other); }
    void triggerEnded(Collider& other) override { tool->left(other); }
};

class WashingFan : public WashingTool {
public:
    Event<> onTimeProgress;

    WashingFan() { dragOffset = {-0.3f, 0.8f}; }
    void touches(Collider& other) override;

private:
    void pickedUp() override;
    void dropped() override;
    Sequence DoTimeProgress() override;
};

class WashingShower : public WashingTool {
public:
    Ref<Particles> Effect;

    void entered(Collider& other) override;
    void touches(Collider& other) override;
    void left(Collider& other) override;

private:
    void pickedUp() override;
    void dropped() override;
    Sequence DoTimeProgress() override;
};

/// A tool that sounds only while it rubs something, and may bubble.
class RubbingTool : public WashingTool {
public:
    Ref<Particles> Effect;

    void update() override;

protected:
    /// Call in every step of contact.
    void rub();
    void setBubbleRate(float rate);

private:
    Sequence StopSoundLoop();

    bool rubbing_ = false;
    bool rubbedThisStep_ = false;
};

class WashingSponge : public RubbingTool {
public:
    WashingSponge() { dragOffset = {0, 0.3f}; }
    void touches(Collider& other) override;

private:
    void pickedUp() override;
    Sequence DoTimeProgress() override;
};

class WashingTowel : public RubbingTool {
public:
    void touches(Collider& other) override;

private:
    Sequence DoTimeProgress() override;
};

class WashingStickerSponge : public RubbingTool {
public:
    Event<float> onStickerProgress;

    WashingStickerSponge() { dragOffset = {0, 0.3f}; }
    void touches(Collider& other) override;

private:
    void pickedUp() override;
};

}  // namespace playnest::washing
