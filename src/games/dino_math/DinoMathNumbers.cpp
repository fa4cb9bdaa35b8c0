#include "games/dino_math/DinoMathNumbers.h"

#include "kit/Palette.h"
#include "kit/effects/Effects.h"

namespace playnest::dino_math {
namespace {

constexpr float kTapGrowth = 1.1f;
constexpr float kTapSeconds = 0.25f;
constexpr float kHintGrowth = 1.2f;
constexpr float kHintSeconds = 0.5f;
constexpr float kOverlaySeconds = 0.3f;
constexpr float kOverlayStays = 1;
constexpr int kColumns = 4;
constexpr float kHopHeight = 46;
constexpr float kHopSeconds = 0.22f;
constexpr float kBurstScale = 0.6f;
/// Stones lie a little askew, as stones do, though never so much that a number is hard to read. Five tilts over four
/// columns, so that no two rows lie alike.
constexpr std::array kStoneTilts{-3.0f, 2.0f, -1.0f, 3.0f, 1.0f};
/// A colour for each row of the pad.
constexpr std::array kRowColours{palette::sky, palette::mint, palette::orange, palette::violet};

}  // namespace

void DinoMathNumberButton::DoCorrect() {
    for (const Ref<Object>& overlay : {Correct, Glow}) {
        overlay->setActive(true).setScale(0.5f);
        tween(overlay).scale(1, kOverlaySeconds).ease(Ease::OutBack);
    }
    after(kOverlayStays, [this] {
        Correct->setActive(false);
        Glow->setActive(false);
    });
    // The stone hops for joy, and lands where it stood.
    killTweens(stone);
    stone->setLocalPosition({0, 0});
    tween(stone).moveLocalY(kHopHeight, kHopSeconds).ease(Ease::OutQuad).then([this] {
        tween(stone).moveLocalY(0, kHopSeconds).ease(Ease::OutBounce);
    });
    spawnEffect(*this, Effect::StarBurst, {.scale = kBurstScale});
}

void DinoMathNumberButton::DoWrong() {
    tween(Wrong).fade(1, kOverlaySeconds);
    tween(button).punchAngle(8, 0.4f, 4);
    after(kOverlayStays, [this] { tween(Wrong).fade(0, kOverlaySeconds); });
}

void DinoMathNumbersPanel::start() {
    for (int number = 1; number <= kButtons; ++number) {
        auto& button = instantiate<DinoMathNumberButton>(NumberButtonTemplate, this);
        button.setName(fmt::format("Number-{}", number)).setScale(1);
        button.number = number;
        button.Label->text = std::to_string(number);
        button.face->setSkin(kRowColours[(number - 1) / kColumns % kRowColours.size()]);
        button.stone->setLocalAngle(kStoneTilts[(number - 1) % kStoneTilts.size()]);
        button.Wrong->setColor(button.Wrong->color.withAlpha(0));
        button.Wrong->setActive(true);
        button.button->onClick.subscribe(this, [this, &button] { NumberSelction(button); });
        AllButtons.emplace_back(button);
    }
}

void DinoMathNumbersPanel::NumberSelction(DinoMathNumberButton& button) {
    if (isLocked) return;
    LastClicked = &button;
    tween(button).scale(kTapGrowth, kTapSeconds).ease(Ease::OutExpo).then([this, &button] {
        tween(button).scale(1, kTapSeconds).ease(Ease::OutExpo);
    });
    onNumberSelection(button.number);
}

void DinoMathNumbersPanel::hint(int number) {
    if (number < 1 || number > static_cast<int>(AllButtons.size())) return;
    HintedButton = AllButtons[number - 1];
    tween(HintedButton).scale(kHintGrowth, kHintSeconds).loops(kForever, Loop::Yoyo);
}

void DinoMathNumbersPanel::stopHint() {
    // The first question may be answered before its hint begins.
    if (!HintedButton) return;
    killTweens(HintedButton);
    HintedButton->setScale(1);
    HintedButton = nullptr;
}

}  // namespace playnest::dino_math
