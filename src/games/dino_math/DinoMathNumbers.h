#pragma once

#include "engine/Engine.h"

namespace playnest::dino_math {

/// One of the sixteen answers: a painted stone with its number.
class DinoMathNumberButton : public Component {
public:
    Ref<Button> button;
    /// Carries the stone and its overlays when it hops.
    Ref<Object> stone;
    Ref<Sprite> face;
    Ref<Text> Label;
    /// Over the button while it is the right answer, and the glow behind it then.
    Ref<Object> Correct, Glow;
    /// Fades in over a wrong answer, and out again.
    Ref<Sprite> Wrong;
    int number = 0;

    void DoCorrect();
    void DoWrong();
};

/// The answers 1 to 16.
class DinoMathNumbersPanel : public Component {
public:
    static constexpr int kButtons = 16;

    Template NumberButtonTemplate;
    /// By number - 1.
    std::vector<Ref<DinoMathNumberButton>> AllButtons;
    Ref<DinoMathNumberButton> LastClicked;
    /// Taps are ignored while it is.
    bool isLocked = false;
    /// The button that the hint makes pulse, if any.
    Ref<DinoMathNumberButton> HintedButton;
    /// Raised with the number tapped.
    Event<int> onNumberSelection;

    void start() override;
    void LockClik() { isLocked = true; }
    void UnlockClik() { isLocked = false; }
    /// Makes the button of that number pulse until stopHint().
    void hint(int number);
    void stopHint();

private:
    void NumberSelction(DinoMathNumberButton& button);
};

}  // namespace playnest::dino_math
