/*
 * Works through a tray of tools one at a time, and moves the dish that takes a twig. Progress from
 * the tool in use drives the bar; a value of 1 moves the tray on to its next tool, and after the
 * last one the tray waits for a release before it reports that it is complete. The dish works
 * apart from this: it slides in, takes the twig as its child, then slides out and destroys it, so
 * AddObject has to come before Hide.
 */
#include "games/dentist/DentistTrays.h"

namespace playnest::dentist {
namespace {

constexpr float kPauseAfterTool = 0.5f;

constexpr float kDishWaitsAside = 4;
constexpr float kDishLeavesAside = 3;
constexpr float kDishSquarerShift = 1;
constexpr Vec2 kTwigInDish{0.5f, 0};
constexpr float kDroppedTwigScale = 0.5f;
constexpr float kDropSeconds = 0.4f;

}  // namespace

void DentistTrayGroup1::InitTray(Ref<UIProgressIndicator> progressBar, std::vector<Ref<DentistToothOutline>> outlines) {
    ProgressBar = progressBar;
    Outlines = std::move(outlines);
    for (const auto& tool : TrayTools) tool->initStartPosition();
    StartTool();
}

void DentistTrayGroup1::DisableDrag() {
    for (const auto& tool : TrayTools) tool->disableDrag();
}

void DentistTrayGroup1::StartTool() {
    DentistTool& tool = *TrayTools[ToolIndex];
    ResetOutlines();
    ProgressBar->setProgress(0);
    ProgressBar->SetKnobSprite(tool.ActivityIcon);
    tool.initComponent();
    tool.onProgress.subscribe(this, &DentistTrayGroup1::UpdateProgressBar);
    tool.onReleased.subscribe(this, &DentistTrayGroup1::CheckForEnd);
    tool.activateTargets(*this);
    ProgressBar->AnimateKnob();
}

void DentistTrayGroup1::UpdateProgressBar(float progress) {
    ProgressBar->setProgress(progress);
    // Exactly 1 ends a tool. With three tools, ToolIndex goes to 1 and then 2, with a pause before
    // each start; the third makes it 3, which just sets hasFinished.
    if (progress != 1) return;
    ResetOutlines();
    if (++ToolIndex < std::ssize(TrayTools)) {
        after(kPauseAfterTool, [this] { StartTool(); });
    } else {
        hasFinished = true;
    }
}

void DentistTrayGroup1::CheckForEnd() {
    logging::debug("CheckForEnd - {}", hasFinished ? "True" : "False");
    if (hasFinished) after(kPauseAfterTool, [this] { DispatchTrayComplete(); });
}

void DentistTrayGroup1::DispatchTrayComplete() {
    // The last tool can be picked up and put back again before the tray leaves.
    if (!std::exchange(completed_, true)) onComplete();
}

void DentistTrayGroup1::ResetOutlines() {
    // Starts at 1, so the first outline is left as it is.
    for (size_t i = 1; i < Outlines.size(); ++i) Outlines[i]->setActive(false);
}

void DentistTray::start() {
    // Saved before the dish moves aside. A dish placed at x 0 waits at -4, shows at 0 and leaves
    // for -3; on a squarer screen it shows at -1 and leaves for -4.
    initPosition = position();
    moveBy({-kDishWaitsAside, 0}).setOpacity(0);  // The wide shot of the surgery would see it waiting.
    if (screen::isSquarer()) initPosition.x -= kDishSquarerShift;
}

void DentistTray::Show() {
    setOpacity(1);
    tween().moveX(initPosition.x, 0.5f).ease(Ease::OutExpo);
    audioSource->playOneShot("sfx/whoosh-in");
}

void DentistTray::AddObject(Object& twig) {
    // The parent is set first, since the move below is in the dish's own space.
    twig.setTag("Untagged").setParent(this);
    twig.get<Sprite>()->order = get<Sprite>()->order + 1;
    tween(twig).moveLocal(kTwigInDish, kDropSeconds).ease(Ease::OutExpo);
    tween(twig).scale(kDroppedTwigScale, kDropSeconds).ease(Ease::OutExpo);
    tween(twig).rotate(0, kDropSeconds).ease(Ease::OutExpo);
    addedObject = twig;
}

void DentistTray::Hide() {
    // The delay of 0.85 outlasts the 0.4-second drop, so a twig added just before still lands.
    tween()
        .moveX(initPosition.x - kDishLeavesAside, 0.35f)
        .delay(0.85f)
        .ease(Ease::OutExpo)
        .onStart([this] { audioSource->playOneShot("sfx/whoosh-out"); })
        .then([this] {
            addedObject->destroy();
            setOpacity(0);
        });
}

}  // namespace playnest::dentist
