#pragma once

#include "engine/Engine.h"

namespace playnest::sling_dino {

class SlingDinoGame;

/// Turns the morning sky at the forest floor into full day as the camera climbs, and into a sunset at the treetops.
class SlingDinoSky : public Component {
public:
    /// The stage being climbed: its last platform is the top of the climb.
    Ref<SlingDinoGame> game;
    Ref<Sprite> day, evening, sun;

    void lateUpdate() override;

    /// How far up the climb the camera is, from 0 at its start to 1 at the last platform.
    float climbed() const;
};

/// The climb's jungle in depth: mountains and canopy far away, pale trunks and lianas between, the near trunks with
/// vines at the sides, leaves in front, and parrots and butterflies in the air.
SlingDinoSky& addJungle(Object& root);

/// Treetop leaves and a rainbow behind the last platform, for a top that looks like one.
void addTreetop(Object& stage, Vec2 goal);

}  // namespace playnest::sling_dino
