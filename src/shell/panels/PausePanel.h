#pragma once

#include "shell/panels/Panel.h"

namespace playnest {

/// Reports "Home", "Replay" or "Play". Deactivate its object to close it.
class UIPauseGamePanel : public UIPanel {
public:
    /// Every opening fades in from nothing.
    void showPanel() { appear(); }
};

/// Adds the inactive panel "PauseGame", which fills the canvas.
UIPauseGamePanel& addPausePanel(Object& canvas);

}  // namespace playnest
