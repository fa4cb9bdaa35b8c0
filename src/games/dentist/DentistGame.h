#pragma once

#include "games/dentist/DentistTrays.h"
#include "shell/frame/GameFrame.h"

namespace playnest::dentist {

/// The patient with its mouth open.
class DentistDino : public Component {
public:
    static constexpr int kAnimations = 5;

    std::vector<Ref<Object>> TwigPositions;
    Ref<AudioSource> audioSource;
    std::vector<std::string> DinoSounds;
    Ref<Animator> animator;

    void doRandomAnimation();
    void doRandomDinoSound() { audioSource->playOneShot(rng::pick(DinoSounds)); }
};

/// A dinosaur has toothache, and three trays of tools put it right. Nothing loses.
class DentistGame : public GameFrame {
public:
    /// The height at which each patient's object is placed.
    static constexpr std::array kPatientY{2.09f, 1.08f, 2.8f};

    /// One entry for each patient.
    std::vector<Ref<Object>> AllIntros, AllOutros;
    std::vector<Template> AllChars;
    Ref<Object> CharacterWrap;
    std::vector<Template> TwigTemplates;
    Ref<DentistTrayGroup1> Tray1, Tray2, Tray3;

    Ref<DentistDino> Character;
    Ref<Object> GameIntro, GameOutro;

    void start() override;
    /// After the intro.
    void StartGame();
    /// After the outro.
    void DoComplete() { run(EndDentistActivity()); }

private:
    void seatNextPatient();
    void placeTwigs();
    void chooseTroubles();

    void StartTray1();
    void StartTray2() { bringIn(Tray2); }
    void StartTray3() { bringIn(Tray3); }
    void OnTray1Complete();
    void OnTray2Complete();
    void OnTray3Complete();
    void bringIn(Ref<DentistTrayGroup1> tray);
    void takeAway(Ref<DentistTrayGroup1> tray, std::function<void()> next);

    Sequence DoRandomDinoAnimation();
    void StartGameOutro();
    Sequence EndDentistActivity();
    Sequence ShowEndPanel();

    std::vector<Ref<DentistToothOutline>> Outlines;
};

/// The cured patient, showing off its teeth.
class DentistDinoOutro : public Component {
public:
    Ref<DentistGame> TheGame;
    Ref<AudioSource> audioSource;
    std::vector<std::string> DinoSounds;

    void doSprinkle() { audioSource->playOneShot("dentist/sprinkle"); }
    void doDinoSound() { audioSource->playOneShot(rng::pick(DinoSounds)); }
    void OnOutroComplete() { TheGame->DoComplete(); }
};

/// Goes from the whole surgery to the patient's mouth, and at the end back again.
class DentistCamera : public Component {
public:
    Ref<DentistGame> TheGame;
    Ref<AudioSource> audioSource;
    /// The main camera takes its place, and its scale as a factor on the view.
    Ref<Object> Lens;

    void start() override;
    void lateUpdate() override;

    void PlayZoomSnd() { audioSource->playOneShot("dentist/zoom"); }
    void SayA() { audioSource->playOneShot("dentist/say-a"); }
    void doIntroCompleted() { TheGame->StartGame(); }

private:
    float closeUpSize_ = 0;
};

}  // namespace playnest::dentist
