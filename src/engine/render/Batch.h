#pragma once

#include <SDL_render.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Damage.h"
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
/// renderer only when asked. So a frame that would look the same as the one last handed over can be left out, and on
/// a window that keeps its last picture only what changed is drawn again.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// A smoothly filtered RGBA texture with no content yet; null, and an error in the log, if it cannot be made.
    SdlPtr<SDL_Texture> makeTexture(int width, int height) const;
    /// Writes texels into a texture. A frame after such a write never counts as unchanged.
    void writeTexture(SDL_Texture* texture, const SDL_Rect* area, const void* texels, int pitch);

    /// Starts a frame on a window of that size in pixels, cleared to that colour.
    void begin(SDL_Color background, glm::ivec2 window);
    /// Starts the triangles of another thing drawn. What changes between two frames is found thing by thing, so the
    /// window is drawn again only where things moved, came or went.
    void beginPiece();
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
    /// Hands the frame to the renderer. `backBufferAge` is how many frames ago the picture now in the window's back
    /// buffer was handed over, if known (0 if not): then only what changed since is drawn again. With `keepsStill`, the
    /// first things of a frame that stayed as they were for a few frames are drawn once into a picture of the window,
    /// which later frames copy in their place: a game under its end panel, a still backdrop. It looks the same.
    void submit(int backBufferAge = 0, bool keepsStill = false);
    /// Makes the next frame count as changed, for a window whose picture has been lost.
    void forgetSubmitted() { submitted_ = {}; }
    /// What drawing the last frame submitted took, within the parts drawn again. Costs a pass over its triangles.
    FrameCost submittedCost() const;

private:
    /// One call to the renderer. Its indices count from its first vertex.
    struct Call {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        SDL_Rect clip{};
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
        /// What its triangles can reach, in whole pixels within the clip. Known once the frame is compared.
        SDL_Rect reach{};
    };

    /// Where a thing drawn begins among the frame's vertices and indices.
    struct Mark {
        int vertex, index;
    };

    /// The part of one call that one thing drew: what two frames are compared by.
    struct Piece {
        std::uint64_t hash;
        int call;
        int firstVertex, vertexCount;
        int firstIndex, indexCount;
        /// The writes of its texture so far: a picture written again looks different.
        std::uint64_t texture;
        SDL_Rect reach;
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
        /// How many of its first pieces were copied from the still picture.
        std::size_t still = 0;
        std::vector<Call> calls;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Mark> marks;
        std::vector<Piece> pieces;
        glm::ivec2 window{0};
        /// False before the first.
        bool exists = false;
    };

    static bool same(const Frame& one, const Frame& other);
    /// Cuts the frame's calls into pieces at the marks, and finds what each call can reach.
    void listPieces(Frame& frame) const;
    /// The part of a call between two marks, with the writes of its texture so far.
    static Piece pieceOf(const Frame& frame, int call, Mark from, Mark to, std::uint64_t texture);
    static bool samePiece(const Frame& one, const Piece& a, const Frame& other, const Piece& b);
    /// Where the frame looks different from the one submitted last.
    Damage changedSinceSubmitted();
    /// Draws the frame again within those parts of the window only, each cleared first.
    void drawWithin(const Damage& damage);
    /// Clears and draws the frame within a part of the window, or the whole window.
    void drawFrame(const SDL_Rect* within);
    void drawRange(const Call& call, int fromIndex, int toIndex, const SDL_Rect& clip);

    /// Where a frame's calls go on after its first pieces: at a call, from an index of it.
    struct Cut {
        std::size_t call = 0;
        int index = 0;
    };
    static Cut cutAfter(const Frame& frame, std::size_t pieces);
    /// How many of the frame's first pieces are the same as those of the frame submitted last.
    std::size_t unchangedLead() const;
    /// The screens' worth of pixels that these pieces of the frame cover.
    float screensOf(std::size_t firstPiece, std::size_t endPiece) const;
    /// How many first pieces the frame copies from the still picture, drawn again first if it pays.
    std::size_t keepStill();
    bool drawStillPicture(std::size_t pieces);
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
    /// Writes so far to each texture.
    std::unordered_map<SDL_Texture*, std::uint64_t> writesOf_;
    /// What changed in each of the last frames submitted, the newest first.
    std::deque<Damage> history_;
    /// What the last frame submitted drew again.
    Damage drawn_ = Damage::whole();

    /// A picture of the first pieces of the frames, as the window showed them.
    struct StillPicture {
        SdlPtr<SDL_Texture> texture;
        glm::ivec2 size{0};
        SDL_Color background{};
        /// How many first pieces it holds; none while it holds nothing that the frame shows.
        std::size_t pieces = 0;
    };
    StillPicture still_;
    /// How many first pieces have stayed as they were, and for how many frames that many.
    std::size_t steadyLead_ = 0;
    int steadyFrames_ = 0;
};

}  // namespace playnest
