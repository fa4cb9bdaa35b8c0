#pragma once

#include "engine/Engine.h"

namespace playnest::dive {

/// Keeps the dinosaur on the left of the view, and follows it up and down between the seabed and the surface.
class DinoDiveCamera : public Component {
public:
    static constexpr float kLead = 2;
    static constexpr float kLowestY = 0;
    static constexpr float kHighestY = 5;
    /// Narrow screens see less ahead, so the dinosaur keeps further left.
    static constexpr float kNarrowLead = -0.5f;
    static constexpr float kNarrowShape = 1.8f;

    /// The seabed rises by this share of the camera's climb, so that a little sand stays in sight at the surface.
    static constexpr float kSeabedLift = 0.72f;

    Ref<Object> Player;
    float offX = 0;

    /// Lets the object rise with the seabed from where it is now.
    void liftWithSeabed(Object& object) { seabed_.push_back({object, object.y()}); }

    /// What `offX` is on this screen.
    static float leadOffset() { return screen::shape() > kNarrowShape ? kNarrowLead : 0; }

    void created() override { offX = leadOffset(); }
    void lateUpdate() override;

private:
    struct Lifted {
        Ref<Object> object;
        float homeY;
    };
    /// The sand and what grows on it.
    std::vector<Lifted> seabed_;
};

/// Where the water's surface lies in the world with the camera where it is now: at the top of the view, below the top
/// bar, however the camera climbs and dives.
float waterline();

/// The dinosaur's shadow on the sand: larger and fainter the higher it swims, and stirring up sand when it is close.
class DinoDiveGround : public Component {
public:
    Ref<Object> Player;
    Ref<Object> PlayerShadow;
    Ref<Sprite> ShadowSprite;
    Ref<Particles> ShadowEffect;

    void lateUpdate() override;
};

/// A shaft of light that fades in somewhere ahead, and out again.
class DinoDiveRays : public Component {
public:
    Ref<Sprite> sp;

    void start() override;

private:
    Sequence shine();
};

}  // namespace playnest::dive
