#pragma once

#include "engine/Engine.h"

namespace playnest {

/// Whether a game's tutorial is to be shown now: once in a run of the app, and `showings` times in all. A yes is
/// counted in the integer setting `key`.
bool claimTutorial(const std::string& key, int showings = 2);
/// For a host that starts the app again within one process.
void forgetTutorialsOfThisRun();

/// How a help panel comes in: first the backdrop, then the picture and the close button.
struct HelpFade {
    float backdropAlpha = 0.8f;
    float backdropSeconds = 0.8f;
    float pictureSeconds = 0.8f;
    bool unscaled = true;
};

/// A tutorial in pictures. Stopping time while it shows is up to the game.
class HelpPanel : public Component {
public:
    static constexpr Vec2 kPictureSize{860, 900};

    /// Empty, centred and cut to kPictureSize. The game fills it with sprites and a hand that moves on unscaled time.
    Ref<Object> HelpPanelImage;
    Ref<Button> HelpPanelClose;
    /// The frame, with the picture and the button in it.
    Ref<Object> card;
    /// Raised after the close button has deactivated the panel.
    Event<> onClosed;

    /// Activates the panel and fades it in.
    void show(HelpFade fade = {});
    void close();

private:
    void setCardOpacity(float opacity);
};

/// Adds the inactive "HelpPanel", which fills the canvas.
HelpPanel& addHelpPanel(Object& canvas);

}  // namespace playnest
