#pragma once

#include <array>

#include "engine/Engine.h"
#include "games/pacman/Maze.h"
#include "kit/play/Swipe.h"

namespace playnest::pacman {

inline constexpr std::array possibleDirections{Direction::Right, Direction::Left, Direction::Up, Direction::Down};

constexpr Vec2 vectorOf(Direction direction) {
    constexpr Vec2 kVectors[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return kVectors[static_cast<int>(direction)];
}

/// Mirrors a walker to face right or left. Going up or down leaves it as it is.
inline void faceTowards(Node& walker, Direction direction) {
    if (const float side = vectorOf(direction).x; side != 0) walker.setScale({side, 1});
}

/// One square of path, linked to those that it touches.
class PacmanTile : public Component {
public:
    static constexpr const char* kTag = "PacmanTile";

    TileMarks marks;
    /// Four looks, of which the first is the plain one.
    std::vector<std::string> tileSprites;
    Ref<Sprite> tileSprite;
    /// How many links it has.
    int numOptions = 0;
    /// The dinosaur cannot step onto it. Wanderers can.
    bool rockActive = false;

    /// The neighbour on that side, or null.
    PacmanTile* link(Direction direction) const { return links_[static_cast<int>(direction)].get(); }
    /// The same, but null also while a rock lies on it.
    PacmanTile* openLink(Direction direction) const;
    /// Feels for its neighbours. No other collider may be in the way.
    void findLinks();

    void start() override;

private:
    std::array<Ref<PacmanTile>, possibleDirections.size()> links_;
};

}  // namespace playnest::pacman
