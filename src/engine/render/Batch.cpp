#include "engine/render/Batch.h"

#include "engine/core/Log.h"

namespace playnest {

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(Color color) {
    const float alpha = clamp01(color.a);
    const auto channel = [alpha](float value) { return static_cast<Uint8>(clamp01(value) * alpha * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

SdlPtr<SDL_Texture> makeTexture(SDL_Renderer* renderer, int width, int height) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    } else {
        logging::error("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError());
    }
    return texture;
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
    vertices_.push_back({{at.x, at.y}, color, {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Batch::flush() {
    const SDL_Rect clip{int(clip_.min.x), int(clip_.min.y), int(clip_.size().x), int(clip_.size().y)};
    if (!indices_.empty() && !SDL_RectEmpty(&clip)) {
        const SDL_BlendMode blend = opaque_ ? SDL_BLENDMODE_NONE : premultipliedBlend();
        if (texture_) {
            SDL_SetTextureBlendMode(texture_, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace playnest
