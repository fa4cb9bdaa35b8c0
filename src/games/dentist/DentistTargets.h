#pragma once

#include "engine/Engine.h"

namespace playnest::dentist {

/// The tags and the name by which tools know what they touch.
inline constexpr const char* kTwigTag = "DentistTwig";
inline constexpr const char* kTopDirtTag = "DentistBrush";
inline constexpr const char* kBottomDirtTag = "DentistWhitening";
inline constexpr const char* kCrackTag = "DentistCrack";
inline constexpr const char* kCariesTag = "DentistCaries";
inline constexpr const char* kOutlineTag = "DentistToothOutline";
inline constexpr const char* kDropZoneName = "TraySide";

/// A patient has this many of each trouble.
inline constexpr int kTargetsOfAKind = 3;
/// Targets count their steps from this down, or up to it.
inline constexpr int kFullLife = 100;

/// Glows round a tooth that wants the current tool.
class DentistToothOutline : public Component {
public:
    void start() override;

private:
    void Pulse();

    Ref<Sprite> Outline;
};

/// The stars over a finished target.
class DentistStarsExplode : public Component {
public:
    Ref<Particles> ExplodeEffect;
    Ref<AudioSource> audioSource;

    void created() override { ExplodeEffect->style.rate = 0; }
    void DoExplode() { run(Explode()); }

private:
    Sequence Explode();
};

/// Something wrong with a tooth.
class ToothTarget : public Component {
public:
    Template ExplodeEffect;
    Ref<Object> Outline;

    void Activate() { Outline->setActive(true); }

protected:
    /// One tool is done with it.
    void finishStage();
    /// The last tool is done with it, and nothing touches it again.
    void heal();
};

/// Fades as it is rubbed.
class Dirt : public ToothTarget {
public:
    float Life = kFullLife;

    /// Returns what is left; 0 when it is gone.
    int reduceLife();

protected:
    explicit Dirt(float step) : step_(step) {}

private:
    float step_;
};

class DentistDirtTop : public Dirt {
public:
    DentistDirtTop() : Dirt(0.5f) {}
};

class DentistDirtBottom : public Dirt {
public:
    DentistDirtBottom() : Dirt(1) {}
};

/// Is glued, and then polished away.
class DenstistCrack : public ToothTarget {
public:
    Ref<Sprite> Glue;
    int PasteLife = 0;
    bool GlueFinished = false;
    int CrackLife = kFullLife;

    void start() override;
    /// Returns the glue so far: kFullLife on the finishing step, and 0 after it.
    int increasePaste();
    /// Returns what is left; 0 when it is gone, and also before it is glued.
    int ReduceCrack();
};

/// Is drilled, filled with three spoonfuls, and cured.
class DentistCaries : public ToothTarget {
public:
    static constexpr int kSpoonfuls = 3;

    Ref<Sprite> DirtySprite, CleanSprite, FullSprite;
    int DirtyLife = 0;
    int FinalLife = kFullLife;
    bool hasDirtyFiished = false;
    int FillCount = 0;
    bool canUseLight = false;

    void Activate(bool useLight);
    /// Returns the drilling so far: kFullLife on the finishing step, and 0 after it.
    int reduceDirtyLife();
    bool canFill() const { return hasDirtyFiished && FillCount < kSpoonfuls; }
    int DoFill();
    /// Returns what is left; 0 when it is cured, and also before the light's turn.
    int reduceFinalLife();
};

}  // namespace playnest::dentist
