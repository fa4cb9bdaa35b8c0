/*
 * Deals the balls and finds the shortest way between two arrangements. One breadth-first search
 * serves both solve(), which follows its trail backwards, and reachableCount(), which lets it run
 * to the end. Arrangements are plain values and serve as map keys, so a move is tried on a copy.
 */
#include "games/colorballs/ColorballsPuzzle.h"

#include <algorithm>
#include <deque>
#include <map>
#include <numeric>

#include "kit/Shuffle.h"

namespace playnest::colorballs {
namespace {

constexpr int kSmallCapacity = 2;
constexpr int kBigCapacity = 3;

using Kinds = std::array<std::string, kTubes>;

// One row for each level, in step with numLevelBalls. A row must hold at least that many balls, or
// deal() returns nothing: level 7 has 2 + 2 + 2 = 6 slots for 4 balls.
const std::array<Kinds, ColorballsConfig::kLevels> kLevelTubes{{
    {"big", "big", "small"},
    {"big", "big", "big"},
    {"small", "small", "small"},
    {"small", "big", "big"},
    {"small", "small", "big"},
    {"big", "big", "big"},
    {"small", "small", "small"},
    {"small", "big", "big"},
}};

/// From each arrangement met, the move that first led to it.
using Trail = std::map<Arrangement, std::optional<Move>>;

/// Breadth first, so that the first way found to an arrangement is a shortest one. Stops once `goal` is met.
Trail search(const Arrangement& from, const Arrangement* goal) {
    Trail trail{{from, std::nullopt}};
    std::deque<Arrangement> queue{from};
    while (!queue.empty() && !(goal && trail.contains(*goal))) {
        const Arrangement here = queue.front();
        queue.pop_front();
        for (const Move move : here.moves()) {
            Arrangement next = here;
            next.apply(move);
            // Keeps the first move that led to an arrangement and queues only new ones, so the
            // search ends although moves can be undone.
            if (trail.try_emplace(next, move).second) queue.push_back(std::move(next));
        }
    }
    return trail;
}

}  // namespace

std::array<std::string, kTubes> ColorballsConfig::GetLevelTubes(int level) {
    return kLevelTubes[hasLevel(level) ? level - 1 : 0];
}

int capacityOf(std::string_view kind) {
    return kind == kSmallTube ? kSmallCapacity : kBigCapacity;
}

int Arrangement::ballCount() const {
    return std::accumulate(stacks_.begin(), stacks_.end(), 0,
                           [](int sum, const std::vector<int>& stack) { return sum + static_cast<int>(stack.size()); });
}

bool Arrangement::canMove(Move move) const {
    return move.from != move.to && !stacks_[move.from].empty() && !isFull(move.to);
}

void Arrangement::apply(Move move) {
    // Needs a move that canMove() allows: taking from an empty tube is undefined, and room is not
    // checked here.
    stacks_[move.to].push_back(stacks_[move.from].back());
    stacks_[move.from].pop_back();
}

std::vector<Move> Arrangement::moves() const {
    std::vector<Move> all;
    for (int from = 0; from < kTubes; ++from) {
        for (int to = 0; to < kTubes; ++to) {
            if (canMove({from, to})) all.push_back({from, to});
        }
    }
    return all;
}

std::optional<Arrangement> deal(int count, const std::array<int, kTubes>& capacities,
                                std::array<int, kTubes>& tubesOrder) {
    // Checked first, because with every tube full the shuffling below would never end.
    if (std::accumulate(capacities.begin(), capacities.end(), 0) < count) return std::nullopt;
    Arrangement dealt(capacities);
    for (int ball = 0; ball < count; ++ball) {
        // Ends, since some tube has room and every tube comes first now and then.
        do {
            ShuffleHelper::ShuffleInt(tubesOrder);
        } while (dealt.isFull(tubesOrder[0]));
        dealt.push(tubesOrder[0], ball);
    }
    return dealt;
}

std::optional<std::vector<Move>> solve(const Arrangement& from, const Arrangement& to) {
    const Trail trail = search(from, &to);
    if (!trail.contains(to)) return std::nullopt;
    std::vector<Move> way;
    // Walks back from the goal, undoing each move, until it meets the start, which has none. For 0
    // to 1 and then 0 to 2, it collects the second move first, hence the reversal. Equal
    // arrangements give an empty way, not null.
    for (Arrangement at = to; const std::optional<Move> move = trail.at(at);) {
        way.push_back(*move);
        at.apply({move->to, move->from});
    }
    std::ranges::reverse(way);
    return way;
}

int reachableCount(const Arrangement& from) {
    // Without a goal the search visits everything, and the trail has one entry for each
    // arrangement, the start included.
    return static_cast<int>(search(from, nullptr).size());
}

}  // namespace playnest::colorballs
