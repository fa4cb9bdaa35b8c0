#pragma once

#include "engine/Engine.h"

namespace playnest {

/// The rays of light ("ui/rays"), drawn as the wedges that hold their ink and a small middle where they meet. Turned
/// as a whole, the picture is no longer upright, so nothing would leave out its clear half: this does, and shows the
/// very picture that a Sprite would. It stands upright, as a sprite does in an orthographic view or on a canvas.
class Rays : public Graphic {
public:
    explicit Rays(int order = 0);

    Rect localBounds() const override;
    void prepare(Painter& painter) const override;
    void draw(Painter& painter) const override;

private:
    const SpriteInfo* info_ = nullptr;
};

}  // namespace playnest
