#pragma once

#include "games/climb/ClimbGame.h"

/// What the files that dress the scene share.
namespace playnest::climb {

inline constexpr int kCliffOrder = -100;
inline constexpr int kCrownOrder = -30;
inline constexpr int kTrunkOrder = -20;
inline constexpr int kObstacleOrder = -10;
inline constexpr int kEnemyOrder = 5;
inline constexpr int kDinoOrder = 10;
inline constexpr int kFrontOrder = 100;

inline constexpr Species kClimber = Species::Crested;
inline constexpr float kClimberScale = 0.6f;
/// From the dinosaur's object, which is at the bark and level with its middle, to its feet.
inline constexpr Vec2 kClimberFeet{0.2f, -0.9f};

/// In place of the cast's own climb: leaning back, with its feet against the trunk and its eyes on the top.
Clip shinningClip();

/// The gorge, the sky above it, and all that passes on the way up. Place the camera first.
void addGorge(Object& root);
/// The side buttons, the turbo button and the hand that points at them.
void addControls(ClimbGame& game, ClimbStage& stage);
/// The tutorial: a hand sends a dinosaur round one branch after another.
void drawHelp(Object& picture);

}  // namespace playnest::climb
