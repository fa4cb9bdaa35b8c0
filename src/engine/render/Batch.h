#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Renderer.h"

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

/// Gathers a frame's triangles, in the pixels of the window, into as few calls as it can, and hands them to the
/// renderer only when asked. So a frame that would look the same as the one last handed over can be left out.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// A smoothly filtered RGBA texture with no content yet; null, and an error in the log, if it cannot be made.
    SdlPtr<SDL_Texture> makeTexture(int width, int height) const;
    /// Writes texels into a texture. A frame after such a write never counts as unchanged.
    void writeTexture(SDL_Texture* texture, const SDL_Rect* area, const void* texels, int pitch);

    /// Starts a frame on a window cleared to that colour.
    void begin(SDL_Color background);
    /// What the next triangles are filled with; null for plain colour. Opaque ones are drawn without blending.
    void use(SDL_Texture* texture, bool opaque = false);
    void clipTo(const Rect& pixels);
    const Rect& clip() const { return clip_; }

    /// Corners in order around the quad. `uv.min` goes to the first and `uv.max` to the third.
    void quad(const std::array<Vec2, 4>& corners, const Rect& uv, SDL_Color color);
    /// Returns the vertex's index, which holds until the next flush.
    int vertex(Vec2 at, SDL_Color color, Vec2 uv = {0, 0});
    void triangle(int a, int b, int c) { frame_.indices.insert(frame_.indices.end(), {a, b, c}); }
    /// Ends a call: what comes next is drawn over it.
    void flush();
    /// Says that what is drawn next hides all that lies below it within this rectangle of the window, inside the clip.
    void occlude(const Rect& pixels);
    /// Leaves out what the later occluders hide of the upright quads drawn before them, and cuts back those that they
    /// hide in part across a whole side. Call it once the frame is flushed; the picture stays the same.
    void cullHidden();

    /// Whether the frame, flushed, is the same as the last one submitted, with no texture written since.
    bool repeatsLastSubmitted() const;
    /// Hands the frame to the renderer.
    void submit();
    /// Makes the next frame count as changed, for a window whose picture has been lost.
    void forgetSubmitted() { submitted_ = {}; }
    /// Of the last frame submitted, on a window of that size in pixels. Costs a pass over its triangles.
    FrameCost submittedCost(Vec2 window) const;

private:
    /// One call to the renderer. Its indices count from its first vertex.
    struct Call {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        SDL_Rect clip{};
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
    };

    /// An upright quad, by where its first vertex and its first index are in the frame.
    struct Quad {
        int vertex, index;
        /// What of it can be seen at all.
        Rect clip;
    };
    struct Occluder {
        Rect pixels;
        /// It hides the quads before this one.
        std::size_t before;
    };

    struct Frame {
        SDL_Color background{};
        std::vector<Call> calls;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        /// False before the first.
        bool exists = false;
    };

    static bool same(const Frame& one, const Frame& other);
    /// The occluders, with those that lie side by side in one row made one.
    std::vector<Occluder> joinedOccluders() const;
    void cullWith(const std::vector<Occluder>& occluders);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;
    Rect clip_;
    /// Where the call being gathered begins.
    int firstVertex_ = 0;
    int firstIndex_ = 0;
    Frame frame_;
    Frame submitted_;
    std::vector<Quad> quads_;
    std::vector<Occluder> occluders_;
    std::uint64_t textureWrites_ = 0;
    std::uint64_t writesAtSubmit_ = 0;
};

}  // namespace playnest
