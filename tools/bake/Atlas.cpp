#include "bake/Atlas.h"

#include <algorithm>
#include <bit>

namespace playnest::bake {
namespace {

constexpr int kPageSide = 512;
constexpr int kWidthStep = 32;
/// One texel of the smallest level, which is as far as bilinear filtering reads.
constexpr int kPadding = kGrid;
/// How far the opaque core keeps from clear texels: two texels of the smallest level, which filtering reads across.
constexpr int kCoreMargin = 2 * kGrid;
/// How far round a cell of the sprite is looked at for ink: a texel of the smallest level, over which a pixel at the
/// cell's edge may read, and another that filtering reads across.
constexpr int kInkMargin = 4 * kGrid;
/// A page loads whole, so a sprite of this many texels does not make others load it.
constexpr int kOwnPageArea = kPageSide * kPageSide / 4;

/// The room on a page for one padded sprite, and for its skin light beside or below it.
struct Cell {
    const Sprite* sprite;
    Area area;
    int skinOffsetX = 0, skinOffsetY = 0;
};

struct Layout {
    std::vector<Cell> placed, leftOver;
    int width = 0, height = 0;
};

Cell cellFor(const Sprite& sprite) {
    Cell cell{&sprite, {0, 0, sprite.image.width + 2 * kPadding, sprite.image.height + 2 * kPadding}};
    if (!sprite.skinLight) return cell;
    if (cell.area.width <= cell.area.height) {
        cell.skinOffsetX = cell.area.width;
    } else {
        cell.skinOffsetY = cell.area.height;
    }
    cell.area.width += cell.skinOffsetX;
    cell.area.height += cell.skinOffsetY;
    return cell;
}

bool needsOwnPage(Area area) {
    return area.width > kPageSide || area.height > kPageSide || area.width * area.height > kOwnPageArea;
}

/// Moves `area` to the highest free place under the skyline, which holds the filled depth of each grid column.
bool settle(Area& area, std::vector<int>& skyline) {
    const int columns = area.width / kGrid;
    area.y = kPageSide;
    for (int column = 0; column + columns <= int(skyline.size()); ++column) {
        if (column > 0 && skyline[column] == skyline[column - 1]) continue;
        const int depth = *std::max_element(skyline.begin() + column, skyline.begin() + column + columns);
        if (depth >= area.y) continue;
        area.x = column * kGrid;
        area.y = depth;
    }
    if (area.y + area.height > kPageSide) return false;
    std::fill_n(skyline.begin() + area.x / kGrid, columns, area.y + area.height);
    return true;
}

Layout layOut(const std::vector<Cell>& cells, int width) {
    Layout layout;
    std::vector<int> skyline(width / kGrid);
    for (Cell cell : cells) {
        if (!settle(cell.area, skyline)) {
            layout.leftOver.push_back(cell);
            continue;
        }
        layout.placed.push_back(cell);
        layout.width = std::max(layout.width, cell.area.x + cell.area.width);
        layout.height = std::max(layout.height, cell.area.y + cell.area.height);
    }
    return layout;
}

Layout tightestLayout(const std::vector<Cell>& cells) {
    Layout best = layOut(cells, kPageSide);
    for (int width = kPageSide - kWidthStep; width > 0; width -= kWidthStep) {
        Layout layout = layOut(cells, width);
        if (layout.leftOver.empty() && layout.width * layout.height < best.width * best.height) best = layout;
    }
    return best;
}

/// The largest rectangle of wholly opaque texels, found row by row from the heights of the opaque runs above.
Area largestOpaqueArea(const Image& image) {
    std::vector<int> heights(image.width + 1, 0);
    Area best;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) heights[x] = image.at(x, y).a == 255 ? heights[x] + 1 : 0;
        std::vector<int> rising;
        for (int x = 0; x <= image.width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (x - left) > best.width * best.height) best = {left, y - height + 1, x - left, height};
            }
            rising.push_back(x);
        }
    }
    return best;
}

/// What of the sprite hides all that lies under it, however its levels are filtered: the largest opaque area, kept
/// clear of transparent texels. At the image's edge the padding repeats the edge, so no margin is needed there.
Area opaqueCore(const Image& image) {
    Area core = largestOpaqueArea(image);
    const auto inset = [](int& start, int& size, int whole) {
        const int near = start > 0 ? kCoreMargin : 0;
        const int far = start + size < whole ? kCoreMargin : 0;
        start += near;
        size = std::max(0, size - near - far);
    };
    inset(core.x, core.width, image.width);
    inset(core.y, core.height, image.height);
    return core.width > 0 && core.height > 0 ? core : Area{};
}

