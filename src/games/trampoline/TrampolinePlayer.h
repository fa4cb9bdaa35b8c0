#pragma once

#include "games/trampoline/TrampolinePieces.h"
#include "kit/cast/Dino.h"

namespace playnest::trampoline {

/// The bouncing dino. It waits in the air, falls, and is sent up again by every drum that catches it; a drum catches
/// it straight up at its middle and the more sideways the further out. It lies dizzy for a while where it falls.
class TrampolinePlayer : public Component {
public:
    /// The side drums' push.
    static constexpr float kMaxXSpeed = -4.8f;
    static constexpr float kMaxYSpeed = 11.1f;
    static constexpr float kSquarerMaxYSpeed = 10.6f;
    /// How hard an off-centre catch sends it sideways: this times the cube of the distance from the drum's middle.
    static constexpr float kSidewaysPerCube = 9;
    /// The left side drum keeps this share of the bounce, until the next catch.
    static constexpr float kLeftDrumDamping = 0.7f;
    static constexpr float kSecondsOnTheFloor = 2;

    Ref<Animator> mainDrum, sideDrum;
    /// The two dinosaurs, one of which plays; each bounce shows its next pose.
    Ref<Dino> greenDino, orangeDino, currentDino;
    Ref<Object> effect, starsEffect;
    Ref<TrampolineMainDrum> mainDrumObj;
    Ref<AudioSource> audioSource;
    Ref<Body> rb;
    Ref<Collider> collider;
    int dinoIndex = 0;
    float maxXSpeed = kMaxXSpeed;
    float maxYSpeed = kMaxYSpeed;
    float currentXSpeed = 0;
    float currentYSpeed = 0;
    float timeToStart = 0.1f;
    bool gameStarted = false;
    /// Lying on the floor.
    bool hasFinished = false;
    Event<> onDinoDown;

    void created() override;
    void start() override;
    void triggerBegan(Collider& other) override;

    /// Shows the dino and lets it fall after `timeToStart`.
    void Activate();
    /// Hides it, with a puff. It stays put until it is activated again.
    void Deactivate();
    /// Holds it still where it is.
    void Completed();
    void ChangeDinoSprite();

private:
    Sequence StartBouncing();
    Sequence DinoDown();
    void bounceOffMainDrum();
    void bounceOffSideDrum(bool fromLeft);
    void hitTheFloor();
    void holdStill();
};

}  // namespace playnest::trampoline
