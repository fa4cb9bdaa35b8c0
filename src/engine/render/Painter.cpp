#include "engine/render/Painter.h"

#include <algorithm>
#include <limits>

#include "engine/render/Font.h"
#include "engine/render/Glyphs.h"
#include "engine/render/Pages.h"
#include "engine/render/Stroke.h"

namespace playnest {
namespace {

/// A quad seen in perspective is cut into this many across and up, so that its picture bends little at the seams; one
/// that the window shows smaller than this many pixels across, wholly ahead of the camera, bends by less than a pixel.
constexpr int kLyingCuts = 4;
constexpr float kUncutLyingPixels = 24;
/// Nearer than this, a quad in perspective is cut away, as the camera's near plane.
constexpr float kNearestSeen = 0.05f;
/// A cell of it is halved, up to so many times, while its far end is so much further than its near end that its
/// picture would bend by about an eighth of this many pixels: a road that passes under the camera is cut finely where
/// it is near.
constexpr float kMostBendPixels = 4;
constexpr int kMostDepthSplits = 14;

/// How many cells across and up a quad lying in perspective is cut into before its cells are halved where they bend.
int lyingCutsFor(const Homography& seen, const Rect& area) {
    Rect onWindow{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec3 corner = seen.lift(area.at(share));
        if (corner.z < kNearestSeen) return kLyingCuts;
        const Vec2 point = Vec2(corner) / corner.z;
        onWindow = {glm::min(onWindow.min, point), glm::max(onWindow.max, point)};
    }
    return glm::length(onWindow.size()) < kUncutLyingPixels ? 1 : kLyingCuts;
}

/// A sprite of no more texels than this is a swatch, made to be stretched: any level shows it as well as the finest.
constexpr float kSwatchTexels = 16;
constexpr float kSwatchDetail = 0.5f;

/// How many pixels of the window a texel of level 0 covers.
float detailOf(const SpriteInfo& sprite, float zoom) {
    const Vec2 texels = sprite.texels.size();
    const float detail = zoom * sprite.bounds.size().x / texels.x;
    return std::max(texels.x, texels.y) <= kSwatchTexels ? std::min(detail, kSwatchDetail) : detail;
}

bool whollyOpaque(const SpriteInfo& sprite) {
    constexpr float kSheetRounding = 0.5f;
    const auto near = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec2(kSheetRounding))); };
    return near(sprite.opaque.min, sprite.bounds.min) && near(sprite.opaque.max, sprite.bounds.max);
}

/// A picture drawn smaller than this, in pixels of the window, is drawn whole: the triangles that its clear cells would
/// take cost more than the pixels that they save.
constexpr float kLeastSplitPixels = 20000;

bool isUpright(const Affine& map) {
    return (map.x.y == 0 && map.y.x == 0) || (map.x.x == 0 && map.y.y == 0);
}

/// The parts of the patches that hold anything to draw: the clear cells of a large upright sprite are left out, and
/// the inked cells of a row are drawn as one. Their edges meet on upright lines, so no crack opens between them.
std::vector<Patch> inkedParts(const SpriteInfo& sprite, std::span<const Patch> patches, const Affine& toWindow) {
    constexpr int kGrid = SpriteInfo::kInkGrid;
    const auto whole = [&] { return std::vector<Patch>(patches.begin(), patches.end()); };
    if (sprite.inked == ~std::uint64_t{0} || !isUpright(toWindow)) return whole();
    float pixels = 0;
    for (const Patch& patch : patches)
        pixels += std::abs(toWindow.determinant()) * patch.target.size().x * patch.target.size().y;
    if (pixels < kLeastSplitPixels) return whole();

    const Vec2 cell = sprite.bounds.size() / static_cast<float>(kGrid);
    const auto line = [&](int axis, int index) {
        return index == kGrid ? sprite.bounds.max[axis]
                              : sprite.bounds.min[axis] + cell[axis] * static_cast<float>(index);
    };
    const auto inked = [&](int row, int column) { return (sprite.inked >> (row * kGrid + column) & 1) != 0; };
    std::vector<Patch> parts;
    for (const auto& [source, target] : patches) {
        const Affine toTarget = Affine::between(source, target);
        for (int row = 0; row < kGrid; ++row) {
            // Rows count from the top.
            const float low = std::max(source.min.y, line(1, kGrid - 1 - row));
            const float high = std::min(source.max.y, line(1, kGrid - row));
            for (int column = 0; column < kGrid && low < high;) {
                if (!inked(row, column)) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < kGrid && inked(row, end)) ++end;
                const float left = std::max(source.min.x, line(0, column));
                const float right = std::min(source.max.x, line(0, end));
                column = end;
                if (left >= right) continue;
                const Rect part{{left, low}, {right, high}};
                parts.push_back({part, {toTarget.point(part.min), toTarget.point(part.max)}});
            }
        }
    }
    return parts;
}

