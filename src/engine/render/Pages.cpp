#include "engine/render/Pages.h"

#include <zstd.h>

#include <utility>

#include "engine/core/Log.h"

namespace playnest {
namespace {

/// The most pixels that a texel may cover and still look crisp.
constexpr float kCrispTexel = 1.2f;
/// The same, for a level that is loaded already: a sprite that swells for a moment is not worth a larger page.
constexpr float kTolerableTexel = 1.5f;

int smallestLevel(float detail, float largestTexel) {
    int level = 0;
    while (level + 1 < PageInfo::kLevels && detail * (2 << level) <= largestTexel) ++level;
    return level;
}

}  // namespace

Pages::Pages(SDL_Renderer* renderer) : renderer_(renderer) {}

SDL_Texture* Pages::textureFor(const PageInfo& page, float detail) {
    const int best = smallestLevel(detail, kCrispTexel);
    for (const int level : {best, smallestLevel(detail, kTolerableTexel)}) {
        if (const auto found = loaded_.find({&page, level}); found != loaded_.end()) return found->second.get();
    }
    return load({&page, best});
}

void Pages::expect(const PageInfo& page, float detail) {
    expected_.insert({&page, smallestLevel(detail, kCrispTexel)});
}

void Pages::loadExpected() {
    std::erase_if(loaded_, [this](const auto& entry) { return !expected_.contains(entry.first); });
    for (const Key& key : std::exchange(expected_, {})) {
        if (!loaded_.contains(key)) load(key);
    }
}

SDL_Texture* Pages::load(Key key) {
    const auto [page, level] = key;
    const std::string path = fmt::format("{}@{}.zst", page->stem, level);
    std::size_t packedSize = 0;
    const std::unique_ptr<void, void (*)(void*)> packed(SDL_LoadFile(path.c_str(), &packedSize), SDL_free);

    const glm::ivec2 size = glm::ivec2(page->size) / (1 << level);
    const std::size_t count = size.x * size.y;
    const std::size_t bytes = count * sizeof(SDL_Color);
    if (texels_.size() < count) texels_ = std::vector<SDL_Color>(count);

    SdlPtr<SDL_Texture>& texture = loaded_[key];
    if (packed && ZSTD_decompress(texels_.data(), bytes, packed.get(), packedSize) == bytes) {
        texture = makeTexture(renderer_, size.x, size.y);
        SDL_UpdateTexture(texture.get(), nullptr, texels_.data(), size.x * sizeof(SDL_Color));
    } else {
        logging::error("Cannot read {}", path);
    }
    return texture.get();
}

}  // namespace playnest
