#pragma once

#include "engine/Engine.h"

/// What the tools take off the dinosaur. Each piece has a power, which a touching tool wears down by one a step.
namespace playnest::washing {

class WashingLeaf : public Component {
public:
    Ref<AudioSource> audioSource;
    int power = 100;
    Event<> onLeafRemoved;

    void start() override { power = rng::integer(80, 130); }
    void reducePower();
    void flyAway();

private:
    void Shake();
    Sequence flutter();

    bool hasFlown = false;
    std::optional<float> initRotation;
};

class WashingFoam : public Component {
public:
    int power = 50;
    Event<> onFoamRemoved;

    void start() override { power = rng::integer(50, 80); }
    void reducePower();
    void removeFoam();

private:
    void foamFall();
};

using FoamList = std::vector<Ref<WashingFoam>>;

/// Lathers up as it is scrubbed, and vanishes under its fifth blob of foam.
class WashingStain : public Component {
public:
    Template FoamPrefab;
    std::vector<std::string> FoamSprites;
    int power = 100;
    Event<const FoamList&> onStainRemoved;

    void reducePower(int pow);

private:
    void addFoam();

    FoamList AllFoam;
};

/// Unseen until the shower wets its place.
class WashingWater : public Component {
public:
    Ref<Sprite> Bead;
    Ref<Particles> WaterFX;
    int power = 50;
    bool isOn = false;
    Event<> onWaterRemoved;

    void start() override;
    void turnOn();
    /// Shows the drop without making it drip.
    void showBead();
    void reducePower(int pow);
    void removeWater();

private:
    int rateOverTime = 0;
};

}  // namespace playnest::washing
