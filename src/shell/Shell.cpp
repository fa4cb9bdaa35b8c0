/*
 * Pairs scene names with the functions that build them; two of the names share buildMoreApps, so
 * the same page opens under either one.
 */
#include "shell/Shell.h"

#include "engine/scene/Scene.h"
#include "shell/catalog/Catalog.h"
#include "shell/landing/Landing.h"
#include "shell/menu/MainMenu.h"
#include "shell/parents/MoreApps.h"
#include "shell/parents/ParentsPage.h"

namespace playnest {

void registerShell() {
    scenes::add(kLandingScene, buildLanding);
    scenes::add(kMainMenuScene, buildMainMenu);
    scenes::add(kParentsScene, buildParentsPage);
    scenes::add(kMoreAppsScene, buildMoreApps);
    scenes::add(kMoreAppsAmazonScene, buildMoreApps);
    scenes::setFallback(kMainMenuScene);
}

}  // namespace playnest
