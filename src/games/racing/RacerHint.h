#pragma once

#include "games/racing/RacerCar.h"
#include "kit/ui/HintHand.h"

namespace playnest::racing {

/// When a slower car is ahead in the car's lane, a hand taps the button that steers round it. It helps with the first
/// few, until the child has seen how.
class RacerHint : public Component {
public:
    static constexpr int kShowings = 3;
    /// How far ahead, in world units, a car counts as in the way.
    static constexpr float kWarningDistance = 10;

    Ref<RacerCarController> car;
    Ref<Button> left, right;
    Ref<HintHand> hand;

    void update() override;

private:
    /// -1 or 1 for the side that is free of the car ahead, or 0 if nothing is in the way.
    int wayRound() const;

    int shown_ = 0;
    bool showing_ = false;
};

}  // namespace playnest::racing
