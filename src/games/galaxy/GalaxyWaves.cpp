/*
 * Holds the fixed tables behind the enemy attacks: five waves of attack settings, and two sets of
 * flight paths with the measured extent of each path. A path is identified by its index together
 * with the mirrored flag, and both must be the same when asking for its points and its reach. The
 * mirrored set has shapes of its own, while MirrorPath makes a true reflection of whatever path it
 * is given.
 */
#include "games/galaxy/GalaxyWaves.h"

#include "engine/core/Random.h"

namespace playnest::galaxy {
namespace {

/// One row of the table: the attacks of a wave share their launch interval and their flight time.
std::array<AttackDetails, WaveConfig::kAttacks> wave(float delay, int speed, std::array<bool, 5> mirrored,
                                                     int lastLevel = 3) {
    // Count and level depend on an attack's place in the wave, so all five waves start from the
    // same build-up.
    constexpr std::array kCounts{10, 10, 12, 12, 12};
    constexpr std::array kLevels{0, 1, 2, 3, 3};
    std::array<AttackDetails, WaveConfig::kAttacks> attacks;
    // The tables and `mirrored` hold five entries each, so kAttacks can't exceed five without
    // extending them.
    for (int i = 0; i < WaveConfig::kAttacks; ++i) {
        attacks[i] = {kCounts[i], delay, speed, kLevels[i], mirrored[i]};
    }
    // The default equals the table's own last level, so only a wave that passes another value
    // changes here.
    attacks.back().EnemyLevel = lastLevel;
    return attacks;
}

/// Measured on the curves through the points below, in the same order, and rounded outwards.
constexpr std::array<PathReach, 5> kReaches{{{2.58f, 4.06f, -1.27f},
                                             {2.41f, 3.51f, -1.62f},
                                             {1.51f, 3.93f, -0.81f},
                                             {2.46f, 4.54f, -2.60f},
                                             {2.50f, 4.58f, -1.41f}}};
// The figures fit the farthest distance sideways, the highest point and the lowest. Part of the
// way in can lie outside them: the first plain path starts 4.09 units to the side and 6.27 up,
// against 2.58 and 4.06 in its row. Moving a point below means measuring its row again.
constexpr std::array<PathReach, 5> kMirroredReaches{{{2.68f, 3.75f, -1.32f},
                                                     {2.44f, 1.56f, -0.75f},
                                                     {2.10f, 3.83f, -2.29f},
                                                     {1.69f, 4.55f, 0.31f},
                                                     {2.25f, 2.51f, -1.50f}}};

}  // namespace

// From wave to wave the launch interval grows from 0.3 to 0.6 and the flight time drops from 12 to
// 6, while the mirrored attacks increase from none to two, three, four and five. The fifth wave
// repeats the fourth's timing and differs in its flags and its last level, 4.
WaveConfig::WaveConfig() {
    constexpr bool M = true;
    constexpr bool _ = false;
    Waves = {wave(0.3f, 12, {_, _, _, _, _}), wave(0.4f, 10, {_, _, _, M, M}), wave(0.5f, 8, {_, _, M, M, M}),
             wave(0.6f, 6, {_, M, M, M, M}), wave(0.6f, 6, {M, M, M, M, M}, 4)};
    // The first wave ends on a larger cluster.
    Waves[0][4].Count = 15;
}

// Points are listed in flight order, and paths may differ in length, from 4 points to 18. A path's
// place in its list is its index, so adding, removing or reordering one calls for the same change
// in the reach table.
GalaxyClusterPaths::GalaxyClusterPaths() {
    Paths = {
        {{-4.090697f, 6.266841f},
         {-2.292824f, 4.032739f},
         {-2.359406f, 0.1181012f},
         {-0.00991866f, -1.268178f},
         {2.485912f, 0.2867427f},
         {1.736521f, 3.893318f},
         {-1.133201f, 3.056146f},
         {-0.7352109f, -0.2506855f},
         {1.589893f, 0.3771948f},
         {1.170957f, 2.470125f},
         {-0.2324859f, 1.884105f}},
        {{-4.363006f, -0.9746999f},
         {-1.664418f, -1.534457f},
         {1.54015f, -1.435613f},
         {2.402124f, 0.0774492f},
         {1.485159f, 3.202652f},
         {-1.719714f, 2.993358f},
         {-1.803501f, -0.3134733f},
         {0.5844429f, -0.3762605f},
         {0.08171588f, 1.151578f}},
        {{-0.03188682f, 5.454725f},
         {0.01331902f, 3.954834f},
         {-1.408735f, 2.777976f},
         {-0.03033054f, 1.603911f},
         {1.253946f, 0.05455947f},
         {0.008154988f, -0.8055489f},
         {-1.481617f, 0.3385634f},
         {1.379477f, 2.548429f},
         {-0.008946657f, 3.926125f}},
        {{-3.21221f, -1.700261f},
         {1.761444f, -2.505697f},
         {2.428965f, 0.695928f},
         {1.881361f, 4.126112f},
         {-1.86763f, 3.85254f},
         {-1.951878f, -1.429524f},
         {0.5965935f, -1.534744f},
         {0.4280995f, 1.264118f}},
        {{-3.865124f, -1.700259f},
         {2.309051f, 0.1669011f},
         {0.6597759f, 1.453516f},
         {-1.930819f, 0.8221939f},
         {-2.099313f, 2.19006f},
         {1.186319f, 3.473748f},
         {2.049851f, 4.336555f},
         {0.0700469f, 4.568038f},
         {-2.141436f, 4.10507f},
         {-1.214719f, 3.200175f},
         {0.048985f, 2.063794f}},
    };
    // Drawn separately, not computed from the list above: the first path here starts at x 4.52,
    // where the first plain one starts at -4.09, and has 18 points against 11.
    MirroredPaths = {
        {{4.524602f, 5.381178f},
         {2.885492f, 3.77742f},
         {0.6034014f, 3.64235f},
         {-0.2985603f, 2.075285f},
         {1.062709f, 0.5275756f},
         {2.669393f, 1.830784f},
         {1.508893f, 3.257327f},
         {-1.076219f, 2.472219f},
         {-0.8272824f, 0.3275333f},
         {0.9344246f, -0.7256601f},
         {2.581234f, 0.2317885f},
         {1.20251f, 2.089239f},
         {-0.3485582f, 0.9977483f},
         {0.0727191f, -1.185236f},
         {2.140809f, -0.9171496f},
         {2.08336f, 0.3275333f},
         {1.087614f, 0.9785984f},
         {0.01527232f, 0.9977475f}},
        {{-0.7990491f, 5.136658f},
         {-0.5234572f, -0.1924196f},
         {-1.826729f, -0.4822798f},
         {-2.434069f, 0.6039721f},
         {-1.735134f, 1.555227f},
         {-0.8946557f, 0.8688338f},
         {-1.29438f, 0.1386627f},
         {-1.651768f, 0.7716827f}},
        {{-4.226728f, -3.254923f},
         {0.0613603f, -0.1761879f},
         {1.174849f, 2.281196f},
         {-0.6608278f, 3.823168f},
         {-2.090381f, 2.540895f},
         {-1.115686f, 1.307317f},
         {-0.2871943f, 1.907874f}},
        {{-1.361925f, 4.542937f}, {-1.675609f, 3.136185f}, {-0.9899912f, 1.807851f}, {-1.448996f, 0.3145868f}},
        {{1.674115f, 2.508556f},
         {2.18268f, -0.2539806f},
         {0.02792358f, -1.492655f},
         {-1.994004f, -0.2720989f},
         {-1.362152f, 1.348295f},
         {0.006861567f, 1.979617f}},
    };
}

// Draws from the size of the chosen set, so the result fits only calls made with the same flag.
int GalaxyClusterPaths::GetRandomPathIndex(bool isMirrored) const {
    return rng::integer(0, static_cast<int>((isMirrored ? MirroredPaths : Paths).size()));
}

// An index of -1 picks a path at random, but the caller isn't told which. To look up the reach as
// well, draw the index first with GetRandomPathIndex and pass it to both calls. Other indexes
// aren't checked and must lie within the set. The reference points into this object and is valid
// only while its lists stay unchanged.
const Path& GalaxyClusterPaths::GetRandomPath(int pathIndex, bool isMirrored) const {
    if (pathIndex == -1) pathIndex = GetRandomPathIndex(isMirrored);
    return (isMirrored ? MirroredPaths : Paths)[pathIndex];
}

// Here -1 doesn't mean random: `at` throws std::out_of_range for it, as for 5 and above.
const PathReach& GalaxyClusterPaths::Reach(int pathIndex, bool isMirrored) {
    return (isMirrored ? kMirroredReaches : kReaches).at(pathIndex);
}

// Reflects across the vertical line x = 0 and leaves the given path untouched: (-4.09, 6.27)
// becomes (4.09, 6.27). Point order is kept, so the flight runs the same way along the curve.
Path GalaxyClusterPaths::MirrorPath(const Path& path) {
    Path mirrored = path;
    for (Vec2& point : mirrored) point.x = -point.x;
    return mirrored;
}

}  // namespace playnest::galaxy
