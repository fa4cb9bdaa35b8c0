#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The puzzle without its pictures: balls stacked in three tubes, of which only the top ones move.
namespace playnest::colorballs {

inline constexpr int kTubes = 3;
inline constexpr std::string_view kBigTube = "big";
inline constexpr std::string_view kSmallTube = "small";

/// The eight levels.
struct ColorballsConfig {
    static constexpr int kLevels = 8;
    /// By level - 1.
    static constexpr std::array<int, kLevels> numLevelBalls{3, 4, 3, 4, 4, 5, 4, 5};

    static bool hasLevel(int level) { return level >= 1 && level <= kLevels; }
    /// The kinds of the three tubes, before they are shuffled. Level 1 stands in for one outside the table.
    static std::array<std::string, kTubes> GetLevelTubes(int level);
    static int ballsOf(int level) { return numLevelBalls[hasLevel(level) ? level - 1 : 0]; }
};

/// The slots of a tube of that kind. A small tube has two and a big one three: with these, every arrangement of every
/// level can be turned into every other, so that no deal is ever stuck. The tests search them all.
int capacityOf(std::string_view kind);

/// Where a ball stands: its tube, and its slot counted from the bottom.
struct Spot {
    int tube = 0;
    int pos = 0;
    bool operator==(const Spot&) const = default;
};

struct Move {
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

/// Which ball is in which slot, ball numbers bottom first.
class Arrangement {
public:
    explicit Arrangement(std::array<int, kTubes> capacities) : capacities_(capacities) {}

    const std::array<int, kTubes>& capacities() const { return capacities_; }
    const std::vector<int>& tube(int index) const { return stacks_[index]; }
    int ballCount() const;
    bool isFull(int tube) const { return static_cast<int>(stacks_[tube].size()) >= capacities_[tube]; }

    /// On top of a tube that has room.
    void push(int tube, int ball) { stacks_[tube].push_back(ball); }
    /// The top ball of one tube goes onto another that has room.
    bool canMove(Move move) const;
    void apply(Move move);
    std::vector<Move> moves() const;

    bool operator==(const Arrangement&) const = default;
    auto operator<=>(const Arrangement&) const = default;

private:
    std::array<int, kTubes> capacities_;
    std::array<std::vector<int>, kTubes> stacks_;
};

/// Deals balls 0 to `count` - 1 in turn: each goes into the first tube of a fresh shuffle of `tubesOrder` that still
/// has room. Null if the tubes hold fewer than `count`.
std::optional<Arrangement> deal(int count, const std::array<int, kTubes>& capacities,
                                std::array<int, kTubes>& tubesOrder);

/// The fewest moves from one arrangement to another, or null if it cannot be reached.
std::optional<std::vector<Move>> solve(const Arrangement& from, const Arrangement& to);
/// How many arrangements can be reached from this one, itself included.
int reachableCount(const Arrangement& from);

}  // namespace playnest::colorballs
