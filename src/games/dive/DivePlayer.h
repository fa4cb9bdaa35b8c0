#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest::dive {

/// The swimming dinosaur. It strokes on to the right and a little up by itself, and dives down and forward when told.
/// Two knocks from a fish or a crab end its swim, unless a shield pushes them away.
class DinoDivePlayer : public Component {
public:
    static constexpr float diveDistance = 2;
    static constexpr float diveTime = 0.65f;
    static constexpr float swimDistanceX = 2;
    static constexpr float swimDistanceY = 2;
    static constexpr float swimTime = 1.15f;
    /// How high a stroke and how deep a dive may take it.
    static constexpr float kHighestY = 7;
    static constexpr float kLowestSwimY = -6;
    static constexpr float kLowestDiveY = -4.4f;
    static constexpr float kShieldSeconds = 5;
    /// Bubbles a second from the dinosaur as it swims; a dive pours out many more.
    static constexpr float kBreathBubbles = 1.5f;

    Ref<Object> Poof;
    /// The bubble around the dinosaur. It carries the trigger "Shiled", which pushes enemies away.
    Ref<Object> ShieldGraphics;
    /// Bubbles that burst out as the shield ends.
    Ref<Object> ShieldEffectGraphics;
    Ref<Animator> animCon;
    Ref<Dino> dino;
    /// What the hit squashes: the dinosaur as it lies in the water.
    Ref<Object> Figure;
    /// Bubbles from the dinosaur as it swims, which pour off it as it dives.
    Ref<Particles> Wake;
    /// Rings and sparks where a fish or a crab knocks it.
    Ref<Particles> Knock;
    /// A ring of light that spreads from the shield as it comes on.
    Ref<Particles> ShieldRing;
    Ref<AudioSource> audioSource;

    bool is_locked = false;
    /// The next stroke does not rise.
    bool firstDtraight = false;
    bool canBeHit = true;
    bool isSwimming = false;
    bool isShieldActive = false;
    bool isEscaping = false;
    int livesCount = 2;

    Event<> onBeforeComplete, onComplete, onFailed;

    void StartSwim();
    void doDive();
    /// At the end of the dive's clip.
    void onDiveFinished();
    int GetLivesCount() const { return livesCount; }
    /// From entering "GameEnd" on: nothing hurts it and nothing steers it any more.
    bool hasFinished() const { return finished_; }
    /// The last life is lost, and the dinosaur drifts, dazed, until the round ends.
    bool isDead() const { return dead_; }

    void triggerBegan(Collider& other) override;

private:
    void swimCycle();
    void turnTo(float degrees, float seconds);
    void hitByEnemy(const Collider& enemy);
    void die();
    void PlayerEscapeEnemy();
    Sequence blinkPlayer();
    Sequence pourBubbles();
    void showKnock(const Collider& enemy);
    void activateShield();
    Sequence DeactivateShield();
    void PlayGameEnd(Vec2 end, Object& endObject);

    bool finished_ = false;
    bool dead_ = false;
};

}  // namespace playnest::dive
