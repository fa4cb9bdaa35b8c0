/*
 * Draws a named picture at its own size, stretched, cut in nine or tiled. Areas are worked out in
 * pixels of the sprite sheet, and one scaling, mirrorOf() over sheetPixelsPerUnit(), takes them to
 * the object's units, so that drawing and localBounds() agree. prepare() tells the painter
 * beforehand at what zoom the picture will appear, with the same pictureStretch() that draw() uses
 * for patches. Without a sprite, neither of them does anything.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"

namespace playnest {
namespace {

/// More tiles than this in view would each be a few pixels; the rest is left out.
constexpr float kMostTilesAcross = 256;
/// An object smaller than this is waiting to pop up.
constexpr float kHiddenScale = 0.05f;

float sheetPixelsPerUnit(bool onCanvas) {
    return onCanvas ? 1 : kPixelsPerUnit;
}

Vec2 mirrorOf(const Sprite& sprite) {
    return {sprite.flipX ? -1 : 1, sprite.flipY ? -1 : 1};
}

/// The four lines that cut a rectangle in nine: their x and their y.
std::array<Vec2, 4> cuts(const Rect& area, Vec2 nearBorder, Vec2 farBorder) {
    return {area.min, area.min + nearBorder, area.max - farBorder, area.max};
}

// Cuts the sprite and the area by matching lines and pairs their cells, so that the corners keep
// their size while the middle stretches. Borders of 20 and 20 in an area 30 wide are squeezed by
// 0.75 to 15 each, which leaves the middle column no width.
std::vector<Patch> slices(const SpriteInfo& sprite, const Rect& area) {
    // Borders give way only when there is no room for them.
    const Vec2 borders = glm::max(sprite.nearBorder + sprite.farBorder, Vec2(1));
    const Vec2 squeeze = glm::min(area.size() / borders, Vec2(1));
    const auto from = cuts(sprite.bounds, sprite.nearBorder, sprite.farBorder);
    const auto to = cuts(area, sprite.nearBorder * squeeze, sprite.farBorder * squeeze);
    std::vector<Patch> patches;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Without borders, the middle cell alone has any extent, and the sprite becomes one
            // stretched patch.
            if (cell(to).size().x > 0 && cell(to).size().y > 0) patches.push_back({cell(from), cell(to)});
        }
    }
    return patches;
}

// Rows count down from the top left corner, so tiles are cut short at the right and the bottom: a
// sprite 100 wide in an area 250 wide makes three columns, the last 50 wide.
std::vector<Patch> tiles(const SpriteInfo& sprite, const Rect& area, const Rect& visible) {
    const Vec2 topLeft = area.at(anchors::TopLeft);
    const Affine grid = Affine::scaling(sprite.bounds.size() * Vec2(1, -1), topLeft);
    const Rect cells = grid.inverse().bounds(intersection(area, visible));
    const Vec2 first = glm::max(glm::floor(cells.min), Vec2(0));
    // Counted from the first cell in view, so that the limit applies to what shows and not to the
    // whole area.
    const glm::ivec2 count = glm::min(glm::ceil(cells.max) - first, Vec2(kMostTilesAcross));
    std::vector<Patch> patches;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 cell = first + Vec2(column, row);
            const Rect whole = grid.bounds({cell, cell + 1.0f});
            const Rect target = intersection(whole, area);
            // A tile that was cut takes the matching part of the sprite, not a squeezed whole.
            const Vec2 shift = sprite.bounds.min - whole.min;
            patches.push_back({{target.min + shift, target.max + shift}, target});
        }
    }
    return patches;
}

}  // namespace

Sprite::Sprite(std::string_view name, int order) {
    this->order = order;
    setSprite(name);
}

Sprite& Sprite::setSprite(std::string_view name) {
    info_ = name.empty() ? nullptr : assets::spriteInfo(name);
    return *this;
}

// The shared empty string keeps the returned reference valid when there is no sprite.
const std::string& Sprite::spriteName() const {
    static const std::string none;
    return info_ ? info_->name : none;
}

Sprite& Sprite::setSize(Vec2 size) {
    size_ = glm::max(size, Vec2(0));
    tiled_ = false;
    return *this;
}

Sprite& Sprite::setTiled(Vec2 size) {
    setSize(size);
    // This must follow setSize(), which clears the flag.
    tiled_ = true;
    return *this;
}

Sprite& Sprite::setSkin(Color skin) {
    skin_ = skin;
    return *this;
}

Sprite& Sprite::setColor(Color tint) {
    color = tint;
    return *this;
}

// Scaling both corners keeps the origin at the same fraction of the picture: bounds from -20 to 80
// with a canvas size of 200 become -40 to 160.
Rect Sprite::sheetArea(bool onCanvas) const {
    const Rect own = info_ ? info_->bounds : Rect::around({0, 0}, {1, 1});
    if (!size_) return info_ ? own : Rect{};
    const Vec2 stretch = *size_ * sheetPixelsPerUnit(onCanvas) / own.size();
    return {own.min * stretch, own.max * stretch};
}

// Tiles and sliced sprites keep their own scale, hence 1. Otherwise the smaller axis counts: a
// stretch of 2 by 3 gives 2. With a size set this reads info_, so callers first make sure that
// there is a sprite.
float Sprite::pictureStretch(bool onCanvas) const {
    if (!size_ || tiled_ || info_->sliced()) return 1;
    const Vec2 stretch = sheetArea(onCanvas).size() / info_->bounds.size();
    return std::min(stretch.x, stretch.y);
}

Rect Sprite::localBounds() const {
    const bool onCanvas = isOnCanvas(*this);
    return Affine::scaling(mirrorOf(*this) / sheetPixelsPerUnit(onCanvas)).bounds(sheetArea(onCanvas));
}

void Sprite::prepare(Painter& painter) const {
    if (!info_) return;
    const Painter::Setting& setting = painter.setting;
    const float scale = Affine::flat(pose()).stretch();
    // An object at scale 0.01 is expected at full size, so that its picture is asked for at the
    // zoom it will need; one at 0.5 counts as it is.
    const float zoom = setting.fromSpace.stretch() * (scale < kHiddenScale ? 1 : scale);
    painter.expect(*info_, zoom * pictureStretch(setting.onCanvas) / sheetPixelsPerUnit(setting.onCanvas));
}

void Sprite::draw(Painter& painter) const {
    if (!info_) return;
    const bool onCanvas = painter.setting.onCanvas;
    const Affine toWindow =
        painter.setting.fromObject * Affine::scaling(mirrorOf(*this) / sheetPixelsPerUnit(onCanvas));
    const SpriteLook look{color, skin_};
    if (!size_) return painter.sprite(*info_, toWindow, look);

    const Rect area = sheetArea(onCanvas);
    if (!painter.shows(toWindow, area)) return;
    const std::vector<Patch> patches =
        tiled_ ? tiles(*info_, area, toWindow.inverse().bounds(painter.clip())) : slices(*info_, area);
    painter.patches(*info_, patches, toWindow, toWindow.stretch() * pictureStretch(onCanvas), look);
}

}  // namespace playnest
