/*
 * Decides each frame whether the hand shows and over which button. wayRound() compares the car's
 * lane with the enemies ahead, and update() counts a showing only when the hand appears.
 */
#include "games/racing/RacerHint.h"

#include "games/racing/RacerStage.h"

namespace playnest::racing {
namespace {

constexpr Vec2 kAboveButton{0, 30};

int laneOf(float x) {
    // Rounds to the nearest lane: 0.4 of a lane's width is still lane 0, and 0.6 is lane 1.
    return static_cast<int>(std::lround(x / laneX(1)));
}

bool laneHasCar(int lane, float fromY) {
    for (const RacerEnemy* enemy : findAll<RacerEnemy>()) {
        const float ahead = enemy->y() - fromY;
        if (ahead > 0 && ahead < RacerHint::kWarningDistance && laneOf(enemy->x()) == lane) return true;
    }
    return false;
}

}  // namespace

int RacerHint::wayRound() const {
    const int lane = laneOf(car->CarGraphics->localPosition().x);
    if (!laneHasCar(lane, car->y())) return 0;
    // Towards the middle first: an outer lane is one more swerve from everything.
    for (const int side : {lane > 0 ? -1 : 1, lane > 0 ? 1 : -1}) {
        // From lane 1, side 1 would give 2, which is off the road and is passed over.
        const int next = lane + side;
        if (next >= -1 && next <= 1 && !laneHasCar(next, car->y())) return side;
    }
    return 0;
}

void RacerHint::update() {
    // The last showing runs to its end.
    const bool helps = showing_ || shown_ < kShowings;
    const int side = car->isStarted && !car->hasCrossedLine() && helps ? wayRound() : 0;
    // Counted once per appearance, not once per frame.
    if (side != 0 && !showing_) ++shown_;
    showing_ = side != 0;
    if (showing_) hand->setPosition((side < 0 ? left : right)->position() + kAboveButton);
    if (hand->activeSelf() != showing_) hand->setActive(showing_);
}

}  // namespace playnest::racing
