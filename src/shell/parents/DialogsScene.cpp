/*
 * Builds the object trees of the parental gate and the rating dialog, and hands their parts to the
 * ParentalGate and RateDialogs components, which hold the behaviour. Both roots are switched off
 * before anything is put on them, so they are built hidden. The small helpers make the parts that
 * repeat: keys, question boards, rows of tokens and answer buttons. Apart from the gate's close
 * button, no press is connected here.
 */
#include "kit/cast/Dino.h"
#include "kit/ui/Widgets.h"
#include "shell/parents/Dialogs.h"

namespace playnest {
namespace {

constexpr Vec2 kGateSize{820, 1130};
constexpr Vec2 kKeySize{190, 190};
constexpr Vec2 kKeySpacing{30, 22};
constexpr int kKeyCount = 9;
constexpr Vec2 kStepSize{880, 900};
constexpr Vec2 kAnswerSize{660, 170};

/// Springs in whenever it is shown.
class PopIn : public Component {
public:
    void activated() override {
        // The last showing left the scale at 1, so it is set back before each tween. OutBack
        // overshoots 1 a little and then settles.
        setScale(0.85f);
        tween().scale(1, 0.25f).ease(Ease::OutBack);
    }
};

// Keys are added in ascending order, so the key for answer n is at index n - 1 of answersButtons.
// Three keys of 190 and two gaps of 30 make a row of 630, inside the panel's 820.
void addKeypad(Object& panel, ParentalGate& gate) {
    Object& keypad = panel.addChild("Keypad", {0, -190});
    keypad.add<Box>(Vec2(kGateSize.x));
    for (int number = 1; number <= kKeyCount; ++number) {
        Button& key = addButton(keypad, fmt::format("Answer-{}", number), kKeySize);
        faceOf(key).addSprite("ui/level-button");
        addLabel(faceOf(key), "Number", std::to_string(number), {0, 8}, 116);
        gate.answersButtons.emplace_back(key);
    }
    keypad.add<Grid>(kKeySize, kKeySpacing, 3).layOut();
    gate.keypad = keypad;
}

/// A board with a dinosaur looking over it and a question on it.
Object& addStep(Object& dialog, std::string name, std::string question, DinoFace face) {
    // The board's upper edge as seen from the step's centre, 450. The head is placed 140 above it
    // and the paws 12 below.
    constexpr float kEdge = kStepSize.y / 2;
    Object& step = dialog.addChild(std::move(name), {0, -110});
    addDinoHead(step, {.view = View::Front, .at = {0, kEdge + 140}, .scale = 0.95f, .face = face});
    addPanel(step, "Panel", kStepSize);
    step.addSprite("menu/paws", {0, kEdge - 12}).setScale(1.35f);
    Text& text = addLabel(step, "Question", std::move(question), {0, 250}, 72, palette::ink);
    text.style.wrapWidth = kStepSize.x - 160;
    return step;
}

/// A row of one picture that bobs, between the question and the answers.
void addTokens(Object& step, const char* sprite, int count, float scale) {
    for (int i = 0; i < count; ++i) {
        // Centres the row on the step: three tokens stand at -130, 0 and 130. Dividing by 2.0f
        // keeps the half steps of an even count, so four would stand at -195, -65, 65 and 195.
        Sprite& token = step.addSprite(sprite, {(i - (count - 1) / 2.0f) * 130, 75});
        tween(token.setScale(scale)).scale(scale * 1.15f, 0.7f).delay(0.12f * i).loops(kForever, Loop::Yoyo);
    }
}

Button& addAnswer(Object& step, std::string name, std::string text, bool positive) {
    return addTextButton(step, std::move(name), std::move(text), {0, positive ? -105 : -290},
                         positive ? palette::mint : palette::violet, kAnswerSize);
}

}  // namespace

Fill& addVeil(Object& parent) {
    Object& veil = parent.addChild("Veil");
    veil.add<TouchArea>();
    return veil.add<Fill>(screen::size(), palette::ink.withAlpha(0.75f));
}

ParentalGate& addParentalGate(Object& canvas) {
    auto& gate = canvas.addChild("ParentalGate").setActive(false).add<ParentalGate>();
    // Added before the panel so that it lies beneath; above it, the veil would swallow the presses
    // meant for the keys.
    addVeil(gate.object());
    Object& panel = addPanel(gate, "GatePanel", kGateSize, {0, -70});
    panel.add<PopIn>();
    addRibbon(panel, "For grown-ups", {0, kGateSize.y / 2 - 10}, 740, palette::violet);
    addLabel(panel, "Hint", "Solve this to go on", {0, 410}, 50, palette::ink);
    panel.addSprite("ui/slot", {0, 255}).setSize({630, 190});
    gate.equation = addLabel(panel, "Equation", "", {0, 255}, 150, palette::ink);
    addKeypad(panel, gate);

    // Closing just deactivates the gate, so onHidden is raised without onComplete.
    addIconButton(panel, "CloseGate", Icon::Close, {.at = {20, -10}, .anchor = anchors::TopRight, .size = 150})
        .onClick.subscribe(&gate, [&gate] { gate.setActive(false); });
    return gate;
}

RateDialogs& addRateDialog(Object& canvas) {
    Object& object = canvas.addChild("RateDialog").setActive(false);
    auto& dialog = object.add<RateDialogs>();
    dialog.background = addVeil(object);

    Object& first = addStep(object, "Step1", "Does your family enjoy Playnest?", DinoFace::Happy);
    addTokens(first, "ui/heart", 3, 0.7f);
    dialog.Step1 = first;
    dialog.BtnLikeIt = addAnswer(first, "BtnLikeIt", "We like it!", true);
    dialog.BtnCanBeBetter = addAnswer(first, "BtnCanBeBetter", "It can be better", false);

    Object& second = addStep(object, "Step2", "Hooray! Would you tell other parents?", DinoFace::Joy);
    addTokens(second, "ui/star", 5, 0.58f);
    dialog.Step2 = second;
    dialog.BtnWriteAReview = addAnswer(second, "BtnWriteAReview", "Write a review", true);
    dialog.BtnNoThankYou = addAnswer(second, "BtnNoThankYou", "No, thank you", false);
    return dialog;
}

}  // namespace playnest
