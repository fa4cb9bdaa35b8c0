#pragma once

#include "engine/Engine.h"

namespace playnest {

inline constexpr int kHintOrder = 900;

/// A hand that shows a gesture over and over, from its beginning whenever it is activated. It works in the world and
/// on a canvas, also at time scale 0. Points are in its parent's space; moving the object moves the whole gesture.
class HintHand : public Component {
public:
    /// Raised as each showing begins.
    Event<> onRepeat;

    HintHand& tap(Vec2 at);
    HintHand& hold(Vec2 at, float seconds = 1.2f);
    /// A short time makes it a swipe.
    HintHand& drag(Vec2 from, Vec2 to, float seconds = 1);
    HintHand& dragAlong(std::vector<Vec2> points, float seconds);
    /// To and fro, as with a sponge.
    HintHand& rub(Vec2 from, Vec2 to);

    /// Whether the finger is down, and where: for help pictures in which something follows the hand.
    bool pressing() const;
    Vec2 fingertip() const { return tip_->position(); }

    void activated() override { rewind(); }
    void update() override;

private:
    friend HintHand& addHintHand(NodeArg parent, Vec2 at, float scale, int order);

    void rewind();
    void show();
    void showRing();
    Vec2 pointAt(float share) const;

    Ref<Object> tip_;
    Ref<Sprite> hand_, ring_;
    /// Relative to the object.
    std::vector<Vec2> path_;
    float pressSeconds_ = 0;
    float time_ = 0;
};

/// Adds a hand, named "HintHand", that taps at a point until it is given another gesture.
HintHand& addHintHand(NodeArg parent, Vec2 at = {0, 0}, float scale = 1, int order = kHintOrder);

}  // namespace playnest
