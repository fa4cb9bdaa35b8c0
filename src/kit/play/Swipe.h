#pragma once

#include <map>
#include <optional>

#include "engine/Engine.h"

namespace playnest {

enum class Direction { Right, Left, Up, Down };

/// The way that a stroke went, if it went further than `threshold` pixels and mostly along one axis.
std::optional<Direction> swipeDirection(Vec2 stroke, float threshold);

/// Follows fingers from where they go down to where they lift. A resting hand spoils no stroke.
class StrokeReader {
public:
    enum class Fingers { All, NewestOffInterface };

    explicit StrokeReader(Fingers fingers) : fingers_(fingers) {}

    /// Call it once in every frame. Returns the strokes that have just ended, in pixels; a cancelled touch is none.
    std::vector<Vec2> read();

private:
    Fingers fingers_;
    std::map<int, Vec2> starts_;
};

}  // namespace playnest
