#pragma once

#include "engine/Engine.h"

namespace playnest {

/// A plate with a heart for each life.
class HeartRow : public Component {
public:
    /// Fills the first `lives` hearts. One that is lost swells and tumbles off the plate.
    void show(int lives);
    int shown() const { return shown_; }

private:
    friend HeartRow& addHeartRow(NodeArg parent, int lives, Vec2 rightEnd, float scale);

    std::vector<Ref<Sprite>> hearts_;
    int shown_ = 0;
};

/// Adds "Lives", full, to an object of a canvas. The row grows leftwards from `rightEnd`.
HeartRow& addHeartRow(NodeArg parent, int lives, Vec2 rightEnd, float scale = 1);

}  // namespace playnest
