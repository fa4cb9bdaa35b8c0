#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/assets/SpriteIndex.h"
#include "engine/render/Batch.h"

namespace playnest {

/// The atlas pages that are loaded. `detail` is how many pixels of the window a texel of level 0 covers.
class Pages {
public:
    explicit Pages(Batch& batch) : batch_(batch) {}

    /// The level to draw with, loaded now if need be. Null if its file cannot be read.
    SDL_Texture* textureFor(const PageInfo& page, float detail);

    /// Forgets the pages that were noted.
    void expectNothing() { expected_.clear(); }
    /// Notes a page that the scene will want sooner or later.
    void expect(const PageInfo& page, float detail);
    /// Drops the pages that were not noted.
    void dropUnexpected();
    /// Loads one of the noted pages. Spread over frames, they hold up neither the first frame nor any other.
    void loadAhead();

private:
    using Key = std::pair<const PageInfo*, int>;

    std::optional<SDL_Texture*> findLoaded(const PageInfo& page, float detail) const;
    SDL_Texture* load(Key key);

    Batch& batch_;
    std::map<Key, SdlPtr<SDL_Texture>> loaded_;
    /// With the greatest detail that asked for each.
    std::map<Key, float> expected_;
    /// Every page is unpacked here, since fresh memory costs more than the unpacking.
    std::unique_ptr<SDL_Color[]> texels_;
    std::size_t room_ = 0;
};

}  // namespace playnest
