#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

/// The table of waves and the flight paths: plain data, built in code.
namespace playnest::galaxy {

/// One attack: a cluster of enemies that fly one path, one after another.
struct AttackDetails {
    /// Enemies per copy of the path.
    int Count = 0;
    /// Seconds between the launches of two enemies.
    float Delay = 0;
    /// Seconds that an enemy takes to fly the whole path.
    int Speed = 0;
    /// Which of the wave's enemy templates flies.
    int EnemyLevel = 0;
    /// A second copy of the cluster flies the path mirrored in x.
    bool isMirror = false;
};

/// Four waves of five attacks are played. The fifth row is there, but no stage reaches it.
class WaveConfig {
public:
    static constexpr int kWaves = 5;
    static constexpr int kAttacks = 5;

    WaveConfig();
    const AttackDetails& GetClusterDetails(int wIndex, int aIndex) const { return Waves[wIndex][aIndex]; }

    std::array<std::array<AttackDetails, kAttacks>, kWaves> Waves;
};

using Path = std::vector<Vec2>;

/// How far the curve that critters fly along a path reaches from the paths' middle once they are in: of a path that
/// begins beyond an edge of the view that it was drawn for, the way in from that edge does not count. The width holds
/// for the path's mirror image too.
struct PathReach {
    float halfWidth;
    float top;
    float bottom;

    float height() const { return top - bottom; }
};

/// The flight paths, in world units: those of plain attacks, and those of mirrored ones.
class GalaxyClusterPaths {
public:
    GalaxyClusterPaths();

    /// Uniform over the chosen list.
    int GetRandomPathIndex(bool isMirrored) const;
    /// -1 draws one at random.
    const Path& GetRandomPath(int pathIndex, bool isMirrored) const;
    static Path MirrorPath(const Path& path);
    /// How far the curve of that path reaches.
    static const PathReach& Reach(int pathIndex, bool isMirrored);

    std::vector<Path> Paths;
    std::vector<Path> MirroredPaths;
};

}  // namespace playnest::galaxy
