#pragma once

#include "engine/Engine.h"

namespace playnest::sling_dino {

/// Follows the dino up the course, looking a little above it, and never lower than the platform it hangs from allows.
class SlingDinoCamera : public Component {
public:
    /// How far above the dino, or the lowest height, the camera looks.
    static constexpr float kLead = 2.5f;
    static constexpr float kLowest = -12;
    static constexpr float kSize = 5.5f;
    static constexpr float kSquarerSize = 4.5f;

    Ref<Object> target;
    bool doFollow = true;
    bool doZoom = false;
    /// The lowest height that the camera aims at, before its lead.
    float MaxY = 0;

    void start() override;
    void lateUpdate() override;
    void shakeLong();
    void setMinY(float y) { MaxY = std::max(y, 0.0f); }
    void stopFollow() { doFollow = false; }
    void endZoom() { doZoom = true; }
    /// Where the camera is going, for the first frame of a round.
    void jumpToAim();

private:
    float aim() const;
};

/// Something far away that rises with the camera at a share of its climb: 1 stays on the screen, 0 stays in the world.
/// It eases in over its first tenth of a second.
class SlingDinoParalax : public Component {
public:
    float speed = 0.9f;
    float initPos = 0;
    float time = 0;

    void start() override { initPos = localPosition().y; }
    void lateUpdate() override;
};

}  // namespace playnest::sling_dino
