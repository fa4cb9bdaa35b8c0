#pragma once

#include "bake/Sheet.h"

namespace playnest::bake {

/// Levels 0 (full size) to 2 (quarter size) are baked.
constexpr int kLevels = 3;
/// The smallest level takes no room on disk: the engine makes it from the one before.
constexpr int kStoredLevels = 2;
/// The full-size texels in one texel of the smallest level. Sizes and places are multiples of it.
constexpr int kGrid = 1 << (kLevels - 1);

/// A drawing turned into texels.
struct Sprite {
    Drawing drawing;
    /// What the image covers, measured from the pivot.
    Box bounds;
    /// With black skin, if the sprite has one.
    Image image;
    /// The light that white skin adds, with zero alpha.
    std::optional<Image> skinLight;
};

Sprite renderSprite(const Drawing& drawing);
std::vector<Sprite> renderSprites(const Sheet& sheet);

}  // namespace playnest::bake
