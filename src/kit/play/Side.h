#pragma once

namespace playnest {

/// For games that are played with a left and a right button.
enum class Side { Left, Right };

constexpr Side opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

/// -1 on the left and 1 on the right.
constexpr float signOf(Side side) {
    return side == Side::Left ? -1 : 1;
}

}  // namespace playnest
