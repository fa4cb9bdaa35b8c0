#pragma once

#include "games/dentist/DentistTargets.h"
#include "kit/play/Draggable.h"

namespace playnest::dentist {

class DentistTray;
class DentistTrayGroup1;

/// A tool can be dragged for as long as its tray is in, but treats teeth only in its turn.
class DentistTool : public Draggable {
public:
    /// The working end, which touches only while the tool is in use.
    Ref<CircleCollider> tip;
    Ref<AudioSource> audioSource;
    /// Only some tools have these three.
    Ref<AudioSource> BrushLoop;
    Ref<Particles> effect;
    Ref<Animator> animator;
    std::string ActivityIcon;
    const std::string targetTag;

    bool isActive = false;
    float progress = 0;
    float ProgressTotal = kTargetsOfAKind;
    float ProgressCount = 0;
    Event<float> onProgress;
    /// Raised at home after a drag, by the tools that can end a tray.
    Event<> onReleased;

    void start() override { tip->setEnabled(false); }
    void initStartPosition() { settleHere(); }
    /// Its turn begins.
    virtual void initComponent() { isActive = true; }
    /// Outlines the teeth that it is to treat.
    virtual void activateTargets(const DentistTrayGroup1&) const {}

    /// @name Contacts of the tip
    virtual void tipMet(Collider&) {}
    virtual void tipTouches(Collider&) {}
    virtual void tipLeft(Collider&) {}

protected:
    explicit DentistTool(std::string targetTag) : targetTag(std::move(targetTag)) {}

    void pickedUp() override;
    void dropped() override;
    void arrivedHome() override;

    /// Counts `partial`, a share of one target, on top of those that are finished.
    void report(float partial);
    void countFinished();
    void setEmission(float rate);
};

/// Passes on the contacts of a tool's working end. It has the tool's only body, so the handle touches no tooth.
class ToolTip : public Component {
public:
    void triggerBegan(Collider& other) override { tool().tipMet(other); }
    void triggerStays(Collider& other) override { tool().tipTouches(other); }
    void triggerEnded(Collider& other) override { tool().tipLeft(other); }

private:
    DentistTool& tool() const { return *getInParents<DentistTool>(); }
};

/// Works on a target a little at every physics step.
class SteadyTool : public DentistTool {
public:
    void tipTouches(Collider& other) override;
    void tipLeft(Collider& other) override;

protected:
    using DentistTool::DentistTool;
    virtual void treat(Collider& target) = 0;
    /// For a target that counts down to 0.
    void reportLifeLeft(int life);
};

/// Hums from press to release, in its turn or not.
class PoweredTool : public SteadyTool {
protected:
    using SteadyTool::SteadyTool;
    void pickedUp() override;
    void dropped() override;
};

/// The last tool of a tray, which leaves once this is back on it.
class FinishingTool : public PoweredTool {
protected:
    using PoweredTool::PoweredTool;
    void arrivedHome() override;
};

/// Carries the twigs to the side tray, one at a time.
class DentistToolTweezers : public DentistTool {
public:
    DentistToolTweezers() : DentistTool(kTwigTag) {}

    Ref<Object> Graphics, TwigPosition;
    Ref<DentistTray> Tray;
    Ref<Object> Twig;
    bool hasTwig = false;
    bool canPickUp = true;

    void tipMet(Collider& other) override;

private:
    void InsertTwig(Object& twig);
    void dropTwig();
    Sequence PickupCollDown();
};

class DentistToolBrush : public SteadyTool {
public:
    DentistToolBrush() : SteadyTool(kTopDirtTag) {}
    void activateTargets(const DentistTrayGroup1& tray) const override;
    void tipLeft(Collider& other) override;

private:
    void treat(Collider& target) override;
};

class DentistToolWhitening : public FinishingTool {
public:
    DentistToolWhitening() : FinishingTool(kBottomDirtTag) {}
    void activateTargets(const DentistTrayGroup1& tray) const override;

private:
    void treat(Collider& target) override;
};

class DentistToolPaste : public SteadyTool {
public:
    DentistToolPaste() : SteadyTool(kCrackTag) {}
    void activateTargets(const DentistTrayGroup1& tray) const override;
    void tipLeft(Collider& other) override;

private:
    void treat(Collider& target) override;
};

class DentistPolishTool : public FinishingTool {
public:
    DentistPolishTool() : FinishingTool(kCrackTag) {}
    void start() override;
    void activateTargets(const DentistTrayGroup1& tray) const override;

private:
    void pickedUp() override;
    void dropped() override;
    void treat(Collider& target) override;
};

class DentistDrillTool : public PoweredTool {
public:
    static constexpr float kRestAngle = -5;

    DentistDrillTool() : PoweredTool(kCariesTag) {}
    void activateTargets(const DentistTrayGroup1& tray) const override;

private:
    void pickedUp() override;
    void dropped() override;
    void treat(Collider& target) override;
};

/// Leaves the finger to tip a spoonful into any drilled cavity that it meets, even before its turn.
class DentistCariesSpoon : public DentistTool {
public:
    static constexpr float kRestAngle = 12;

    DentistCariesSpoon();

    Ref<Object> SpoonFill;

    void start() override;
    void initComponent() override;
    void activateTargets(const DentistTrayGroup1& tray) const override;
    void tipMet(Collider& other) override;

private:
    void pickedUp() override;
    void arrivedHome() override;
    Sequence pour(Vec2 cavity);
};

class DentistToolLight : public FinishingTool {
public:
    DentistToolLight() : FinishingTool(kCariesTag) {}

    Ref<Object> Light;

    void initComponent() override;
    void activateTargets(const DentistTrayGroup1& tray) const override;

private:
    void pickedUp() override;
    void dropped() override;
    void treat(Collider& target) override;
};

}  // namespace playnest::dentist
