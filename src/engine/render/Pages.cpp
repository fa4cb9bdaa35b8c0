#include "engine/render/Pages.h"

#include <SDL_image.h>

#include <deque>
#include <future>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"

namespace playnest {
namespace {

/// The most pixels that a texel may cover and still look crisp.
constexpr float kCrispTexel = 1.2f;
/// The same, for a level that is loaded already: a sprite that swells for a moment is not worth a larger page.
constexpr float kTolerableTexel = 1.5f;
/// More at once would only add to the peak of memory.
constexpr std::size_t kDecodersAtOnce = 4;

int smallestLevel(float detail, float largestTexel) {
    int level = 0;
    while (level + 1 < PageInfo::kLevels && detail * (2 << level) <= largestTexel) ++level;
    return level;
}

/// Left to itself, glibc learns to keep freed blocks as large as a page, in a heap for each decoding thread.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

struct Pages::Decoded {
    Key key;
    SdlPtr<SDL_Surface> image;
    std::string failure;
};

Pages::Pages(SDL_Renderer* renderer) : renderer_(renderer) {
    IMG_Init(IMG_INIT_PNG);  // Left to the first load, it would run on several threads at once.
    returnLargeBlocksWhenFreed();
}

SDL_Texture* Pages::textureFor(const PageInfo& page, float detail) {
    const int best = smallestLevel(detail, kCrispTexel);
    for (const int level : {best, smallestLevel(detail, kTolerableTexel)}) {
        if (const auto found = loaded_.find({&page, level}); found != loaded_.end()) return found->second.get();
    }
    return upload(decode({&page, best}));
}

void Pages::expect(const PageInfo& page, float detail) {
    expected_.insert({&page, smallestLevel(detail, kCrispTexel)});
}

void Pages::loadExpected() {
    std::erase_if(loaded_, [this](const auto& entry) { return !expected_.contains(entry.first); });
    std::deque<std::future<Decoded>> decoding;
    const auto finishOldest = [&] {
        upload(decoding.front().get());
        decoding.pop_front();
    };
    for (const Key& key : std::exchange(expected_, {})) {
        if (loaded_.contains(key)) continue;
        if (decoding.size() == kDecodersAtOnce) finishOldest();
        decoding.push_back(std::async(std::launch::async, decode, key));
    }
    while (!decoding.empty()) finishOldest();
}

Pages::Decoded Pages::decode(Key key) {
    const std::string path = fmt::format("{}@{}.png", key.first->stem, key.second);
    SdlPtr<SDL_Surface> image(IMG_Load(path.c_str()));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) return {.key = key, .failure = fmt::format("Cannot read {}: {}", path, SDL_GetError())};
    return {key, std::move(image)};
}

SDL_Texture* Pages::upload(Decoded decoded) {
    SdlPtr<SDL_Texture>& texture = loaded_[decoded.key];
    if (const SDL_Surface* image = decoded.image.get()) {
        texture = makeTexture(renderer_, image->w, image->h);
        SDL_UpdateTexture(texture.get(), nullptr, image->pixels, image->pitch);
    } else {
        logging::error("{}", decoded.failure);
    }
    return texture.get();
}

}  // namespace playnest
