#include "shell/Shell.h"

#include "engine/scene/Scene.h"
#include "shell/catalog/Catalog.h"

namespace playnest {

void registerShell() {
    scenes::add(kLandingScene, [](Object&) {});
    scenes::setFallback(kMainMenuScene);
}

}  // namespace playnest
