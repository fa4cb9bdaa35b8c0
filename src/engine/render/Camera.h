#pragma once

#include "engine/core/Event.h"
#include "engine/core/Listed.h"
#include "engine/scene/Component.h"

namespace playnest {

/// The screen as game code sees it: 1080 pixels wide, y up from the bottom left. Its shape is fixed for the run.
namespace screen {

inline constexpr float kWidth = 1080;
float height();
inline Vec2 size() {
    return {kWidth, height()};
}
inline Rect rect() {
    return {{0, 0}, size()};
}
/// Height divided by width: 1.33 on a tablet, 1.78 on 16:9.
inline float shape() {
    return height() / kWidth;
}
/// Whether the screen counts as a tablet's.
inline bool isSquarer() {
    return shape() < 1.5f;
}
/// For the host, before the first scene. The shape is limited to the range from 4:3 to 21:9.
void setShape(float heightOverWidth);

}  // namespace screen

/// A view of the world from its object. Orthographic by default, centred on the object and looking along +z, so that
/// a smaller z is nearer.
///
/// With `perspective`, the view starts at the object and looks along the object's own z axis, with its y axis up:
/// tilting the camera's object (`setTilt`) tips the view, and moving it in z moves it nearer. Graphics are then drawn
/// from the back to the front by their distance along the view (within a layer and an order), and grow as they come
/// nearer; one that is behind the camera, or nearer than `kNearest`, is not drawn. Each stands up to face the camera
/// (a billboard) unless it is told to lie in its object's plane (`Graphic::facesCamera`), as a road or a court does,
/// and is then drawn in true perspective, cut at `kNearest` where it reaches past the camera, and sorted by its far
/// end.
/// In a perspective view, masks in the world and screenToWorld() do not apply.
class Camera : public Component, public Listed<Camera> {
public:
    static constexpr float kNearest = 0.05f;

    /// Half the height of an orthographic view, in world units.
    float size = 5;
    bool perspective = false;
    /// The height of a perspective view as an angle, in degrees. It may change in every frame.
    float fieldOfView = 60;
    Color background = Color::hex(0x5cc8f5);
    /// Raised in every frame after the late updates, when the view is final: for backdrops that must not lag behind it.
    Event<> onAimed;

    /// Width divided by height.
    float aspect() const { return 1 / screen::shape(); }
    Vec2 halfExtent() const { return {size * aspect(), size}; }
    /// What is seen of the world.
    Rect view() const { return {position() - halfExtent(), position() + halfExtent()}; }
    Vec2 screenToWorld(Vec2 pixel) const { return view().at(pixel / screen::size()); }
    Vec2 worldToScreen(Vec2 point) const { return (point - view().min) / view().size() * screen::size(); }

    /// @name In both kinds of view
    /// A point of the world relative to the view: x right, y up, and z its distance ahead along the view.
    Vec3 toView(Vec3 point) const;
    /// Where a point of the world is seen, in screen pixels. In perspective it must be ahead of the camera.
    Vec2 seenOnScreen(Vec3 point) const;
    /// The same as shares of the screen, from (0, 0) at the bottom left, with the distance ahead as z.
    Vec3 worldToViewport(Vec3 point) const;
    /// Screen pixels to a world unit at that distance ahead.
    float pixelsPerUnit(float distance) const;
};

/// Every scene begins with one camera, on the object "Main Camera" at (0, 0, -10).
Camera& mainCamera();

}  // namespace playnest
