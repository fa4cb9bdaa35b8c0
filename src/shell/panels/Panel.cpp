#include "shell/panels/Panel.h"

namespace playnest {
namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.75f;
constexpr float kFadeSeconds = 1;
constexpr float kSlideDistance = 100;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void UIPanel::connect(Button& button, std::string word) {
    button.interactable = false;
    button.onClick.subscribe(this, [this, word = std::move(word)] { onButtonSelected(word); });
    buttons_.emplace_back(button);
}

void UIPanel::appear() {
    // An earlier opening may have been closed half-way.
    killTweens(this);
    killTweens(PanelHolder);
    get<Fill>()->color = kBlack.withAlpha(0);
    setContentOpacity(0);
    tween().fade(kDimAlpha, kDimSeconds).ease(Ease::OutExpo).unscaled().then([this] { revealContent(); });
}

void UIPanel::revealContent() {
    tween(PanelHolder).value(0, 1, kFadeSeconds, [this](float opacity) { setContentOpacity(opacity); }).unscaled();
    PanelHolder->setLocalPosition({0, dontMove ? 0 : -kSlideDistance});
    tween(PanelHolder).moveLocalY(0, kSlideSeconds).ease(Ease::OutBack).unscaled().then([this] { arrived(); });
}

void UIPanel::setContentOpacity(float opacity) {
    PanelHolder->setOpacity(opacity);
    for (const auto& button : buttons_) button->interactable = opacity >= kPressableOpacity;
}

Object& addBackdrop(Object& canvas, std::string name) {
    Object& backdrop = canvas.addChild(std::move(name)).setActive(false);
    backdrop.add<Box>(screen::size());
    backdrop.add<Fill>(screen::size(), kBlack.withAlpha(0));
    backdrop.add<TouchArea>();
    return backdrop;
}

}  // namespace playnest
