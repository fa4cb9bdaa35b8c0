#pragma once

#include "games/goat_runner/GoatRunnerFigure.h"
#include "kit/play/Swipe.h"

namespace playnest::goat_runner {

/// Follows the runner up the stage, and closes in on it when the round is over.
class GoatRunnerCamera : public Component {
public:
    Ref<Object> target;
    bool doZoom = false;

    void start() override;
    void lateUpdate() override;
    void shakeShort();
    void shakeLong();
};

/// The runner. It runs up the stage by itself; swipes make it hop a lane or jump.
class GoatRunnerPlayer : public Component {
public:
    /// Screen pixels.
    static constexpr float SWIPE_THRESHOLD_W = 120;
    static constexpr float SWIPE_THRESHOLD_H = 50;
    /// Where its feet and its shadow are on the ground, from its middle.
    static constexpr float shadowValue = -0.443f;
    static constexpr float kShadowScale = 0.4f;
    static constexpr float kHopSeconds = 0.3f;
    static constexpr float kRiseSeconds = 0.5f;

    Ref<Body> body;
    Ref<Collider> collider;
    Ref<RunnerFigure> figure;
    Ref<AudioSource> audioSource, loopSource;
    Ref<GoatRunnerCamera> mainCam;
    Ref<Object> Shadow, poofEffect;
    Event<> onPlayerFinishedFailed, onPlayerFinishedWin;

    float maxSpeed = 0;
    /// Counts the contacts with triggers of no known kind, such as the start line. Only above 0 is the run steered.
    int hasDied = 0;
    bool hasStarted = false;
    bool hasEnded = false;
    bool hasPaused = true;
    bool upInAir = false;
    bool onGrass = true;
    bool gameCompleted = false;

    void PlayerStart();
    void PausePlayer() { loopSource->stopPlaying(); }
    /// Plays the running sound, if it is running.
    void ResumePlayer();
    bool takesSwipes() const { return !hasPaused && !upInAir; }
    /// How long the second part of a jump takes.
    float fallSeconds() const { return (6 - maxSpeed) * 0.15f; }

    void start() override;
    void update() override;
    void lateUpdate() override;
    void triggerBegan(Collider& other) override;
    void triggerEnded(Collider& other) override;

private:
    Sequence playRunAnimation();
    void checkSwipe(Vec2 stroke);
    void OnSwipeLeft() { hop(-1); }
    void OnSwipeRight() { hop(1); }
    void OnSwipeUp();
    void hop(float side);
    void takeOff(std::string_view sound);
    void land();
    void threeStepsBack();
    void WaitBeforeCheck();
    void checkForDeath();
    Sequence WaitBeforeCelebrate();
    bool isOut() const { return hasEnded || gameCompleted; }

    /// The fall of the last jump.
    float upTime = 0;
    StrokeReader strokes_{StrokeReader::Fingers::NewestOffInterface};
};

}  // namespace playnest::goat_runner
