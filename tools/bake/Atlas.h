#pragma once

#include "bake/Sprite.h"

namespace playnest::bake {

struct Page {
    Image image;
    /// The index's lines for the sprites on this page.
    std::string records;
};

/// Packs sprites onto as few and as small pages as it can.
std::vector<Page> packPages(const std::vector<Sprite>& sprites);

}  // namespace playnest::bake
