#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace playnest {

/// A page of an atlas. It is drawn at several levels, each half the size of the one before.
struct PageInfo {
    static constexpr int kLevels = 3;
    static constexpr int kLastStoredLevel = 1;

    /// The file's path, without "@<level>.zst".
    std::string stem;
    /// In texels of level 0.
    Vec2 size{0};
};

/// What the bake recorded of a sprite. It stays valid for the whole run.
struct SpriteInfo {
    std::string name;
    const PageInfo* page = nullptr;
    /// Its place on the page, in texels of level 0, y down.
    Rect texels;
    /// Its rectangle around the pivot, in the pixels of its sheet, y up.
    Rect bounds;
    /// The borders that keep their size: left and bottom, right and top.
    Vec2 nearBorder{0}, farBorder{0};
    /// Within the bounds, what is wholly opaque however the sprite is filtered: what hides all under it. May be empty.
    Rect opaque;
    /// Which cells of an 8 by 8 grid over the bounds hold anything to draw: bit `row * 8 + column`, the top row first.
    static constexpr int kInkGrid = 8;
    std::uint64_t inked = ~std::uint64_t{0};
    /// From the sprite to the light of its skin, in texels.
    std::optional<Vec2> skinOffset;
    Color skin = kWhite;

    bool sliced() const { return nearBorder + farBorder != Vec2(0); }
};

namespace assets {

/// Null, and an error in the log, if nothing has that name.
const SpriteInfo* spriteInfo(std::string_view name);

}  // namespace assets
}  // namespace playnest
