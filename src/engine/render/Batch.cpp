#include "engine/render/Batch.h"

#include <cstring>

#include "engine/core/Log.h"

namespace playnest {
namespace {

bool operator==(const SDL_Color& one, const SDL_Color& other) {
    return one.r == other.r && one.g == other.g && one.b == other.b && one.a == other.a;
}

bool operator==(const SDL_Rect& one, const SDL_Rect& other) {
    return one.x == other.x && one.y == other.y && one.w == other.w && one.h == other.h;
}

/// Byte for byte: a vertex is floats and bytes without a gap, and a float that differs in any way counts as a change.
bool sameVertices(std::span<const SDL_Vertex> one, std::span<const SDL_Vertex> other) {
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

/// The pixels of a triangle within a clip, taken as the share of its bounding box that lies within.
float coveredPixels(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const Rect& clip) {
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    const Rect box{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                   {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
    const Vec2 size = box.size();
    if (size.x <= 0 || size.y <= 0) return 0;
    const Vec2 inside = glm::max(glm::min(box.max, clip.max) - glm::max(box.min, clip.min), Vec2(0));
    return area * (inside.x * inside.y) / (size.x * size.y);
}

}  // namespace

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(Color color) {
    const float alpha = clamp01(color.a);
    const auto channel = [alpha](float value) { return static_cast<Uint8>(clamp01(value) * alpha * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

SdlPtr<SDL_Texture> Batch::makeTexture(int width, int height) const {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    } else {
        logging::error("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
    }
    return texture;
}

void Batch::writeTexture(SDL_Texture* texture, const SDL_Rect* area, const void* texels, int pitch) {
    SDL_UpdateTexture(texture, area, texels, pitch);
    ++textureWrites_;
}

void Batch::begin(SDL_Color background) {
    frame_.background = background;
    frame_.calls.clear();
    frame_.vertices.clear();
    frame_.indices.clear();
    frame_.exists = true;
    firstVertex_ = 0;
    firstIndex_ = 0;
}

void Batch::use(SDL_Texture* texture, bool opaque) {
    if (texture == texture_ && opaque == opaque_) return;
    flush();
    texture_ = texture;
    opaque_ = opaque;
}

void Batch::clipTo(const Rect& pixels) {
    const Rect whole{glm::round(pixels.min), glm::round(pixels.max)};
    if (whole.min == clip_.min && whole.max == clip_.max) return;
    flush();
    clip_ = whole;
}

void Batch::quad(const std::array<Vec2, 4>& corners, const Rect& uv, SDL_Color color) {
    const int first = vertex(corners[0], color, uv.min);
    vertex(corners[1], color, {uv.max.x, uv.min.y});
    vertex(corners[2], color, uv.max);
    vertex(corners[3], color, {uv.min.x, uv.max.y});
    triangle(first, first + 1, first + 2);
    triangle(first, first + 2, first + 3);
}

int Batch::vertex(Vec2 at, SDL_Color color, Vec2 uv) {
    frame_.vertices.push_back({{at.x, at.y}, color, {uv.x, uv.y}});
    return static_cast<int>(frame_.vertices.size()) - 1 - firstVertex_;
}

void Batch::flush() {
    const SDL_Rect clip{int(clip_.min.x), int(clip_.min.y), int(clip_.size().x), int(clip_.size().y)};
    const Call call{.texture = texture_,
                    .opaque = opaque_,
                    .clip = clip,
                    .firstVertex = firstVertex_,
                    .vertexCount = static_cast<int>(frame_.vertices.size()) - firstVertex_,
                    .firstIndex = firstIndex_,
                    .indexCount = static_cast<int>(frame_.indices.size()) - firstIndex_};
    if (call.indexCount > 0 && !SDL_RectEmpty(&clip)) {
        frame_.calls.push_back(call);
    } else {
        frame_.vertices.resize(firstVertex_);
        frame_.indices.resize(firstIndex_);
    }
    firstVertex_ = static_cast<int>(frame_.vertices.size());
    firstIndex_ = static_cast<int>(frame_.indices.size());
}

bool Batch::same(const Frame& one, const Frame& other) {
    const auto sameCall = [](const Call& a, const Call& b) {
        return a.texture == b.texture && a.opaque == b.opaque && a.clip == b.clip && a.firstVertex == b.firstVertex &&
               a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
    };
    return one.exists && other.exists && one.background == other.background &&
           std::ranges::equal(one.calls, other.calls, sameCall) && one.indices == other.indices &&
           sameVertices(one.vertices, other.vertices);
}

bool Batch::repeatsLastSubmitted() const {
    return textureWrites_ == writesAtSubmit_ && same(frame_, submitted_);
}

FrameCost Batch::submittedCost(Vec2 window) const {
    FrameCost cost{.calls = static_cast<int>(submitted_.calls.size())};
    const float screen = window.x * window.y;
    for (const Call& call : submitted_.calls) {
        const Rect clip{{call.clip.x, call.clip.y}, {call.clip.x + call.clip.w, call.clip.y + call.clip.h}};
        const SDL_Vertex* vertices = &submitted_.vertices[call.firstVertex];
        float pixels = 0;
        for (int i = call.firstIndex; i + 2 < call.firstIndex + call.indexCount; i += 3) {
            const auto at = [&](int k) { return vertices[submitted_.indices[i + k]].position; };
            pixels += coveredPixels(at(0), at(1), at(2), clip);
        }
        cost.screens += pixels / screen;
        if (!call.opaque) cost.blendedScreens += pixels / screen;
    }
    return cost;
}

void Batch::submit() {
    const SDL_Color background = frame_.background;
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    for (const Call& call : frame_.calls) {
        const SDL_BlendMode blend = call.opaque ? SDL_BLENDMODE_NONE : premultipliedBlend();
        if (call.texture) {
            SDL_SetTextureBlendMode(call.texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        SDL_RenderSetClipRect(renderer_, &call.clip);
        SDL_RenderGeometry(renderer_, call.texture, &frame_.vertices[call.firstVertex], call.vertexCount,
                           &frame_.indices[call.firstIndex], call.indexCount);
    }
    std::swap(frame_, submitted_);
    writesAtSubmit_ = textureWrites_;
}

}  // namespace playnest
