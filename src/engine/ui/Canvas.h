#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace playnest {

/// Places in a rectangle, as shares of its size.
namespace anchors {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchors

/// The root of an interface. Below it a unit is a screen pixel, and positions are points of the screen. Canvases are
/// drawn over the world, by order, and later children over earlier ones.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : order(order) {}
    int order;
};

/// The rectangle that an interface object takes up.
class Box : public Component {
public:
    explicit Box(Vec2 size, Vec2 pivot = anchors::Centre) : size(size), pivot(pivot) {}
    Vec2 size;
    /// Where in the rectangle the object is.
    Vec2 pivot;

    Rect localRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
};

/// Adds a canvas whose object stands in the middle of the screen, with a Box as large as the screen.
Object& addCanvas(NodeArg parent, std::string name = "Canvas", int order = 0);
bool isOnCanvas(const Node& node);
/// Where a point of the screen, in pixels from its bottom left (as `Camera::seenOnScreen` gives it), lies in the space
/// of an object on a canvas: where a child of it, or a hint hand's drag, must be to be seen at that pixel.
Vec2 screenToCanvas(const Node& onCanvas, Vec2 pixel);

/// Puts an object at an anchor of its parent's Box (of the screen, centred on the parent, if it has none), plus an
/// offset. The screen keeps its shape for the run, so this is done once.
Object& anchor(NodeArg node, Vec2 where, Vec2 offset = {0, 0});

/// Takes the presses that fall on its object's Box, or without one on its first Graphic. On its own it swallows them,
/// as a panel's backdrop must. The topmost one takes a press.
class TouchArea : public Component {
public:
    /// With the finger's place on the screen. Whoever gets onDown gets onUp.
    Event<Vec2> onDown, onDrag, onUp;

    bool held() const { return !fingers_.empty(); }
    /// In screen pixels.
    Rect screenRect() const;

private:
    friend class InterfacePresses;
    /// Oldest first. Only a button takes more than one.
    std::vector<int> fingers_;
};

/// The topmost live area at a point of the screen, or null.
TouchArea* touchAreaAt(Vec2 pixel);

/// Clicks when a finger that went down on it comes up on it. A disabled button lets presses through.
class Button : public TouchArea {
public:
    Event<> onClick;
    /// While false, the button swallows presses and raises nothing.
    bool interactable = true;
};

/// Keeps its object's active children in rows inside the object's Box, each in the middle of its cell.
class Grid : public Component {
public:
    Grid(Vec2 cell, Vec2 spacing, int columns = 0) : cell(cell), spacing(spacing), columns(columns) {}
    Vec2 cell;
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns;
    /// Where the block of cells lies in the Box.
    Vec2 alignment = anchors::Centre;

    /// Runs late in every frame; call it to have the places at once.
    void layOut();
    void lateUpdate() override { layOut(); }
};

/// Cuts the drawing and the presses of everything below its object to the object's Box.
class Mask : public Component {};

/// Lets a finger drag `content` up and down inside the object's Box; give the object a Mask too. The content starts
/// with its origin at the top of the Box and hangs down from there.
class ScrollView : public TouchArea {
public:
    Ref<Object> content;
    float contentHeight = 0;

    /// Hides that much of the content above the Box at once, or as much as there is, and stops a fling.
    void scrollTo(float offset);
    /// How much of the content is hidden above the Box.
    float scrolled() const { return offset_; }

    void created() override;
    void update() override;

private:
    void place();

    /// How far the content has moved up, and how fast it goes, in the Box's units.
    float offset_ = 0;
    float speed_ = 0;
    float fingerY_ = 0;
    float dragged_ = 0;
};

}  // namespace playnest