/// The inked cells of a turned picture, as triangles over the grid of cells, whose corners they share so that no crack
/// opens between them: corners in the pixels of the sheet, and three indexes to a triangle. Nothing if the picture is
/// upright (its cells are cut in rows), inked everywhere, or small enough that drawing it whole costs less.
struct InkedGrid {
    std::vector<Vec2> corners;
    std::vector<int> triangles;
};

InkedGrid turnedInkedCells(const SpriteInfo& sprite, const Affine& toWindow) {
    constexpr int kGrid = SpriteInfo::kInkGrid;
    const Vec2 size = sprite.bounds.size();
    if (sprite.inked == ~std::uint64_t{0} || isUpright(toWindow) ||
        std::abs(toWindow.determinant()) * size.x * size.y < kLeastSplitPixels) {
        return {};
    }
    const Vec2 cell = size / static_cast<float>(kGrid);
    const auto line = [&](int axis, int index) {
        return index == kGrid ? sprite.bounds.max[axis]
                              : sprite.bounds.min[axis] + cell[axis] * static_cast<float>(index);
    };
    InkedGrid grid;
    std::array<int, (kGrid + 1) * (kGrid + 1)> cornerAt;
    cornerAt.fill(-1);
    // Rows count from the top.
    const auto corner = [&](int column, int row) {
        int& at = cornerAt[row * (kGrid + 1) + column];
        if (at < 0) {
            at = static_cast<int>(grid.corners.size());
            grid.corners.push_back({line(0, column), line(1, kGrid - row)});
        }
        return at;
    };
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            if ((sprite.inked >> (row * kGrid + column) & 1) == 0) continue;
            const int a = corner(column, row), b = corner(column + 1, row);
            const int c = corner(column + 1, row + 1), d = corner(column, row + 1);
            grid.triangles.insert(grid.triangles.end(), {a, b, c, a, c, d});
        }
    }
    return grid;
}

/// From the pixels of the sprite's sheet to its page, whose sides are 1.
Affine sheetToPage(const SpriteInfo& sprite, Vec2 offset) {
    const Rect& texels = sprite.texels;
    const Vec2 bottomLeft = Vec2(texels.min.x, texels.max.y) + offset;
    const Vec2 topRight = Vec2(texels.max.x, texels.min.y) + offset;
    return Affine::between(sprite.bounds, {bottomLeft / sprite.page->size, topRight / sprite.page->size});
}

}  // namespace

const Rect& Painter::clip() const {
    return batch_.clip();
}

bool Painter::shows(const Affine& toWindow, const Rect& area) const {
    // The map at the middle of a thing in perspective says too little of its far and near ends.
    if (setting.lying) return true;
    return toWindow.determinant() != 0 && toWindow.bounds(area).overlaps(clip());
}

void Painter::sprite(const SpriteInfo& sprite, const Affine& toWindow, const SpriteLook& look) {
    if (!shows(toWindow, sprite.bounds)) return;
    patches(sprite, std::array{Patch{sprite.bounds, sprite.bounds}}, toWindow, toWindow.stretch(), look);
}