/// Which cells of an even grid over the image hold anything that filtering can read, the top row first: the bit of
/// row r and column c is r * kInkGrid + c.
std::uint64_t inkedCells(const Sprite& sprite) {
    constexpr int kInkGrid = 8;
    const Image& image = sprite.image;
    std::uint64_t inked = 0;
    for (int row = 0; row < kInkGrid; ++row) {
        for (int column = 0; column < kInkGrid; ++column) {
            const int left = std::max(0, column * image.width / kInkGrid - kInkMargin);
            const int right = std::min(image.width, (column + 1) * image.width / kInkGrid + 1 + kInkMargin);
            const int top = std::max(0, row * image.height / kInkGrid - kInkMargin);
            const int bottom = std::min(image.height, (row + 1) * image.height / kInkGrid + 1 + kInkMargin);
            bool ink = false;
            for (int y = top; y < bottom && !ink; ++y) {
                for (int x = left; x < right && !ink; ++x) {
                    ink = image.at(x, y).a > 0 || (sprite.skinLight && sprite.skinLight->at(x, y) != Texel{});
                }
            }
            if (ink) inked |= std::uint64_t{1} << (row * kInkGrid + column);
        }
    }
    return inked;
}

std::string record(const Sprite& sprite, int x, int y, int skinX, int skinY) {
    const auto& [left, top, width, height] = sprite.bounds;
    const auto& slice = sprite.drawing.slice;
    // The core in the sheet's pixels, from the pivot like the bounds.
    const Area core = opaqueCore(sprite.image);
    const double perTexelX = width / sprite.image.width, perTexelY = height / sprite.image.height;
    return fmt::format(
        "sprite {} {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {} {} {:06x} {:g} {:g} {:g} {:g} {:x}\n",
        sprite.drawing.name, x, y, sprite.image.width, sprite.image.height, left, top, width, height, slice[0],
        slice[1], slice[2], slice[3], skinX, skinY, sprite.drawing.skin.value_or(0xffffff), left + core.x * perTexelX,
        top + core.y * perTexelY, core.width * perTexelX, core.height * perTexelY, inkedCells(sprite));
}

/// Software GL builds a drawing routine for each kind of texture that it meets, and a side of a power of two makes a
/// kind of its own: pages keep clear of them, so that a scene's first frame builds fewer. A side that is a whole
/// number of grid cells stays so, and so does every level of it.
int awayFromPowersOfTwo(int side) {
    while (std::has_single_bit(static_cast<unsigned>(side))) side += kGrid;
    return side;
}

Page paint(const Layout& layout) {
    Page page{Image(awayFromPowersOfTwo(layout.width), awayFromPowersOfTwo(layout.height))};
    for (const Cell& cell : layout.placed) {
        const Sprite& sprite = *cell.sprite;
        const int x = cell.area.x + kPadding, y = cell.area.y + kPadding;
        const int skinX = sprite.skinLight ? x + cell.skinOffsetX : -1;
        const int skinY = sprite.skinLight ? y + cell.skinOffsetY : -1;
        // The edges of a sprite without a box are clear, so repeating them leaves its padding clear.
        page.image.paste(sprite.image, x, y, kPadding);
        if (sprite.skinLight) page.image.paste(*sprite.skinLight, skinX, skinY, kPadding);
        page.records += record(sprite, x, y, skinX, skinY);
    }
    return page;
}

}  // namespace

std::vector<Page> packPages(const std::vector<Sprite>& sprites) {
    std::vector<Page> pages;
    std::vector<Cell> waiting;
    for (const Sprite& sprite : sprites) {
        const Cell cell = cellFor(sprite);
        if (needsOwnPage(cell.area)) {
            pages.push_back(paint({.placed = {cell}, .width = cell.area.width, .height = cell.area.height}));
        } else {
            waiting.push_back(cell);
        }
    }
    std::ranges::stable_sort(waiting, std::greater(), [](const Cell& cell) { return cell.area.height; });
    while (!waiting.empty()) {
        const Layout layout = tightestLayout(waiting);
        pages.push_back(paint(layout));
        waiting = layout.leftOver;
    }
    return pages;
}

}  // namespace playnest::bake
