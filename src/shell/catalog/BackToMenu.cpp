/*
 * Offers two ways back to the main menu: a handler for a button's click, and a component that
 * polls the back key on each update.
 */
#include "shell/catalog/BackToMenu.h"

#include "engine/Engine.h"
#include "shell/catalog/Catalog.h"
#include "shell/services/GenericStats.h"

namespace playnest {

void GenericBackButton::BackToMainMenu() {
    scenes::load(kMainMenuScene);
}

void OctopusMenuController::start() {
    GenericStats::adjustUIElements(movable);
}

void OctopusMenuController::update() {
    if (input::backPressed()) scenes::load(kMainMenuScene);
}

}  // namespace playnest
