#pragma once

#include "engine/Engine.h"
#include "kit/cast/Dino.h"

namespace playnest {

/// The play button: it fades in after the intro and pulses until it is pressed.
class LandingPageHandler : public Component {
public:
    Ref<Button> playButton;
    Ref<AudioSource> audioSource;
    std::string ButtonSnd;

    void showPlayButton();
    void LoadMenu();

    void created() override;

private:
    Sequence animatePlay();
};

/// Counts the launch and brings on the three dinosaurs. The intro's animation calls its steps.
class LandingMainSceneController : public Component {
public:
    Ref<LandingPageHandler> LandingUI;
    /// Inactive at first.
    Ref<Dino> Dino1, Dino2, Dino3;
    Ref<AudioSource> audioSource;
    std::string dinoFlySnd, dino1Snd, dino2Snd;
    Ref<Object> TopElements, BottomElements, Moon;
    int GameRunCount = 0;

    void doDinoAnimation() { AnimateDino1(); }
    void AnimateDino2();
    void AnimateDino3();
    void Dino1Sound() { audioSource->playOneShot(dinoFlySnd); }
    void Dino2Sound() { audioSource->playOneShot(dino1Snd); }
    void Dino3Sound() { audioSource->playOneShot(dino2Snd); }
    void onAnimationEnded() { LandingUI->showPlayButton(); }

    void start() override;

private:
    void countLaunch();
    void pinDecorations();
    void AnimateDino1();
    void popUp(Ref<Dino> dino, float seconds, const char* trigger);
};

/// Switches crash reporting on, once its check has passed.
class CrashReportingInit : public Component {
public:
    void start() override;
};

/// Starts the wind in the leaves.
class GroundScene : public Component {
public:
    void start() override { get<Animator>()->setTrigger("onBlowLeaves"); }
};

void buildLanding(Object& root);

}  // namespace playnest