void Painter::patches(const SpriteInfo& sprite, std::span<const Patch> patches, const Affine& toWindow, float zoom,
                      const SpriteLook& look) {
    SDL_Texture* page = pages_.textureFor(*sprite.page, detailOf(sprite, zoom));
    if (!page) return;
    const Color tint = faded(look.tint);
    // A wholly opaque picture, a sky or a fill, hides what it covers and needs no blending with it.
    batch_.use(page, tint.a >= 1 && whollyOpaque(sprite));
    if (tint.a >= 1) occludeWith(sprite, patches, toWindow);
    // In perspective the map at the middle says too little of the far and near ends.
    const std::vector<Patch> inked =
        setting.lying ? std::vector<Patch>(patches.begin(), patches.end()) : inkedParts(sprite, patches, toWindow);
    const bool whole = patches.size() == 1 && patches[0].source.min == sprite.bounds.min &&
                       patches[0].source.max == sprite.bounds.max && patches[0].target.min == sprite.bounds.min &&
                       patches[0].target.max == sprite.bounds.max;
    // A turned picture leaves out its clear cells too, as one mesh.
    const InkedGrid grid = !setting.lying && whole ? turnedInkedCells(sprite, toWindow) : InkedGrid{};
    const auto drawLayer = [&](Vec2 offset, Color color) {
        const Affine toPage = sheetToPage(sprite, offset);
        if (!grid.corners.empty()) {
            const SDL_Color ink = premultiplied(color);
            const int first = batch_.vertex(toWindow.point(grid.corners[0]), ink, toPage.point(grid.corners[0]));
            for (std::size_t i = 1; i < grid.corners.size(); ++i) {
                batch_.vertex(toWindow.point(grid.corners[i]), ink, toPage.point(grid.corners[i]));
            }
            for (std::size_t i = 0; i + 2 < grid.triangles.size(); i += 3) {
                batch_.triangle(first + grid.triangles[i], first + grid.triangles[i + 1],
                                first + grid.triangles[i + 2]);
            }
            return;
        }
        for (const auto& [source, target] : inked) {
            quad(toWindow, target, {toPage.point(source.min), toPage.point(source.max)}, premultiplied(color));
        }
    };
    drawLayer({0, 0}, tint);
    if (!sprite.skinOffset) return;
    // The light of the skin is added over the picture.
    batch_.use(page);
    drawLayer(*sprite.skinOffset, tint * look.skin.value_or(sprite.skin).withAlpha(1));
}

void Painter::occludeWith(const SpriteInfo& sprite, std::span<const Patch> patches, const Affine& toWindow) {
    if (setting.lying || !isUpright(toWindow) || sprite.opaque.size().x <= 0) return;
    for (const auto& [source, target] : patches) {
        const Rect hiding = intersection(sprite.opaque, source);
        if (hiding.size().x <= 0 || hiding.size().y <= 0) continue;
        const Affine toTarget = Affine::between(source, target);
        batch_.occlude(toWindow.bounds({toTarget.point(hiding.min), toTarget.point(hiding.max)}));
    }
}

void Painter::mesh(const SpriteInfo& sprite, std::span<const Vec2> sheet, std::span<const Vec2> window,
                   std::span<const int> triangles, float zoom, const SpriteLook& look) {
    SDL_Texture* page = pages_.textureFor(*sprite.page, detailOf(sprite, zoom));
    if (!page || sheet.size() != window.size()) return;
    batch_.use(page);
    const auto drawLayer = [&](Vec2 offset, Color color) {
        const Affine toPage = sheetToPage(sprite, offset);
        const SDL_Color ink = premultiplied(color);
        const int first = batch_.vertex(window[0], ink, toPage.point(sheet[0]));
        for (std::size_t i = 1; i < sheet.size(); ++i) batch_.vertex(window[i], ink, toPage.point(sheet[i]));
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            batch_.triangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
        }
    };
    const Color tint = faded(look.tint);
    drawLayer({0, 0}, tint);
    if (sprite.skinOffset) drawLayer(*sprite.skinOffset, tint * look.skin.value_or(sprite.skin).withAlpha(1));
}

void Painter::expect(const SpriteInfo& sprite, float zoom) {
    pages_.expect(*sprite.page, detailOf(sprite, zoom));
}

void Painter::fill(const Rect& area, const Affine& toWindow, Color color) {
    if (!shows(toWindow, area)) return;
    batch_.use(nullptr, faded(color).a >= 1);
    quad(toWindow, area, {}, premultiplied(faded(color)));
}

void Painter::quad(const Affine& toWindow, const Rect& area, const Rect& uv, SDL_Color color) {
    if (!setting.lying || setting.fromObject.determinant() == 0) return batch_.quad(toWindow.corners(area), uv, color);
    // Back into the object's space, and from there through the perspective.
    const Homography seen = *setting.lying * (setting.fromObject.inverse() * toWindow);
    const int cuts = lyingCutsFor(seen, area);
    for (int row = 0; row < cuts; ++row) {
        for (int column = 0; column < cuts; ++column) {
            const Vec2 from = Vec2(column, row) / static_cast<float>(cuts);
            const Vec2 to = Vec2(column + 1, row + 1) / static_cast<float>(cuts);
            lyingCell(seen, {area.at(from), area.at(to)}, {uv.at(from), uv.at(to)}, color, 0);
        }
    }
}

