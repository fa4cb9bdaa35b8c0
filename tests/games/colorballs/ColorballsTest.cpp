#include "AppTest.h"
#include "games/colorballs/ColorballsGame.h"

namespace playnest::colorballs {
namespace {

std::array<int, kTubes> capacitiesOf(int level) {
    std::array<int, kTubes> sizes{};
    std::ranges::transform(ColorballsConfig::GetLevelTubes(level), sizes.begin(), capacityOf);
    return sizes;
}

/// Adds every way of stacking the balls that are left onto `some`.
void stackOn(const Arrangement& some, const std::vector<int>& left, std::set<Arrangement>& found) {
    if (left.empty()) found.insert(some);
    for (std::size_t next = 0; next < left.size(); ++next) {
        std::vector<int> rest = left;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(next));
        for (int tube = 0; tube < kTubes; ++tube) {
            if (some.isFull(tube)) continue;
            Arrangement more = some;
            more.push(tube, left[next]);
            stackOn(more, rest, found);
        }
    }
}

/// Every way of putting balls 0 to `count` - 1 in the tubes.
std::set<Arrangement> everyArrangement(int count, const std::array<int, kTubes>& capacities) {
    std::vector<int> balls(count);
    for (int ball = 0; ball < count; ++ball) balls[ball] = ball;
    std::set<Arrangement> found;
    stackOn(Arrangement(capacities), balls, found);
    return found;
}

// Moves can be undone, so every deal can be turned into every picture exactly when all arrangements are linked.
TEST(ColorballsPuzzle, InEveryLevelEachArrangementCanBeMovedToEachOther) {
    for (int level = 1; level <= ColorballsConfig::kLevels; ++level) {
        const std::array<int, kTubes> capacities = capacitiesOf(level);
        const std::set<Arrangement> all = everyArrangement(ColorballsConfig::ballsOf(level), capacities);
        ASSERT_GT(all.size(), 1u) << "level " << level;
        EXPECT_EQ(reachableCount(*all.begin()), static_cast<int>(all.size())) << "level " << level;
    }
}

TEST(ColorballsPuzzle, TooSmallTubesAreFoundAndNoDealHangs) {
    std::array<int, kTubes> order{0, 1, 2};
    EXPECT_FALSE(deal(5, {2, 2, 0}, order));
    const std::optional<Arrangement> full = deal(4, {2, 2, 0}, order);
    ASSERT_TRUE(full);
    // Each tube is full, so nothing can move: no other deal can be reached.
    EXPECT_EQ(reachableCount(*full), 1);
    Arrangement other(full->capacities());
    for (const int ball : {1, 0}) other.push(0, ball);
    for (const int ball : {2, 3}) other.push(1, ball);
    ASSERT_NE(other, *full);
    EXPECT_FALSE(solve(*full, other));
}

TEST(ColorballsPuzzle, TheWayFoundIsShortAndLegal) {
    Arrangement from({3, 3, 2});
    for (const int ball : {0, 1, 2}) from.push(0, ball);
    Arrangement to = from;
    to.apply({0, 2});
    to.apply({0, 1});
    const auto way = solve(from, to);
    ASSERT_TRUE(way);
    EXPECT_EQ(way->size(), 2u);
    for (const Move move : *way) {
        ASSERT_TRUE(from.canMove(move));
        from.apply(move);
    }
    EXPECT_EQ(from, to);
    EXPECT_EQ(solve(to, to)->size(), 0u);
}

}  // namespace
}  // namespace playnest::colorballs
