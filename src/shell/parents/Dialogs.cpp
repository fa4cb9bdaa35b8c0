/*
 * Runs a sum that guards grown-up actions, and a two-step rating dialog that uses it. Liking the
 * app leads from the first step to the second; asking to write a review there opens the gate, and
 * its completion counts and requests the review. The settings remember that count and whether the
 * dialog is retired.
 */
#include "shell/parents/Dialogs.h"

#include <limits>

#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/services/GenericStats.h"

namespace playnest {
namespace {

constexpr int kLargestAnswer = 9;

constexpr auto kHideRateKey = "HideRateButton";
constexpr auto kReviewCountKey = "WriteAt";
constexpr int kHidden = -1;
constexpr int kReviewsToRetire = 2;
constexpr float kBackgroundAlpha = 0.75f;
constexpr float kShrunkScale = 0.85f;
constexpr Color kRestingKeys{0.62f, 0.6f, 0.66f, 1};
constexpr float kRestingOpacity = 0.7f;

// Both ends are included; the generator's upper bound is exclusive, hence the one added.
int addend(int low, int high) {
    return rng::integer(low, high + 1);
}

void store(const char* key, int value) {
    platform::settings().setInt(key, value);
    platform::settings().save();
}

void setInteractable(Object& step, bool interactable) {
    for (Button* button : step.getAll<Button>()) button->interactable = interactable;
}

}  // namespace

bool isAmazonVariant() {
    return GenericStats::TargetAppStore() == "Amazon";
}

void openStorePage() {
    platform::openUrl(platform::config().storeLink(platform::config().package));
}

void ParentalGate::created() {
    // A key's answer is its place in the list, starting at 1, so the list must stay in the order
    // of the printed digits.
    for (int answer = 1; Button * button : answersButtons) {
        button->onClick.subscribe(this, [this, answer] { press(answer); });
        ++answer;
    }
}

void ParentalGate::update() {
    // A click is heard before this, in the frame in which its finger lifts, and that finger is still listed then.
    if (input::touches().size() > 1) crowded_ = true;
    // One finger lifting is not enough: after two have touched, the remaining one still counts as
    // crowded until the screen is free.
    if (input::touches().empty()) crowded_ = false;
    if (resting() && unscaledClock() >= restUntil_) setKeysResting(false);
}

void ParentalGate::press(int answer) {
    const bool alone = !crowded_ && input::touches().size() <= 1;
    // Presses during the rest are dropped and do not prolong it.
    if (resting()) return;
    if (alone && answer == result) {
        Answered();
        return;
    }
    // A wrong key, or a right one pressed with other fingers down, brings a new sum, so trying the
    // keys in turn does not close in on the answer.
    GenerateEquation();
    rest();
}

void ParentalGate::rest() {
    restUntil_ = unscaledClock() + kRestSeconds;
    setKeysResting(true);
}

void ParentalGate::setKeysResting(bool resting) {
    if (!resting) restUntil_ = 0;
    for (const Ref<Button>& key : answersButtons) key->interactable = !resting;
    // Waking paints each sprite of the keypad white, so a tint of its own would not survive a
    // rest.
    for (Sprite* sprite : keypad->getAll<Sprite>()) sprite->setColor(resting ? kRestingKeys : kWhite);
    keypad->setOpacity(resting ? kRestingOpacity : 1);
}

// Draws one number from 1 to 4 and one from 5 to 9, in either order. A sum above 9 has no key: 3 +
// 8 = 11 is drawn again from 1 to 4 and 1 to 5, which cannot exceed 9. Results thus lie between 2
// and 9.
void ParentalGate::GenerateEquation() {
    const bool smallFirst = addend(1, 9) <= 4;
    firstNo = smallFirst ? addend(1, 4) : addend(5, 9);
    secondNo = smallFirst ? addend(5, 9) : addend(1, 4);
    if (firstNo + secondNo > kLargestAnswer) {
        firstNo = addend(1, 4);
        secondNo = addend(1, 5);
    }
    result = firstNo + secondNo;
    equation->text = fmt::format("{0}+{1}=", firstNo, secondNo);
}

bool RateDialogs::isRetired() {
    // The fallback of 1 differs from the hidden mark, so a missing setting reads as not retired.
    return platform::settings().getInt(kHideRateKey, 1) == kHidden;
}

void RateDialogs::created() {
    connect(*BtnCanBeBetter, "Rate - Can Be Better", [this] {
        store(kHideRateKey, kHidden);
        HideDialogFrom1();
    });
    connect(*BtnLikeIt, "Rate - Like It", [this] { ShowStep2(); });
    connect(*BtnWriteAReview, "Rate - Write A Review", [this] { askGrownUp(); });
    connect(*BtnNoThankYou, "Rate - No Thanks", [this] { HideDialogFrom2(); });
}

// The handler owns its copies of the event and the action, and notes the event before acting,
// since the action may close the dialog.
void RateDialogs::connect(Button& button, std::string event, std::function<void()> action) {
    button.onClick.subscribe(this, [event = std::move(event), action = std::move(action)] {
        GenericStats::NoteButtonEvent(event);
        action();
    });
}

void RateDialogs::askGrownUp() {
    gate->setActive(true);
    gate->onComplete.subscribe(this, [this] {
        gate->setActive(false);
        writeReview();
    });
}

void RateDialogs::writeReview() {
    // Capping the stored count one below the largest int keeps the addition from overflowing.
    const int count = std::min(platform::settings().getInt(kReviewCountKey), std::numeric_limits<int>::max() - 1) + 1;
    store(kReviewCountKey, count);
    // With one review already counted, the next makes 2 and retires the dialog.
    if (count == kReviewsToRetire) store(kHideRateKey, kHidden);
    RequestReview();
}

void RateDialogs::ShowDialog() {
    Step1->setActive(false);
    Step2->setActive(false);
    setActive(true);
    // close() fades the background to nothing, so each opening has to restore it.
    background->color.a = kBackgroundAlpha;
    ShowStep1();
}

void RateDialogs::ShowStep2() {
    dismiss(*Step1).then([this] {
        // The first step goes only when its tween has ended, and the second appears after that, so
        // they never overlap.
        Step1->setActive(false);
        show(*Step2);
    });
}

void RateDialogs::show(Object& step) {
    step.setActive(true).setOpacity(0).setScale(kShrunkScale);
    setInteractable(step, true);
    tween(step).opacity(1, animTime).ease(Ease::OutExpo);
    tween(step).scale(1, animTime).ease(Ease::OutBack);
}

Tween RateDialogs::dismiss(Object& step) {
    // A step that is on its way out must not take a second answer.
    setInteractable(step, false);
    tween(step).opacity(0, animTime).ease(Ease::OutExpo);
    // Returns the scale tween for callers to chain on; the fade takes the same time.
    return tween(step).scale(kShrunkScale, animTime).ease(Ease::OutBack);
}

void RateDialogs::close(Object& step) {
    dismiss(step);
    // The fade lasts as long as the step's exit, so the object is switched off with both done, and
    // OnClosed comes last.
    tween(background).fade(0, animTime).ease(Ease::OutExpo).then([this] {
        setActive(false);
        OnClosed();
    });
}

}  // namespace playnest
