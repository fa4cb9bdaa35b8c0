#pragma once

#include "games/dentist/DentistTools.h"
#include "shell/panels/ProgressIndicator.h"

namespace playnest::dentist {

/// A tray of tools, which take their turns in order.
class DentistTrayGroup1 : public Component {
public:
    static constexpr float kShownY = -4.25f;
    static constexpr float kHiddenY = -7.4f;

    /// The last must be a FinishingTool.
    std::vector<Ref<DentistTool>> TrayTools;
    /// The patient's troubles that this tray treats.
    std::vector<Ref<DentistDirtBottom>> BottomDirt;
    std::vector<Ref<DentistDirtTop>> TopDirt;
    std::vector<Ref<DenstistCrack>> Cracks;
    std::vector<Ref<DentistCaries>> Caries;

    int ToolIndex = 0;
    bool hasFinished = false;
    /// Raised once.
    Event<> onComplete;

    void InitTray(Ref<UIProgressIndicator> progressBar, std::vector<Ref<DentistToothOutline>> outlines);
    void DisableDrag();

private:
    void StartTool();
    void UpdateProgressBar(float progress);
    void CheckForEnd();
    void DispatchTrayComplete();
    void ResetOutlines();

    Ref<UIProgressIndicator> ProgressBar;
    std::vector<Ref<DentistToothOutline>> Outlines;
    bool completed_ = false;
};

/// The dish that comes in from the left to take a twig.
class DentistTray : public Component {
public:
    Ref<AudioSource> audioSource;

    void start() override;
    void Show();
    void AddObject(Object& twig);
    void Hide();

private:
    Vec2 initPosition{0};
    Ref<Object> addedObject;
};

}  // namespace playnest::dentist
