#pragma once

#include <SDL_render.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Affine.h"

namespace playnest {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Source over destination, for colours that are already multiplied by their alpha.
SDL_BlendMode premultipliedBlend();
SDL_Color premultiplied(Color color);
/// A smoothly filtered RGBA texture with no content yet; null, and an error in the log, if it cannot be made.
SdlPtr<SDL_Texture> makeTexture(SDL_Renderer* renderer, int width, int height);

/// Gathers triangles, in the pixels of the window, for as long as they can be drawn in one call.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// What the next triangles are filled with; null for plain colour. Opaque ones are drawn without blending.
    void use(SDL_Texture* texture, bool opaque = false);
    void clipTo(const Rect& pixels);
    const Rect& clip() const { return clip_; }

    /// Corners in order around the quad. `uv.min` goes to the first and `uv.max` to the third.
    void quad(const std::array<Vec2, 4>& corners, const Rect& uv, SDL_Color color);
    /// Returns the vertex's index, which holds until the next flush.
    int vertex(Vec2 at, SDL_Color color, Vec2 uv = {0, 0});
    void triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    void flush();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;
    Rect clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace playnest
