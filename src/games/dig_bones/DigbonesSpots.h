#pragma once

#include "engine/Engine.h"

namespace playnest::dig_bones {

/// The bar over a spot that is being worked.
class DigbonesTimer : public Component {
public:
    Ref<Object> rect;

    void SetProgress(float progress);
    void ResetProgress();
};

/// The picture of a bone that lies in a spot.
class DigbonesDinopart : public Component {
public:
    Ref<Sprite> graphic;
    int dinoIndex = 0;

    void SetDinoSprite(int index);
};

/// What a dirt heap and a rock have in common: each is worked once, and may hide a bone.
class DigbonesSpot : public Component {
public:
    Ref<Object> graphic;
    Ref<DigbonesTimer> dirtTimer;
    /// Where a bone sits.
    Ref<Object> dinoPart;
    /// Looks out of a spot that had no bone.
    Ref<Object> worm;

    int objectIndex = 0;
    /// From the moment that work on it starts.
    bool completed = false;
    /// Empty if it hides no bone.
    Ref<Object> dPart;

    void SetDinoPart(Object& part);
    void ActivateTimer() { dirtTimer->setActive(true); }
    virtual void SetProgress(float pr) { dirtTimer->SetProgress(pr); }
    /// The work is done: the spot opens.
    void DeactivateTimer();

private:
    /// The way in which this kind of spot opens and shows off its bone.
    virtual void open() = 0;
    Sequence WaitBeforeDeactivate();
};

class DigbonesDirt : public DigbonesSpot {
private:
    void open() override;
};

class DigbonesRock : public DigbonesSpot {
public:
    std::vector<std::string> diffRocks;
    Ref<Object> puffEffect, crack1, crack2;
    Ref<AudioSource> audioSource;

    void created() override;
    void RotateRock();
    void SetProgress(float pr) override;

private:
    void open() override;
    void AnimateRock();

    bool animated = false;
};

}  // namespace playnest::dig_bones
