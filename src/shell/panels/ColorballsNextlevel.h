#pragma once

#include "engine/Engine.h"

namespace playnest {

/// A finale of fireworks that burst one a second.
class ColorballsNextlevel : public Component {
public:
    /// Inactive until they burst.
    std::vector<Ref<Object>> effects;
    std::vector<std::string> fireWorks{"sfx/firework-1", "sfx/firework-2", "sfx/firework-3"};
    Ref<AudioSource> audioSource;

    void NextLevelEffects();

private:
    Sequence burst(Ref<Object> effect, int delay);
};

/// Adds "NextLevelEffects" to the world, with `count` fireworks spread over the camera's view. Size the camera first.
ColorballsNextlevel& addFireworksFinale(Object& parent, int count = 4, int order = 1000);

}  // namespace playnest
