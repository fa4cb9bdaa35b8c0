#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/assets/SpriteIndex.h"
#include "engine/render/Batch.h"

namespace playnest {

/// The atlas pages that are loaded. `detail` is how many pixels of the window a texel of level 0 covers.
class Pages {
public:
    explicit Pages(SDL_Renderer* renderer);

    /// The level to draw with, loaded now if need be. Null if its file cannot be read.
    SDL_Texture* textureFor(const PageInfo& page, float detail);

    /// Notes a page for loadExpected().
    void expect(const PageInfo& page, float detail);
    /// Drops the pages that were not noted, and loads the others.
    void loadExpected();

private:
    using Key = std::pair<const PageInfo*, int>;

    SDL_Texture* load(Key key);

    SDL_Renderer* renderer_;
    std::map<Key, SdlPtr<SDL_Texture>> loaded_;
    std::set<Key> expected_;
    /// Every page is unpacked here, since fresh memory costs more than the unpacking.
    std::vector<SDL_Color> texels_;
};

}  // namespace playnest
