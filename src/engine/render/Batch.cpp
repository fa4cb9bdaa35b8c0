/*
 * Collects textured triangles into draw calls, drops what later opaque areas hide, and draws to
 * the window just the parts that differ from what its back buffer already holds. A frame starts
 * with `begin`; quads then gather under the current texture and clip until a change of either, or
 * `flush`, closes them into a call. `submit` draws closed calls only, so the last one must be
 * flushed first, and `cullHidden` must run before it because it edits the vertices in place.
 * `submit` then cuts the calls into pieces, compares them with those of the last submitted frame,
 * and swaps the two frames. The leading pieces that stay the same for some frames may be kept as a
 * picture and copied instead of drawn.
 */
#include "engine/render/Batch.h"

#include <cstring>

#include "engine/core/Log.h"

namespace playnest {
namespace {

/// How many frames back the window's picture can be known: back buffers rarely number more than three.
constexpr std::size_t kKeptFrames = 3;
/// Beyond this many things that came, went or changed, the frame is drawn whole: comparing it would cost more.
constexpr int kMostChangedPieces = 256;
/// Beyond this share of the window, the frame is drawn whole in one pass: measured on the menu, whose idle motion
/// covers two thirds of it, drawing in parts still paid.
constexpr double kMostRedrawnShare = 0.85;
/// A triangle's pixels reach no further than this beyond its corners.
constexpr float kEdgePixels = 1;
/// The first things of the frames are kept in a picture once they have stayed as they were for this many frames, so
/// that motion that stops for a moment is not kept.
constexpr int kSteadyFrames = 2;
/// Copying the window's worth of a picture costs about as much as drawing a screen of smoothly filtered pixels: kept,
/// the first things must cover more than that, and a picture kept again must gain some.
constexpr float kLeastStillScreens = 1.5f;
constexpr float kLeastGainScreens = 0.5f;

// SDL's structs bring no comparison of their own. Alpha counts as well: `quad` relies on that to
// tell a colour that does nothing from opaque black.
bool operator==(const SDL_Color& one, const SDL_Color& other) {
    return one.r == other.r && one.g == other.g && one.b == other.b && one.a == other.a;
}

// Compared field by field, so two empty rectangles at different places are different.
bool operator==(const SDL_Rect& one, const SDL_Rect& other) {
    return one.x == other.x && one.y == other.y && one.w == other.w && one.h == other.h;
}

/// Byte for byte: a vertex is floats and bytes without a gap, and a float that differs in any way counts as a change.
bool sameVertices(std::span<const SDL_Vertex> one, std::span<const SDL_Vertex> other) {
    // The sizes come first, so that memcmp does not read past the shorter span. Since bytes are
    // compared, 0 and -0 differ, which costs a redraw but leaves no stale picture.
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

/// The pixels of a triangle within a clip, taken as the share of its bounding box that lies within.
float coveredPixels(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const Rect& clip) {
    // Half the cross product of two sides; its sign depends on the winding, hence the abs. The
    // share is an estimate for one triangle but exact for the two halves of an upright quad: of a
    // 10x10 quad clipped to its left half, each triangle counts 50 * 50 / 100 = 25 pixels,
    // together the 50 that are seen.
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    const Rect box{{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
                   {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
    const Vec2 size = box.size();
    // A box without width or height would divide by zero below. Quads that `cullWith` has
    // collapsed to one point end here and cost nothing.
    if (size.x <= 0 || size.y <= 0) return 0;
    // Where the clip lies apart from the box the difference is negative. Without the clamp, two
    // negative sides would multiply into a positive area.
    const Vec2 inside = glm::max(glm::min(box.max, clip.max) - glm::max(box.min, clip.min), Vec2(0));
    return area * (inside.x * inside.y) / (size.x * size.y);
}

// The casts cut off fractions, so the rectangle must already be in whole pixels, as `reachOf`
// makes it.
SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.size().x),
            static_cast<int>(rect.size().y)};
}

Rect fromSdl(const SDL_Rect& rect) {
    return {Vec2(rect.x, rect.y), Vec2(rect.x + rect.w, rect.y + rect.h)};
}

/// Whole pixels that hold all that the vertices' triangles can cover, within the clip.
SDL_Rect reachOf(std::span<const SDL_Vertex> vertices, const SDL_Rect& clip) {
    if (vertices.empty()) return {};
    Vec2 low{vertices[0].position.x, vertices[0].position.y}, high = low;
    for (const SDL_Vertex& vertex : vertices) {
        const Vec2 at{vertex.position.x, vertex.position.y};
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    // Vertices from 10.2 to 20.5 reach from 9 to 22: rounded outwards to 10 and 21, then widened
    // by the edge pixel. Too small a reach would leave old pixels standing when the piece changes.
    const Rect seen = intersection({glm::floor(low) - kEdgePixels, glm::ceil(high) + kEdgePixels}, fromSdl(clip));
    if (seen.size().x <= 0 || seen.size().y <= 0) return {};
    return toSdl(seen);
}

/// A quick hash of words: a piece that hashes differently has changed, and one that hashes the same is compared whole.
std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
    // Multiplying by an odd number can be undone in 64 bits, so two different words mixed into the
    // same hash stay different. The shift afterwards brings the high bits down to where the next
    // word can stir them.
    constexpr std::uint64_t kOddMultiplier = 0x9e3779b97f4a7c15ull;
    hash = (hash ^ word) * kOddMultiplier;
    return hash ^ (hash >> 29);
}

// Eight bytes are taken at a time, through memcpy because the data need not be aligned for a
// 64-bit read. What is left over goes in byte by byte: 20 bytes are two words and four single
// bytes.
std::uint64_t hashBytes(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t at = 0;
    for (std::uint64_t word = 0; at + sizeof word <= size; at += sizeof word) {
        std::memcpy(&word, bytes + at, sizeof word);
        hash = mixed(hash, word);
    }
    for (; at < size; ++at) hash = mixed(hash, bytes[at]);
    return hash;
}

}  // namespace

// The result is the source plus the target times (1 - source alpha), for colour and alpha alike.
// The source is not multiplied by its alpha here, so colours must come from `premultiplied`, and
// texels must hold their colour already multiplied too.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Orange (1, 0.5, 0) at alpha 0.5 becomes (128, 64, 0, 128): each channel is scaled by alpha and
// rounded to the nearest byte. Clamping first keeps the cast within a byte and no channel above
// alpha.
SDL_Color premultiplied(Color color) {
    const float alpha = clamp01(color.a);
    const auto channel = [alpha](float value) { return static_cast<Uint8>(clamp01(value) * alpha * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

// Null if SDL cannot make it, which is logged, so the result must be checked. No blend mode is set
// here, as `drawRange` sets it before each draw.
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

// A texture keeps its address when its texels change, so these counts are what tells the frames
// apart: the total for `repeatsLastSubmitted`, the one per texture for the pieces. Texels written
// without passing through here would go unnoticed, and the old picture would stay on the screen.
void Batch::writeTexture(SDL_Texture* texture, const SDL_Rect* area, const void* texels, int pitch) {
    SDL_UpdateTexture(texture, area, texels, pitch);
    ++textureWrites_;
    ++writesOf_[texture];
}

// Empties the frame that the last `submit` swapped in, keeping its vectors' memory. The current
// texture, opacity and clip are not reset and carry over from the frame before. The mark at (0, 0)
// must be there from the start, because `beginPiece` looks at the last mark.
void Batch::begin(SDL_Color background, glm::ivec2 window) {
    quads_.clear();
    occluders_.clear();
    frame_.background = background;
    frame_.window = window;
    frame_.calls.clear();
    frame_.vertices.clear();
    frame_.indices.clear();
    frame_.marks.assign(1, {0, 0});
    frame_.exists = true;
    firstVertex_ = 0;
    firstIndex_ = 0;
}

// A second call before any vertex is added leaves no new mark, so marks rise strictly and no piece
// is empty. `back` has something to return because `flush` drops just marks beyond the current
// call's start, which the first mark at 0 can never be.
void Batch::beginPiece() {
    const Mark here{static_cast<int>(frame_.vertices.size()), static_cast<int>(frame_.indices.size())};
    if (frame_.marks.back().vertex != here.vertex) frame_.marks.push_back(here);
}

// `flush` stamps the call with the current texture and opacity, so what is pending must be closed
// before these change.
void Batch::use(SDL_Texture* texture, bool opaque) {
    if (texture == texture_ && opaque == opaque_) return;
    flush();
    texture_ = texture;
    opaque_ = opaque;
}

// Rounded before comparing, as a call's clip is whole pixels: edges at 10.2 and 10.4 are both 10
// and need no new call. Otherwise the pending call is closed under the old clip first.
void Batch::clipTo(const Rect& pixels) {
    const Rect whole{glm::round(pixels.min), glm::round(pixels.max)};
    if (whole.min == clip_.min && whole.max == clip_.max) return;
    flush();
    clip_ = whole;
}

void Batch::quad(const std::array<Vec2, 4>& corners, const Rect& uv, SDL_Color color) {
    // Blended in no colour at all, it would leave every pixel as it was: a faded-out veil costs nothing.
    if (!opaque_ && color == SDL_Color{0, 0, 0, 0}) return;
    // The first side may run along either axis, so quads turned by quarter turns or mirrored count
    // too. The comparison is exact: a quad that is slightly tilted is left out of the culling,
    // since moving one side of it along an axis would change its shape.
    const bool upright = (corners[0].x == corners[3].x && corners[1].x == corners[2].x &&
                          corners[0].y == corners[1].y && corners[2].y == corners[3].y) ||
                         (corners[0].y == corners[3].y && corners[1].y == corners[2].y &&
                          corners[0].x == corners[1].x && corners[2].x == corners[3].x);
    if (upright) {
        // Noted before the vertices and indices are added, so that both numbers point at the
        // quad's first ones, counted from the start of the frame. The quad's place in this list is
        // also its place in the drawing order.
        quads_.push_back({static_cast<int>(frame_.vertices.size()), static_cast<int>(frame_.indices.size()), clip_});
    }
    // The two triangles share the diagonal from the first corner to the third: with `first` at 8
    // they are 8, 9, 10 and 8, 10, 11.
    const int first = vertex(corners[0], color, uv.min);
    vertex(corners[1], color, {uv.max.x, uv.min.y});
    vertex(corners[2], color, uv.max);
    vertex(corners[3], color, {uv.min.x, uv.max.y});
    triangle(first, first + 1, first + 2);
    triangle(first, first + 2, first + 3);
}

// The index counts from the current call's first vertex, because `drawRange` hands SDL the
// vertices from there on. With the call starting at 100 and 105 vertices in the frame, the newest
// is 4.
int Batch::vertex(Vec2 at, SDL_Color color, Vec2 uv) {
    frame_.vertices.push_back({{at.x, at.y}, color, {uv.x, uv.y}});
    return static_cast<int>(frame_.vertices.size()) - 1 - firstVertex_;
}

// Closes what has gathered since the last flush into one call, under the texture, opacity and clip
// that are current now.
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
        // A call that would draw nothing is taken back whole, so the calls that are kept follow
        // each other without gaps in the vertices and indices.
        frame_.vertices.resize(firstVertex_);
        frame_.indices.resize(firstIndex_);
        // Their vertices go to what comes next.
        std::erase_if(quads_, [this](const Quad& quad) { return quad.vertex >= firstVertex_; });
        // A mark exactly at the start is kept: it is where the next call's first piece begins.
        std::erase_if(frame_.marks, [this](const Mark& mark) { return mark.vertex > firstVertex_; });
    }
    firstVertex_ = static_cast<int>(frame_.vertices.size());
    firstIndex_ = static_cast<int>(frame_.indices.size());
}

void Batch::occlude(const Rect& pixels) {
    // A pixel on its edge may be only partly covered.
    constexpr float kEdge = 1;
    // What is drawn outside the clip hides nothing, so the area is cut to it.
    const Rect inside = intersection({pixels.min + kEdge, pixels.max - kEdge}, clip_);
    // Hides the quads added so far and none after, so this must be called before the covering quad
    // is added, or that quad might hide itself. Under an empty clip nothing is noted; hence quads
    // that `flush` drops for such a clip are not counted in any `before`.
    if (inside.size().x > 0 && inside.size().y > 0) occluders_.push_back({inside, quads_.size()});
}

// Tiles from 0 to 100 and from 100 to 200 arrive as 1 to 99 and 101 to 199. The gap of 2 is within
// the seam, so they become one hider from 1 to 199, which can cover a wide quad that neither tile
// covers alone.
std::vector<Batch::Occluder> Batch::joinedOccluders() const {
    // The tiles of a band lie side by side, each kept a pixel from its edges.
    constexpr float kSeam = 2.5f;
    constexpr float kSameRow = 0.5f;
    std::vector<Occluder> joined;
    for (const Occluder& occluder : occluders_) {
        const auto joins = [&](const Occluder& row) {
            const Rect& a = row.pixels;
            const Rect& b = occluder.pixels;
            return std::abs(a.min.y - b.min.y) < kSameRow && std::abs(a.max.y - b.max.y) < kSameRow &&
                   b.min.x <= a.max.x + kSeam && b.max.x >= a.min.x - kSeam;
        };
        // The first row that fits takes the tile. Two rows that a later tile bridges are not
        // joined with each other, which means less is culled but nothing wrongly.
        const auto row = std::ranges::find_if(joined, joins);
        if (row == joined.end()) {
            joined.push_back(occluder);
            continue;
        }
        // What the row hides lies under both, so it hides only what came before the first of them.
        row->pixels = {glm::min(row->pixels.min, occluder.pixels.min), glm::max(row->pixels.max, occluder.pixels.max)};
        row->before = std::min(row->before, occluder.before);
    }
    return joined;
}

// Must run once the covering and the covered quads are in, and before `submit` lists the pieces.
// Take a quad from 0 to 100, a hider from 40 to 60 and after it one from 0 to 45: the first round
// cuts the quad to 45, and the second lets the earlier hider cut it on to 60.
void Batch::cullHidden() {
    const std::vector<Occluder> occluders = joinedOccluders();
    // A second round lets a quad that one occluder cut back be cut again by one that met it only in the middle.
    for (int round = 0; round < 2; ++round) cullWith(occluders);
}

void Batch::cullWith(const std::vector<Occluder>& occluders) {
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        SDL_Vertex* corners = &frame_.vertices[quads_[i].vertex];
        for (const Occluder& occluder : occluders) {
            // Quads at or after this number are drawn over the hider and stay as they are.
            if (occluder.before <= i) continue;
            // Measured anew for each occluder, because the one before may have moved the corners.
            Rect quad{Vec2(corners[0].position.x, corners[0].position.y),
                      Vec2(corners[0].position.x, corners[0].position.y)};
            for (int k = 1; k < 4; ++k) {
                const Vec2 at{corners[k].position.x, corners[k].position.y};
                quad = {glm::min(quad.min, at), glm::max(quad.max, at)};
            }
            // Only what lies within its clip counts.
            const Rect seen = intersection(quad, quads_[i].clip);
            const Rect& hider = occluder.pixels;
            const bool acrossX = hider.min.x <= seen.min.x && hider.max.x >= seen.max.x;
            const bool acrossY = hider.min.y <= seen.min.y && hider.max.y >= seen.max.y;
            if (acrossX && acrossY) {
                // With all six indices the same, both triangles shrink to a point and draw
                // nothing. Removing the indices instead would shift the positions that calls,
                // marks and other quads hold.
                std::fill_n(&frame_.indices[quads_[i].index], 6, frame_.indices[quads_[i].index]);
                break;
            }
            // Cut back one side, moving its corners along the quad and their points of the texture with them.
            const auto cutBack = [&](int axis, float from, float to) {
                // A side moved from 0 to 25 on a quad 100 wide has a share of 0.25, so its texture
                // points move a quarter of the way to those across, and the rest of the picture
                // stays in place. Colours need no such step, as `quad` gives all four corners the
                // same one.
                for (int k = 0; k < 4; ++k) {
                    float& at = axis == 0 ? corners[k].position.x : corners[k].position.y;
                    if (at != from) continue;
                    // There is a corner across: the quad is upright, and the cut lies strictly
                    // within what is seen, so the quad has some extent along this axis. The exact
                    // comparisons hold because `from` was read from these same corners.
                    const SDL_Vertex& across = *std::find_if(corners, corners + 4, [&](const SDL_Vertex& other) {
                        const float there = axis == 0 ? other.position.x : other.position.y;
                        const float side = axis == 0 ? other.position.y : other.position.x;
                        const float mine = axis == 0 ? corners[k].position.y : corners[k].position.x;
                        return there != from && side == mine;
                    });
                    const float share = (to - from) / ((axis == 0 ? across.position.x : across.position.y) - from);
                    corners[k].tex_coord.x += share * (across.tex_coord.x - corners[k].tex_coord.x);
                    corners[k].tex_coord.y += share * (across.tex_coord.y - corners[k].tex_coord.y);
                    at = to;
                }
            };
            for (const int axis : {0, 1}) {
                // A side may move only where the hider spans all that is seen in the other
                // direction; otherwise what remains would not be a rectangle. Spanning both ways
                // was handled above, so one hider cuts along one axis at most and `quad` and
                // `seen` do not go stale.
                if (!(axis == 0 ? acrossY : acrossX)) continue;
                if (hider.min[axis] <= seen.min[axis] && hider.max[axis] > seen.min[axis] &&
                    hider.max[axis] < seen.max[axis]) {
                    // The hider is measured against what is seen, but it is the quad's true side
                    // that moves: a quad from -50 to 100, clipped at 0 and hidden up to 30, then
                    // starts at 30. The part outside the clip goes with it.
                    cutBack(axis, quad.min[axis], hider.max[axis]);
                } else if (hider.max[axis] >= seen.max[axis] && hider.min[axis] < seen.max[axis] &&
                           hider.min[axis] > seen.min[axis]) {
                    cutBack(axis, quad.max[axis], hider.min[axis]);
                }
            }
        }
    }
}

// The cheap comparisons come first, the vertices last. Calls are compared by the texture's
// address, so new texels in the same texture are not noticed here.
bool Batch::same(const Frame& one, const Frame& other) {
    const auto sameCall = [](const Call& a, const Call& b) {
        return a.texture == b.texture && a.opaque == b.opaque && a.clip == b.clip && a.firstVertex == b.firstVertex &&
               a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
    };
    return one.exists && other.exists && one.background == other.background &&
           std::ranges::equal(one.calls, other.calls, sameCall) && one.indices == other.indices &&
           sameVertices(one.vertices, other.vertices);
}

// To be asked after flushing and culling and before `submit`: the submitted frame is kept as it
// was culled, and `submit` swaps the two. The count of writes catches textures whose texels
// changed under the same address.
bool Batch::repeatsLastSubmitted() const {
    return textureWrites_ == writesAtSubmit_ && same(frame_, submitted_);
}

Batch::Piece Batch::pieceOf(const Frame& frame, int call, Mark from, Mark to, std::uint64_t texture) {
    const Call& owner = frame.calls[call];
    const std::size_t count = static_cast<std::size_t>(to.vertex - from.vertex);
    // The hash starts from what the call draws with, then takes the piece's own vertices and indices.
    std::uint64_t hash = mixed(reinterpret_cast<std::uintptr_t>(owner.texture), texture);
    hash = mixed(hash, owner.opaque);
    hash = hashBytes(hash, &owner.clip, sizeof owner.clip);
    hash = hashBytes(hash, &frame.vertices[from.vertex], sizeof(SDL_Vertex) * count);
    // Indices count from the call's first vertex; within a piece they count from its own.
    const int shift = from.vertex - owner.firstVertex;
    // In a call that starts at vertex 100, a piece from 108 on has its index 8 counted as 0. A
    // piece thus keeps its hash when something before it in the same call comes or goes.
    for (int i = from.index; i < to.index; ++i) hash = mixed(hash, frame.indices[i] - shift);
    return {.hash = hash,
            .call = call,
            .firstVertex = from.vertex,
            .vertexCount = to.vertex - from.vertex,
            .firstIndex = from.index,
            .indexCount = to.index - from.index,
            .texture = texture,
            .reach = reachOf({&frame.vertices[from.vertex], count}, owner.clip)};
}

// Calls and marks both rise through the vertices, so one walk over each is enough. A call over
// vertices 0 to 12 with marks at 0, 4 and 8 gives three pieces of four; the mark at the call's own
// start cuts nothing.
void Batch::listPieces(Frame& frame) const {
    frame.pieces.clear();
    std::size_t mark = 0;
    for (std::size_t c = 0; c < frame.calls.size(); ++c) {
        Call& call = frame.calls[c];
        const Mark end{call.firstVertex + call.vertexCount, call.firstIndex + call.indexCount};
        while (mark < frame.marks.size() && frame.marks[mark].vertex <= call.firstVertex) ++mark;
        const auto written = writesOf_.find(call.texture);
        // A texture that `writeTexture` has not written counts as 0.
        const std::uint64_t texture = written == writesOf_.end() ? 0 : written->second;
        call.reach = {};
        // The call is cut at each mark that falls inside it.
        for (Mark from{call.firstVertex, call.firstIndex};;) {
            const bool cut = mark < frame.marks.size() && frame.marks[mark].vertex < end.vertex;
            const Mark to =
                cut ? Mark{frame.marks[mark].vertex, std::clamp(frame.marks[mark].index, from.index, end.index)} : end;
            if (to.vertex > from.vertex) {
                frame.pieces.push_back(pieceOf(frame, static_cast<int>(c), from, to, texture));
                // SDL leaves an empty rectangle out of a union, so the call's reach can start
                // empty, and pieces that show nothing do not stretch it.
                SDL_UnionRect(&call.reach, &frame.pieces.back().reach, &call.reach);
            }
            if (!cut) break;
            from = to;
            ++mark;
        }
    }
}

// The hash settles most differences cheaply, but equal hashes do not prove equal pieces, so
// indices and vertices are then compared in full. Where the pieces lie in their frames does not
// matter, just what they draw and with what.
bool Batch::samePiece(const Frame& one, const Piece& a, const Frame& other, const Piece& b) {
    const Call& first = one.calls[a.call];
    const Call& second = other.calls[b.call];
    if (a.hash != b.hash || a.texture != b.texture || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount ||
        first.texture != second.texture || first.opaque != second.opaque || !(first.clip == second.clip)) {
        return false;
    }
    const auto shifted = [](const Frame& frame, const Piece& piece, int i) {
        return frame.indices[piece.firstIndex + i] - (piece.firstVertex - frame.calls[piece.call].firstVertex);
    };
    for (int i = 0; i < a.indexCount; ++i) {
        if (shifted(one, a, i) != shifted(other, b, i)) return false;
    }
    return sameVertices({&one.vertices[a.firstVertex], std::size_t(a.vertexCount)},
                        {&other.vertices[b.firstVertex], std::size_t(b.vertexCount)});
}

// Needs the pieces of both frames: those of the current one are listed at the start of `submit`,
// those of the last one were listed in its own.
Damage Batch::changedSinceSubmitted() {
    const Frame& last = submitted_;
    if (!last.exists || last.window != frame_.window || !(last.background == frame_.background)) {
        return Damage::whole();
    }
    const auto matching = matchInOrder(
        static_cast<int>(last.pieces.size()), static_cast<int>(frame_.pieces.size()),
        [&](int old, int now) { return samePiece(last, last.pieces[old], frame_, frame_.pieces[now]); },
        kMostChangedPieces);
    if (!matching) return Damage::whole();
    Damage changed;
    for (std::size_t i = 0; i < last.pieces.size(); ++i) {
        // What is gone or has changed must be painted over where it was, and below, what is new
        // must be drawn where it is now. A thing that moved adds both places.
        if (!matching->inFirst[i]) changed.add(last.pieces[i].reach);
    }
    for (std::size_t i = 0; i < frame_.pieces.size(); ++i) {
        if (!matching->inSecond[i]) changed.add(frame_.pieces[i].reach);
    }
    return changed;
}

// An estimate of what the last `submit` drew, read from the submitted frame and the parts redrawn,
// with areas counted in windows: a blended quad over half the window adds 0.5 to both sums. The
// calls left out are the same ones `drawFrame` leaves out.
FrameCost Batch::submittedCost() const {
    const Vec2 window = submitted_.window;
    const float screen = window.x * window.y;
    FrameCost cost;
    const auto addCall = [&](const Call& call, int fromIndex, const SDL_Rect& within) {
        SDL_Rect seen;
        if (!SDL_IntersectRect(&call.clip, &within, &seen) || !SDL_HasIntersection(&call.reach, &within)) return;
        ++cost.calls;
        const Rect clip = fromSdl(seen);
        const SDL_Vertex* vertices = &submitted_.vertices[call.firstVertex];
        float pixels = 0;
        for (int i = fromIndex; i + 2 < call.firstIndex + call.indexCount; i += 3) {
            const auto at = [&](int k) { return vertices[submitted_.indices[i + k]].position; };
            pixels += coveredPixels(at(0), at(1), at(2), clip);
        }
        cost.screens += pixels / screen;
        if (!call.opaque) cost.blendedScreens += pixels / screen;
    };
    const Cut cut = cutAfter(submitted_, submitted_.still);
    const auto addFrame = [&](const SDL_Rect& within) {
        // Copying the kept picture counts as one call over the whole part; the pieces it holds are
        // not counted again.
        if (submitted_.still > 0) {
            ++cost.calls;
            cost.screens += static_cast<float>(within.w) * static_cast<float>(within.h) / screen;
        }
        for (std::size_t c = cut.call; c < submitted_.calls.size(); ++c) {
            const Call& call = submitted_.calls[c];
            addCall(call, c == cut.call ? cut.index : call.firstIndex, within);
        }
    };
    if (drawn_.isWhole()) addFrame({0, 0, submitted_.window.x, submitted_.window.y});
    for (const SDL_Rect& part : drawn_.rects()) addFrame(part);
    return cost;
}

// Draws from the current frame, so it must run before `submit` swaps the frames. An empty range is
// normal: it comes up when a cut falls exactly on the start of a call.
void Batch::drawRange(const Call& call, int fromIndex, int toIndex, const SDL_Rect& clip) {
    if (toIndex <= fromIndex) return;
    const SDL_BlendMode blend = call.opaque ? SDL_BLENDMODE_NONE : premultipliedBlend();
    if (call.texture) {
        // Set before each draw, since one texture may serve both opaque and blended calls. Without
        // a texture, SDL takes the renderer's own blend mode instead.
        SDL_SetTextureBlendMode(call.texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderGeometry(renderer_, call.texture, &frame_.vertices[call.firstVertex], call.vertexCount,
                       &frame_.indices[fromIndex], toIndex - fromIndex);
}

// The call and index at which drawing goes on after the first `pieces` pieces. If call 0 has three
// pieces of 6 indices, two pieces give call 0 at index 12, and three give the start of call 1.
// After the last piece the call is one past the end, so loops that start from it do nothing.
Batch::Cut Batch::cutAfter(const Frame& frame, std::size_t pieces) {
    if (pieces == 0 || frame.pieces.empty()) return {0, frame.calls.empty() ? 0 : frame.calls.front().firstIndex};
    const Piece& last = frame.pieces[std::min(pieces, frame.pieces.size()) - 1];
    const Call& call = frame.calls[last.call];
    const int end = last.firstIndex + last.indexCount;
    if (end < call.firstIndex + call.indexCount) return {static_cast<std::size_t>(last.call), end};
    const std::size_t next = static_cast<std::size_t>(last.call) + 1;
    return {next, next < frame.calls.size() ? frame.calls[next].firstIndex : 0};
}

void Batch::drawFrame(const SDL_Rect* within) {
    const SDL_Color background = frame_.background;
    // Cleared as the whole window would be, then drawn over as it would be.
    SDL_RenderSetClipRect(renderer_, within);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    if (within) {
        // SDL_RenderClear ignores the clip and would wipe the whole window, so a part is filled
        // instead. With blending off, the background replaces what was there, whatever its alpha.
        SDL_RenderFillRect(renderer_, within);
    } else {
        SDL_RenderClear(renderer_);
    }
    // The picture holds the background and the first `still` pieces, so it comes before the rest,
    // which starts at the cut. The clip set above keeps the copy within the part.
    if (frame_.still > 0) SDL_RenderCopy(renderer_, still_.texture.get(), nullptr, nullptr);
    const Cut cut = cutAfter(frame_, frame_.still);
    for (std::size_t c = cut.call; c < frame_.calls.size(); ++c) {
        const Call& call = frame_.calls[c];
        SDL_Rect clip = call.clip;
        // Calls that reach into the part are drawn even if they did not change, because the fill
        // above has wiped them there.
        if (within && (!SDL_IntersectRect(&call.clip, within, &clip) || !SDL_HasIntersection(&call.reach, within))) {
            continue;
        }
        drawRange(call, c == cut.call ? cut.index : call.firstIndex, call.firstIndex + call.indexCount, clip);
    }
}

// Each part starts by being cleared, so pixels that two parts share come out the same when drawn
// twice.
void Batch::drawWithin(const Damage& damage) {
    for (const SDL_Rect& part : damage.rects()) drawFrame(&part);
}

// Stops at the first difference, since the kept picture lies beneath the rest: with A B C D before
// and A B X D now, the lead is 2, and D does not count.
std::size_t Batch::unchangedLead() const {
    const Frame& last = submitted_;
    if (!last.exists || last.window != frame_.window || !(last.background == frame_.background)) return 0;
    std::size_t lead = 0;
    while (lead < frame_.pieces.size() && lead < last.pieces.size() &&
           samePiece(last, last.pieces[lead], frame_, frame_.pieces[lead])) {
        ++lead;
    }
    return lead;
}

// Overlapping pieces count each time, as each costs its own drawing, so the result may well exceed
// 1.
float Batch::screensOf(std::size_t firstPiece, std::size_t endPiece) const {
    float pixels = 0;
    for (std::size_t p = firstPiece; p < endPiece; ++p) {
        const Piece& piece = frame_.pieces[p];
        const Call& call = frame_.calls[piece.call];
        const Rect clip = fromSdl(call.clip);
        const SDL_Vertex* vertices = &frame_.vertices[call.firstVertex];
        for (int i = piece.firstIndex; i + 2 < piece.firstIndex + piece.indexCount; i += 3) {
            const auto at = [&](int k) { return vertices[frame_.indices[i + k]].position; };
            pixels += coveredPixels(at(0), at(1), at(2), clip);
        }
    }
    return pixels / (static_cast<float>(frame_.window.x) * static_cast<float>(frame_.window.y));
}

std::size_t Batch::keepStill() {
    const std::size_t lead = unchangedLead();
    // What the picture holds must still be what the frame shows first.
    if (still_.pieces > lead || still_.size != frame_.window || !(still_.background == frame_.background)) {
        still_.pieces = 0;
    }
    // The first frame with a new lead counts 0 and the next two 1 and 2, so the picture is
    // considered on the third. Any change of the lead starts the count over.
    steadyFrames_ = lead == steadyLead_ ? steadyFrames_ + 1 : 0;
    steadyLead_ = lead;
    // Looked at once when a lead has stayed: it is kept, or kept further, where copying it costs less than drawing it.
    if (steadyFrames_ == kSteadyFrames && lead > still_.pieces) {
        const float least = still_.pieces == 0 ? kLeastStillScreens : kLeastGainScreens;
        // Just the pieces beyond those already kept are weighed, as they are what a further copy
        // would save. The picture is drawn only if they are worth it.
        if (screensOf(still_.pieces, lead) >= least && drawStillPicture(lead)) still_.pieces = lead;
    }
    return still_.pieces;
}

bool Batch::drawStillPicture(std::size_t pieces) {
    // One texture is used again as long as the window keeps its size.
    if (!still_.texture || still_.size != frame_.window) {
        still_.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                               frame_.window.x, frame_.window.y));
        still_.size = frame_.window;
        // Copied pixel for pixel over whatever lies there.
        SDL_SetTextureBlendMode(still_.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(still_.texture.get(), SDL_ScaleModeNearest);
    }
    if (!still_.texture || SDL_SetRenderTarget(renderer_, still_.texture.get()) != 0) {
        still_.texture.reset();
        return false;
    }
    const SDL_Color background = frame_.background;
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    const Cut cut = cutAfter(frame_, pieces);
    // The call that holds the cut is drawn up to it, the ones before it in full. The picture is
    // built from the first piece again, also when it merely grows.
    for (std::size_t c = 0; c <= cut.call && c < frame_.calls.size(); ++c) {
        const Call& call = frame_.calls[c];
        drawRange(call, call.firstIndex, c == cut.call ? cut.index : call.firstIndex + call.indexCount, call.clip);
    }
    // `drawFrame` comes after this and must draw to the window again.
    SDL_SetRenderTarget(renderer_, nullptr);
    still_.background = background;
    return true;
}

// The pieces must be listed first, as the still picture and the comparison both read them, and
// both need the last frame as it was before the swap at the end. Presenting is left to the caller.
void Batch::submit(int backBufferAge, bool keepsStill) {
    listPieces(frame_);
    frame_.still = keepsStill ? keepStill() : 0;
    // When the age is not known the change is noted as whole, so a later frame that looks back
    // across this one is drawn whole too.
    history_.push_front(backBufferAge > 0 ? changedSinceSubmitted() : Damage::whole());
    if (history_.size() > kKeptFrames) history_.pop_back();
    // The back buffer holds the frame of that many submits ago: all that changed since is drawn again.
    Damage redrawn = Damage::whole();
    if (backBufferAge > 0 && static_cast<std::size_t>(backBufferAge) <= history_.size()) {
        redrawn = {};
        // Entry 0 is what changed since the last submit, entry 1 what changed in the one before,
        // so a buffer two frames old needs both. A buffer older than the history is drawn whole.
        for (int i = 0; i < backBufferAge; ++i) redrawn.add(history_[i]);
    }
    const double window = static_cast<double>(frame_.window.x) * frame_.window.y;
    // In a window of 1000x800, parts that add up to more than 680000 pixels are drawn as one whole
    // frame.
    if (!redrawn.isWhole() && static_cast<double>(redrawn.area()) > kMostRedrawnShare * window) {
        redrawn = Damage::whole();
    }
    if (redrawn.isWhole()) {
        drawFrame(nullptr);
    } else {
        drawWithin(redrawn);
    }
    // Kept for `submittedCost`, which is asked after the frame has been drawn.
    drawn_ = std::move(redrawn);
    // Swapped rather than copied: the older frame's memory is used for the next one, and its
    // contents stay until `begin` clears them.
    std::swap(frame_, submitted_);
    writesAtSubmit_ = textureWrites_;
}

}  // namespace playnest
