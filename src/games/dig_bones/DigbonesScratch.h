#pragma once

#include "kit/play/Draggable.h"

namespace playnest::dig_bones {

/// A drift of sand. It thins with each touch of the brush, and the fourth clears it.
class DigbonesDirtScratch : public Component {
public:
    Ref<Sprite> graphic;
    Ref<Object> puffEffect;
    Event<> onPartCompleted;

    void makeEffect();

private:
    static constexpr int kLives = 3;
    int live = kLives;
};

/// What the child scratches with; it looks like a brush.
class DigbonesFinger : public Draggable {
public:
    Ref<Object> hand, graphic;
    Ref<AudioSource> audioSource;
    /// Raised when it is back at rest.
    Event<> onFingerUp;

    void start() override;
    void triggerBegan(Collider& other) override;
    void Deactivate();

private:
    void pickedUp() override;
    void dropped() override;
    void arrivedHome() override { onFingerUp(); }
    void GoBackToInt();
};

/// The first stage: sand covers the pit, and most of it must be brushed away.
class DigbonesScrtach : public Component {
public:
    /// For tall screens, and for squarer ones.
    std::array<Template, 2> sandsPrefabs;
    Ref<DigbonesFinger> finger;
    Event<float> onScrtachProgress;
    Event<> onScrtachCompleted;

    bool gameCompleted = false;

    void created() override;
    void start() override;

private:
    void PartCompleted();
    void FingerUp();

    std::vector<Ref<Object>> sands;
    int numCompleted = 1;
    bool reported_ = false;
};

}  // namespace playnest::dig_bones
