#pragma once

#include "engine/scene/Component.h"

namespace playnest {

/// Leads back to the main menu: `button.onClick.subscribe(&back, &GenericBackButton::BackToMainMenu)`.
class GenericBackButton : public Component {
public:
    void BackToMainMenu();
};

/// For a menu-like scene: makes room for the banner, and lets the back key lead to the main menu.
class OctopusMenuController : public Component {
public:
    /// The interface elements at the top of the screen.
    std::vector<Ref<Object>> movable;

    void start() override;
    void update() override;
};

}  // namespace playnest