void Painter::lyingCell(const Homography& seen, const Rect& area, const Rect& uv, SDL_Color color, int splits) {
    constexpr std::array<Vec2, 4> kShares{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    std::array<SeenCorner, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {seen.lift(area.at(kShares[i])), uv.at(kShares[i])};
    }
    const auto [nearest, furthest] =
        std::minmax({corners[0].seen.z, corners[1].seen.z, corners[2].seen.z, corners[3].seen.z});
    if (furthest < kNearestSeen) return;
    // Within a cell the picture is stretched evenly, which is true only where the distance changes little.
    float bend = std::numeric_limits<float>::infinity();
    if (nearest >= kNearestSeen) {
        Rect onWindow{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const SeenCorner& corner : corners) {
            const Vec2 point = Vec2(corner.seen) / corner.seen.z;
            onWindow = {glm::min(onWindow.min, point), glm::max(onWindow.max, point)};
        }
        if (!onWindow.overlaps(clip())) return;
        bend = (furthest / nearest - 1) * glm::length(onWindow.size());
    }
    if (bend > kMostBendPixels && splits < kMostDepthSplits) {
        const auto change = [&](int a, int b) { return std::abs(corners[a].seen.z - corners[b].seen.z); };
        const bool alongX = change(0, 1) + change(3, 2) >= change(0, 3) + change(1, 2);
        const Vec2 half = alongX ? Vec2(0.5f, 1) : Vec2(1, 0.5f);
        const Vec2 otherHalf = alongX ? Vec2(0.5f, 0) : Vec2(0, 0.5f);
        lyingCell(seen, {area.min, area.at(half)}, {uv.min, uv.at(half)}, color, splits + 1);
        lyingCell(seen, {area.at(otherHalf), area.max}, {uv.at(otherHalf), uv.max}, color, splits + 1);
        return;
    }
    nearSideOf({corners[0], corners[1], corners[2]}, color);
    nearSideOf({corners[0], corners[2], corners[3]}, color);
}

void Painter::nearSideOf(const std::array<SeenCorner, 3>& triangle, SDL_Color color) {
    // Cutting a triangle with a plane leaves at most four corners.
    std::array<int, 4> kept{};
    std::size_t count = 0;
    const auto keep = [&](const SeenCorner& corner) {
        kept[count++] = batch_.vertex(Vec2(corner.seen) / corner.seen.z, color, corner.uv);
    };
    for (std::size_t i = 0; i < triangle.size(); ++i) {
        const SeenCorner& from = triangle[i];
        const SeenCorner& to = triangle[(i + 1) % triangle.size()];
        const bool fromSeen = from.seen.z >= kNearestSeen;
        if (fromSeen) keep(from);
        if (fromSeen == (to.seen.z >= kNearestSeen)) continue;
        // The lift is linear in the object's space, so the cut lies where the distance reaches the nearest.
        const float share = (kNearestSeen - from.seen.z) / (to.seen.z - from.seen.z);
        keep({glm::mix(from.seen, to.seen, share), glm::mix(from.uv, to.uv, share)});
    }
    for (std::size_t i = 1; i + 1 < count; ++i) batch_.triangle(kept[0], kept[i], kept[i + 1]);
}

void Painter::stroke(std::span<const StrokePoint> points, const Affine& toWindow, Color color) {
    std::vector<StrokePoint> inWindow;
    inWindow.reserve(points.size());
    const float zoom = toWindow.stretch();
    for (const auto& [at, width] : points) inWindow.push_back({toWindow.point(at), width * zoom});
    drawStroke(batch_, std::move(inWindow), faded(color));
}

void Painter::letters(const TextLayout& layout, const Affine& toWindow, Color color, float outline) {
    const float emPixels = toWindow.stretch();
    const SDL_Color ink = premultiplied(faded(color));
    for (const auto& [code, pen] : layout.letters) {
        if (!shows(toWindow, {pen - (1 + outline), pen + (1 + outline)})) continue;
        const Glyphs::Glyph& glyph = glyphs_.get(code, emPixels, outline);
        if (!glyph.texture) continue;
        batch_.use(glyph.texture);
        batch_.quad(toWindow.corners({pen + glyph.bounds.min, pen + glyph.bounds.max}), glyph.uv, ink);
    }
}

}  // namespace playnest
