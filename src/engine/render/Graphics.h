#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace playnest {

struct Affine;
class Painter;
struct SpriteInfo;
struct StrokePoint;
struct TextLayout;

/// Something drawn. In the world, things are drawn by layer, then order, then from far to near, then in the order of
/// the hierarchy. On a canvas only the hierarchy counts, and a unit is a pixel. Disable a graphic to hide it.
class Graphic : public Component {
public:
    Color color = kWhite;
    int layer = 0;
    int order = 0;
    /// In a perspective view: whether it stands up to face the camera, or lies in its object's plane.
    bool facesCamera = true;

    /// What it covers in its object's own space.
    virtual Rect localBounds() const = 0;
    /// What it covers in the world, or on a canvas in screen pixels.
    Rect bounds() const;
    virtual void draw(Painter& painter) const = 0;
    /// Names the sprites that it may draw, shown or not, so that they load with the scene.
    virtual void prepare(Painter&) const {}
};

/// Makes everything on and below its object sort as one thing; inside, the parts keep their own order. Groups nest.
class SortGroup : public Component {
public:
    explicit SortGroup(int order = 0) : order(order) {}
    int layer = 0;
    int order;
};

/// A baked picture, with its pivot at the object.
class Sprite : public Graphic {
public:
    /// An empty name shows nothing.
    explicit Sprite(std::string_view name = {}, int order = 0);

    Sprite& setSprite(std::string_view name);
    const std::string& spriteName() const;
    /// Stretches the picture to a size, keeping the borders of a sliced one. The pivot keeps its share of the size.
    Sprite& setSize(Vec2 size);
    /// Repeats the picture over a size, from the top left.
    Sprite& setTiled(Vec2 size);
    /// The size that was set, or else the picture's own, before the object's scale.
    Vec2 size() const { return localBounds().size(); }
    /// The colour of what was drawn with `currentColor`.
    Sprite& setSkin(Color skin);
    Sprite& setColor(Color tint);

    bool flipX = false;
    bool flipY = false;

    Rect localBounds() const override;
    void draw(Painter& painter) const override;
    void prepare(Painter& painter) const override;

private:
    /// What it covers, in the pixels of its sheet and before any flip.
    Rect sheetArea(bool onCanvas) const;
    /// How much its size enlarges the details of the picture.
    float pictureStretch(bool onCanvas) const;

    const SpriteInfo* info_ = nullptr;
    std::optional<Vec2> size_;
    std::optional<Color> skin_;
    bool tiled_ = false;
};

/// A plain rectangle centred on the object, for dimming and flashes.
class Fill : public Graphic {
public:
    Fill(Vec2 size, Color fill, int order = 0);
    Vec2 size;

    Rect localBounds() const override { return Rect::around({0, 0}, size); }
    void draw(Painter& painter) const override;
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    /// The height of an em: pixels on a canvas, units in the world.
    float size = 64;
    Color color = kWhite;
    /// The outline's width, as a share of the size.
    float outline = 0;
    Color outlineColor = Color::hex(0x3b2a4a);
    /// Which side of the lines lies at the object.
    Align align = Align::Centre;
    /// Lines wrap at this width; 0 for no wrapping.
    float wrapWidth = 0;
    /// The object marks the top of the first line instead of the middle of the block.
    bool fromTop = false;

    bool operator==(const TextStyle&) const = default;
};

/// Lettering. The style's colour becomes the graphic's; the outline takes only its alpha.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {});

    std::string text;
    TextStyle style;

    Rect localBounds() const override;
    void draw(Painter& painter) const override;

private:
    const TextLayout& layout() const;

    mutable std::shared_ptr<const TextLayout> layout_;
    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
};

/// A smooth line with round ends.
class Line : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 0.05f;
    /// Makes it taper from the first point to the last.
    std::optional<float> endWidth;
    /// The points are in the object's own space instead of the world.
    bool local = false;

    Rect localBounds() const override;
    void draw(Painter& painter) const override;
};

/// A picture stretched over a fan of triangles, from a hub to a ring of points that may move in every frame: a soft
/// ball drawn over its bodies. The picture's middle goes to the hub, and the k-th of n ring points to the edge of the
/// picture's largest round middle at 360 k / n degrees, anticlockwise from the right. Points are in the world.
class Fan : public Graphic {
public:
    explicit Fan(std::string_view sprite = {}, int order = 0);
    Fan& setSprite(std::string_view name);

    Vec2 hub{0};
    std::vector<Vec2> ring;
    /// Where they are set, the hub and the ring follow these objects in every late update.
    Ref<Node> hubObject;
    std::vector<Ref<Node>> ringObjects;

    Rect localBounds() const override;
    void lateUpdate() override;
    void prepare(Painter& painter) const override;
    void draw(Painter& painter) const override;

private:
    /// The hub and the ring in the pixels of the sprite's sheet, and in those of the window.
    void corners(const Affine& fromWorld, std::vector<Vec2>& sheet, std::vector<Vec2>& window) const;

    const SpriteInfo* info_ = nullptr;
};

/// A ribbon that follows its object and thins out behind it.
class Trail : public Graphic {
public:
    float width = 0.2f;
    float seconds = 0.3f;
    bool emitting = true;
    void clear();

    void lateUpdate() override;
    void deactivated() override { clear(); }
    Rect localBounds() const override;
    void draw(Painter& painter) const override;

private:
    struct Mark {
        Vec2 point;
        double time;
    };
    std::vector<StrokePoint> band() const;

    std::vector<Mark> marks_;
};

}  // namespace playnest
