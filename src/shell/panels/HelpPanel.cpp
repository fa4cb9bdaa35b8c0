/*
 * Decides whether a tutorial is due, and shows one as a panel that fades in and closes on its
 * button. claimTutorial joins a stored count of showings with a set that lasts as long as the
 * process. A yes uses up a showing at once, whether or not a panel follows.
 */
#include "shell/panels/HelpPanel.h"

#include <set>

#include "kit/ui/Widgets.h"
#include "platform/Settings.h"
#include "shell/panels/Panel.h"

namespace playnest {
namespace {

std::set<std::string> shownInThisRun;

}  // namespace

bool claimTutorial(const std::string& key, int showings) {
    const int shown = platform::settings().getInt(key);
    // The set is touched only while showings remain. With two allowed, the first run stores 1, the
    // second stores 2, and the third gets a no.
    if (shown >= showings || !shownInThisRun.insert(key).second) return false;
    platform::settings().setInt(key, shown + 1);
    platform::settings().save();
    return true;
}

void forgetTutorialsOfThisRun() {
    shownInThisRun.clear();
}

void HelpPanel::show(HelpFade fade) {
    // Ends a fade left from an earlier show, which would otherwise go on changing the opacities
    // set here.
    killTweens(this);
    get<Fill>()->color.a = 0;
    setCardOpacity(0);
    setActive(true);
    tween().fade(fade.backdropAlpha, fade.backdropSeconds).unscaled(fade.unscaled).then([this, fade] {
        tween().value(0, 1, fade.pictureSeconds, [this](float to) { setCardOpacity(to); }).unscaled(fade.unscaled);
    });
}

void HelpPanel::close() {
    // Keeps onClosed from being raised again for a panel that is already closed.
    if (!activeSelf()) return;
    setActive(false);
    onClosed();
}

void HelpPanel::setCardOpacity(float opacity) {
    card->setOpacity(opacity);
    // Tied to the opacity, so the button cannot be pressed before the picture has faded in far
    // enough.
    HelpPanelClose->interactable = opacity >= kPressableOpacity;
}

HelpPanel& addHelpPanel(Object& canvas) {
    constexpr Vec2 kFrameSize = HelpPanel::kPictureSize + Vec2{116, 152};
    constexpr float kCloseSize = 210;
    auto& panel = addBackdrop(canvas, "HelpPanel").add<HelpPanel>();
    panel.card = panel.addChild("Card", {0, 20}).setOpacity(0);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 corner{side * (kFrameSize.x / 2 - 110), kFrameSize.y / 2 - 70};
        panel.card->addSprite("panels/leaves", corner).setScale({-side * 0.9f, 0.9f});
    }
    addPanel(panel.card, "Frame", kFrameSize, {0, 0});

    panel.HelpPanelImage = panel.card->addChild("HelpPanelImage");
    panel.HelpPanelImage->add<Box>(HelpPanel::kPictureSize);
    panel.HelpPanelImage->add<Mask>();
    // A mask is a rectangle, so the corners are rounded off by drawing over them.
    panel.card->addSprite("panels/picture-rim").setSize(HelpPanel::kPictureSize + 32.0f);

    panel.HelpPanelClose = addIconButton(panel.card, "HelpPanelClose", Icon::Check, {.size = kCloseSize});
    panel.HelpPanelClose->setLocalPosition({0, -kFrameSize.y / 2 - 30});
    panel.HelpPanelClose->onClick.subscribe(&panel, &HelpPanel::close);
    return panel;
}

}  // namespace playnest
