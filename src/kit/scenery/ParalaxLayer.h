#pragma once

#include "engine/scene/Component.h"

namespace playnest {

/// Keeps a layer at x = 0 and moves it up and down against the camera.
class ParalaxLayer : public Component {
public:
    explicit ParalaxLayer(float speed = 0) : speed(speed) {}
    /// 0 fixes the layer to the world, 1 moves it as far against the camera as that moves, and -1 takes it along.
    float speed;

    void start() override;
    void lateUpdate() override;

private:
    float initPos_ = 0;
    float time_ = 0;
};

}  // namespace playnest
