#pragma once

#include "games/air_hockey/AirHockeyRink.h"
#include "kit/cast/Dino.h"

namespace playnest::air_hockey {

class Game6AirHockeyGameplay;

/// How far the frame of a goal reaches beside its middle, at scale 1: what stands beside a goal keeps clear of this.
inline constexpr float kGoalFrameHalfWidth = 242 / kPixelsPerUnit;

/// The table of one rink's variant, drawn round its outline: a shadow on the floor, a frame with depth, rails with
/// rubber bumpers and studs, lamp posts on the corners, the surface with its marks, and the goals. It draws only: the
/// walls and the goal posts that the puck meets are built beside it, from the same outline.
void drawTable(Object& table, Design design, const std::vector<Vec2>& outline, const RinkSize& size);

/// The lights of a table: the mouth of the goal that the puck went into glows and bursts with confetti, and the lamps
/// flash. It listens to the match from when it starts; only the variant in play has one that starts.
class AirHockeyTableLights : public Component {
public:
    /// The goal at the top, the computer's, and the one at the bottom, the child's.
    Ref<Sprite> enemyGlow, playerGlow;
    Ref<Object> enemyBurst, playerBurst;
    Ref<Object> enemyGoal, playerGoal;
    std::vector<Ref<Sprite>> lamps;

    void start() override;

private:
    void goalScored(bool childScored);
    Sequence flashGoal(Ref<Sprite> glow);
    Sequence flashLamps();
};

/// Dinosaurs beside the rink who are on the child's side: they cheer its goals, groan kindly at the computer's, and
/// dance or sulk at the end of the match.
class AirHockeyFans : public Component {
public:
    std::vector<Ref<Dino>> fans;
    Ref<Object> cheer;

    void start() override;

private:
    void goalScored(bool childScored);
    void matchOver(bool childWon);
};

}  // namespace playnest::air_hockey
