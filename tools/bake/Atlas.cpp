#include "bake/Atlas.h"

#include <algorithm>

namespace playnest::bake {
namespace {

constexpr int kPageSide = 512;
constexpr int kWidthStep = 32;
/// One texel of the smallest level, which is as far as bilinear filtering reads.
constexpr int kPadding = kGrid;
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

std::string record(const Sprite& sprite, int x, int y, int skinX, int skinY) {
    const auto& [left, top, width, height] = sprite.bounds;
    const auto& slice = sprite.drawing.slice;
    return fmt::format("sprite {} {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {} {} {:06x}\n",
                       sprite.drawing.name, x, y, sprite.image.width, sprite.image.height, left, top, width, height,
                       slice[0], slice[1], slice[2], slice[3], skinX, skinY, sprite.drawing.skin.value_or(0xffffff));
}

Page paint(const Layout& layout) {
    Page page{Image(layout.width, layout.height)};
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
