#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::sing {

/// The band's singers, of which four are hatched in a visit: each has its own part of the song.
inline constexpr int kSingers = 6;
inline constexpr int kPlatforms = 4;

/// A dinosaur of the band. Its part plays from its creation, silent until a tap switches its singing on.
class SingDino : public Component {
public:
    Ref<Dino> dino;
    /// Shown while it sings.
    Ref<Object> effect;
    Ref<AudioSource> audioSource;
    Vec2 originalScale{1};
    bool dinoActive = false;
    bool clickEnabled = false;
    int dinoIndex = 0;
    Event<> onDinoActive;
    Event<> onDinoNotActive;

    /// Rises from the broken egg to its full size; it takes taps a little later.
    void GrowDino();
    /// Silent, or heard again: only while it sings.
    void MuteDino();
    void PlayDino();

    void created() override;
    void start() override;
    void pressed() override;

private:
    void startSinging();
    void stopSinging();
};

/// An egg under the glass, which grows, wobbles, cracks on the second and fourth tap, breaks on the sixth and hatches
/// on the seventh.
class SingEgg : public Component {
public:
    static constexpr int maxMouseClicked = 8;
    /// The two looks of an egg: the colours of its spots.
    static constexpr std::array kLooks{palette::berry, palette::sky};

    Ref<Sprite> wholeEgg, eggTop, eggBottom, eggCrack1, eggCrack2;
    Ref<Collider> collider;
    Ref<AudioSource> audioSource;
    int eggIndex = 0;
    bool clickEnabled = false;
    bool eggCompleted = false;
    int mouseClicked = 0;
    Vec2 initScale{1};
    bool eggAnimating = false;
    /// Raised as the top of the shell flies off.
    Event<> onEggCompleted;

    /// Grows to its full size with a hum of electricity.
    void ScaleEgg();
    /// Takes taps, and wobbles now and then.
    void ActivateEgg();

    void created() override;
    void pressed() override;

private:
    void AnimateEgg();
    void EggAction(int step);
    void ShowEggParts();
    void ShowDino();
    Sequence WaitBeforeEggAnimates(float delay);
};

/// A platform with an egg under a glass dome and a battery of four steps. Taps charge the battery, then grow the egg,
/// then call the mechanical hand to lift the glass away.
class SingPlatform : public Component {
public:
    static constexpr int maxSteps = 4;

    std::vector<Ref<Object>> indicators;
    Ref<Object> glass;
    Ref<SingEgg> egg;
    /// Put where the glass is tapped.
    Ref<Object> hitEffect;
    Ref<Sprite> glow;
    Ref<Object> growEffect;
    /// Shown while the platform's dinosaur sings.
    Ref<Object> platformEffect;
    Ref<Object> dinoParent;
    std::vector<Template> dinoPrefabs;
    float startXPos = 0;
    Ref<Object> hand;
    Ref<Collider> collider;
    Ref<AudioSource> audioSource;
    Ref<SingDino> dino;

    int currentStep = 0;
    /// Taps still needed for the next step of the battery.
    int clicksPerStep = 0;
    /// The egg has grown, and the glass may go.
    bool platformCompleted = false;
    bool platformActive = false;
    int platformIndex = 0;
    float finalXPos = 0;
    bool dinoShown = false;
    bool canClick = true;
    float glassMoveTime = 0.15f;
    bool eggReadyToGrow = false;
    bool nextStep = false;
    /// The battery is charged.
    bool glassCompleted = false;

    /// Raised with `platformIndex` to have the glass lifted away.
    Event<int> onGlassReady;
    /// Raised as its dinosaur hatches.
    Event<> onPlatformCompleted;

    void SetDino(int index);
    /// Slides in after the delay, and takes taps once it is there.
    void SetOnPosition(float delay, bool hasHand);
    /// Lifts the glass away, as the mechanical hand grips it.
    void MoveGlass();
    void MuteDino();
    void PlayDino();
    void Activate() { platformActive = true; }

    void created() override;
    void start() override;
    void pressed() override;

private:
    void charge();
    void AnimateGlass();
    void ShowHand();
    void ShowDino();
    void ActivateDinoEffect();
    void DisactivateDinoEffect();
    Sequence WaitBeforeGrowEgg();
};

}  // namespace playnest::sing
