/*
 * Keeps atlas pages as textures, each at the level of halving that suits its size on the window.
 * Drawing asks for a page and loads it on the spot if no fitting level is there. To prepare a
 * scene, its pages are noted first, then the others dropped, and then the noted ones loaded one
 * per call. That order matters, since loading ahead uses up the notes that dropping compares with.
 */
#include "engine/render/Pages.h"

#include <zstd.h>

#include <utility>

#include "engine/core/Log.h"

namespace playnest {
namespace {

/// The most pixels that a texel may cover and still look crisp.
constexpr float kCrispTexel = 1.4f;
/// The same, for a level that is loaded already: a sprite that swells for a moment is not worth a larger page.
constexpr float kTolerableTexel = 1.6f;
/// The least that a texel may cover before filtering skips some and edges turn jagged.
constexpr float kSmoothTexel = 0.45f;
// The unpacking buffer gets at least this much room, so that pages up to this size share one
// allocation.
constexpr std::size_t kUsualPageTexels = 512 * 512;

// Each level doubles what a texel covers. With a detail of 0.3 and a limit of 1.4, level 1 covers
// 0.6 and level 2 covers 1.2, but level 3 would cover 2.4, so the answer is 2 if there are that
// many levels. A detail already over the limit gives 0.
int smallestLevel(float detail, float largestTexel) {
    int level = 0;
    while (level + 1 < PageInfo::kLevels && detail * (2 << level) <= largestTexel) ++level;
    return level;
}

/// Halves a picture where it lies.
void halve(SDL_Color* texels, glm::ivec2& size) {
    // Reading needs the old width after the size is halved. Writing in place works because each
    // result lands at or before the block it comes from, never on one still to be read.
    const int pitch = size.x;
    size /= 2;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const SDL_Color* block = texels + 2 * (y * pitch + x);
            const auto mean = [&](Uint8 SDL_Color::*channel) -> Uint8 {
                return (block[0].*channel + block[1].*channel + block[pitch].*channel + block[pitch + 1].*channel + 2) /
                       4;
            };
            texels[y * size.x + x] = {mean(&SDL_Color::r), mean(&SDL_Color::g), mean(&SDL_Color::b),
                                      mean(&SDL_Color::a)};
        }
    }
}

}  // namespace

SDL_Texture* Pages::textureFor(const PageInfo& page, float detail) {
    const std::optional<SDL_Texture*> loaded = findLoaded(page, detail);
    return loaded ? *loaded : load({&page, smallestLevel(detail, kCrispTexel)});
}

std::optional<SDL_Texture*> Pages::findLoaded(const PageInfo& page, float detail) const {
    const int best = smallestLevel(detail, kCrispTexel);
    const int finer = best > 0 && detail * (1 << (best - 1)) >= kSmoothTexel ? best - 1 : best;
    // At a detail of 0.75 the best level is 0, yet a loaded level 1, at 1.5 pixels a texel, will
    // do.
    for (const int level : {best, finer, smallestLevel(detail, kTolerableTexel)}) {
        if (const auto found = loaded_.find({&page, level}); found != loaded_.end()) return found->second.get();
    }
    return std::nullopt;
}

void Pages::expect(const PageInfo& page, float detail) {
    float& greatest = expected_[{&page, smallestLevel(detail, kCrispTexel)}];
    // The greatest detail decides whether a coarser page may stand in: 0.75 would accept level 1,
    // but 0.85 would not.
    greatest = std::max(greatest, detail);
}

void Pages::dropUnexpected() {
    std::erase_if(loaded_, [this](const auto& entry) { return !expected_.contains(entry.first); });
}

void Pages::loadAhead() {
    while (!expected_.empty()) {
        const auto wish = expected_.extract(expected_.begin());
        // Wishes that a loaded page already meets cost no load, so the loop goes on to the next.
        if (findLoaded(*wish.key().first, wish.mapped())) continue;
        load(wish.key());
        return;
    }
}

SDL_Texture* Pages::load(Key key) {
    const auto [page, level] = key;
    // Levels beyond the last stored one are made from it by halving.
    const int stored = std::min(level, PageInfo::kLastStoredLevel);
    const std::string path = fmt::format("{}@{}.zst", page->stem, stored);
    std::size_t packedSize = 0;
    const std::unique_ptr<void, void (*)(void*)> packed(SDL_LoadFile(path.c_str(), &packedSize), SDL_free);

    glm::ivec2 size = glm::ivec2(page->size) / (1 << stored);
    const std::size_t count = size.x * size.y;
    const std::size_t bytes = count * sizeof(SDL_Color);
    if (room_ < count) {
        room_ = std::max(count, kUsualPageTexels);
        texels_ = std::make_unique_for_overwrite<SDL_Color[]>(room_);
    }

    // The entry is made before the file is read. After a failure it stays as a null texture, which
    // findLoaded reports as found, so the file is not tried again at every draw.
    SdlPtr<SDL_Texture>& texture = loaded_[key];
    if (packed && ZSTD_decompress(texels_.get(), bytes, packed.get(), packedSize) == bytes) {
        for (int reached = stored; reached < level; ++reached) halve(texels_.get(), size);
        texture = batch_.makeTexture(size.x, size.y);
        batch_.writeTexture(texture.get(), nullptr, texels_.get(), size.x * sizeof(SDL_Color));
    } else {
        logging::error("Cannot read {}", path);
    }
    return texture.get();
}

}  // namespace playnest
