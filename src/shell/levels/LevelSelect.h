#pragma once

#include "engine/Engine.h"

namespace playnest {

/// The place in which a level-select screen stands.
enum class LevelTheme { Meadow, Jungle, Shore, Cave };

/// A game's level-select screen.
struct LevelSelect {
    /// The screen's own scene, and the game scene that it opens.
    std::string scene;
    std::string TargetScene;
    /// Up to 20 fit on every screen. More scroll, and the screen opens on the first level not yet played.
    int LevelsCount = 10;
    /// Played levels show their stars instead of their best score.
    bool HasStars = false;
    /// The best score is a count instead of a time.
    bool isInt = false;
    /// The game's picture, such as "cards/card-packman". Without one, an egg takes its place.
    std::string card = {};
    LevelTheme theme = LevelTheme::Meadow;
};

/// Registers the screen's scene. Its buttons are "Back" and "Level-1", "Level-2" and so on.
void addLevelSelect(LevelSelect screen);

}  // namespace playnest
