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

/// An orthographic view of the world, centred on its object.
class Camera : public Component, public Listed<Camera> {
public:
    /// Half the height of the view, in world units.
    float size = 5;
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
};

/// Every scene begins with one camera, on the object "Main Camera" at (0, 0, -10).
Camera& mainCamera();

}  // namespace playnest
