#pragma once

#include "engine/Engine.h"

/// What the main menu shows to grown-ups over its cards.
namespace playnest {

bool isAmazonVariant();
/// Opens this app's page in the store.
void openStorePage();

/// A sum that keeps small children out. Activate it, then subscribe to `onComplete`. It does not hide itself.
///
/// A key answers only when it is pressed by one finger while no other finger is down, so a palm never passes. After a
/// wrong answer a new sum shows at once, but the keys rest, greyed, for `kRestSeconds`; closing and opening the gate
/// does not cut that short.
class ParentalGate : public Component {
public:
    static constexpr float kRestSeconds = 2;

    /// Raised by the right answer. Showing the gate drops the handlers of its earlier openings.
    Event<> onComplete;
    /// Raised when the gate goes, answered or not.
    Event<> onHidden;
    /// For the answers 1 to 9.
    std::vector<Ref<Button>> answersButtons;
    /// Holds the keys, and is greyed while they rest.
    Ref<Object> keypad;
    Ref<Text> equation;
    int firstNo = 0, secondNo = 0, result = 0;

    void GenerateEquation();
    void Answered() { onComplete(); }
    bool resting() const { return restUntil_ > 0; }

    void created() override;
    void activated() override { onComplete.clear(); }
    void start() override { GenerateEquation(); }
    void update() override;
    void deactivated() override { onHidden(); }

private:
    void press(int answer);
    void rest();
    void setKeysResting(bool resting);

    /// On the unscaled clock; 0 while the keys take answers.
    double restUntil_ = 0;
    /// Another finger has been down since the fingers were last all up.
    bool crowded_ = false;
};

/// Asks whether the app is liked, and if so for a review.
class RateDialogs : public Component {
public:
    static constexpr float animTime = 0.25f;

    Ref<Graphic> background;
    /// Stands between "Write a review" and the store.
    Ref<ParentalGate> gate;
    Ref<Object> Step1, Step2;
    Ref<Button> BtnCanBeBetter, BtnLikeIt, BtnWriteAReview, BtnNoThankYou;
    /// Raised once the dialog has faded out and hidden itself.
    Event<> OnClosed;

    /// Whether an earlier answer means that the question is not to be offered again.
    static bool isRetired();

    void ShowDialog();
    void ShowStep1() { show(*Step1); }
    void ShowStep2();
    void HideDialogFrom1() { close(*Step1); }
    void HideDialogFrom2() { close(*Step2); }
    void RequestReview() { openStorePage(); }

    void created() override;

private:
    void connect(Button& button, std::string event, std::function<void()> action);
    void askGrownUp();
    void writeReview();
    void show(Object& step);
    Tween dismiss(Object& step);
    void close(Object& step);
};

/// Both are inactive at first, and cover the whole canvas when shown.
ParentalGate& addParentalGate(Object& canvas);
RateDialogs& addRateDialog(Object& canvas);

/// Adds a child that darkens the screen and swallows presses.
Fill& addVeil(Object& parent);

}  // namespace playnest
