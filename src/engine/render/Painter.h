#pragma once

#include <SDL_pixels.h>

#include <optional>
#include <span>

#include "engine/assets/SpriteIndex.h"
#include "engine/render/Affine.h"

namespace playnest {

class Batch;
class Glyphs;
class Pages;
struct TextLayout;

/// A rectangle of a sprite, given in the pixels of its sheet, and the rectangle that it is stretched over.
struct Patch {
    Rect source;
    Rect target;
};

struct SpriteLook {
    Color tint = kWhite;
    /// Without one, the sprite's own.
    std::optional<Color> skin;
};

struct StrokePoint {
    Vec2 at;
    float width;
};

/// What a Graphic draws with. Each call takes the map from its own coordinates to the pixels of the window.
class Painter {
public:
    Painter(Batch& batch, Pages& pages, Glyphs& glyphs) : batch_(batch), pages_(pages), glyphs_(glyphs) {}

    /// Set by the renderer for each graphic.
    struct Setting {
        /// To the window from the world, or on a canvas from the screen.
        Affine fromSpace;
        /// To the window from the graphic's object.
        Affine fromObject;
        bool onCanvas = false;
        float opacity = 1;
        /// For a graphic that lies in its plane in a perspective view: from its object's space to the window, which
        /// its pictures and fills follow corner by corner, so that a road narrows as it goes away.
        std::optional<Homography> lying;
    } setting;

    /// The part of the window that can be drawn on.
    const Rect& clip() const;
    bool shows(const Affine& toWindow, const Rect& area) const;

    /// The whole sprite; `toWindow` starts from the pixels of its sheet.
    void sprite(const SpriteInfo& sprite, const Affine& toWindow, const SpriteLook& look);
    /// Parts of a sprite that do not overlap. A pixel of the sheet is about `zoom` pixels of the window.
    void patches(const SpriteInfo& sprite, std::span<const Patch> patches, const Affine& toWindow, float zoom,
                 const SpriteLook& look);
    /// Triangles cut from a sprite: corner i of the list shows the point `sheet[i]` of the sprite's sheet at
    /// `window[i]`, and each three indexes make a triangle.
    void mesh(const SpriteInfo& sprite, std::span<const Vec2> sheet, std::span<const Vec2> window,
              std::span<const int> triangles, float zoom, const SpriteLook& look);
    /// For Graphic::prepare(): the sprite is going to be drawn at that zoom.
    void expect(const SpriteInfo& sprite, float zoom);

    void fill(const Rect& area, const Affine& toWindow, Color color);
    /// A smooth band through the points, with round ends and corners.
    void stroke(std::span<const StrokePoint> points, const Affine& toWindow, Color color);
    /// `toWindow` starts from ems. With an `outline` (in ems), draws the outline alone.
    void letters(const TextLayout& layout, const Affine& toWindow, Color color, float outline = 0);

private:
    /// A point of a lying quad, lifted to the window (its third part is its distance ahead), and its texture point.
    struct SeenCorner {
        Vec3 seen;
        Vec2 uv;
    };

    /// Tells the batch what the opaque core of a sprite drawn upright hides.
    void occludeWith(const SpriteInfo& sprite, std::span<const Patch> patches, const Affine& toWindow);
    /// A quad, through `setting.lying` where it is set.
    void quad(const Affine& toWindow, const Rect& area, const Rect& uv, SDL_Color color);
    /// A part of a lying quad, halved until it is drawn in fair perspective.
    void lyingCell(const Homography& seen, const Rect& area, const Rect& uv, SDL_Color color, int splits);
    /// The part of a triangle that is ahead of the near plane.
    void nearSideOf(const std::array<SeenCorner, 3>& triangle, SDL_Color color);
    Color faded(Color color) const { return color.withAlpha(clamp01(color.a) * setting.opacity); }

    Batch& batch_;
    Pages& pages_;
    Glyphs& glyphs_;
};

}  // namespace playnest
