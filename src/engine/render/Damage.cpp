#include "engine/render/Damage.h"

#include <algorithm>
#include <limits>

namespace playnest {
namespace {

/// Each rectangle is a pass over the frame's calls: beyond this many, the nearest are joined.
constexpr std::size_t kMostRects = 8;
/// Rectangles this close are joined: a pass costs more than the few pixels between them.
constexpr int kJoiningGap = 16;

long long areaOf(const SDL_Rect& rect) {
    return static_cast<long long>(rect.w) * rect.h;
}

SDL_Rect joined(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both;
    SDL_UnionRect(&one, &other, &both);
    return both;
}

bool nearEachOther(const SDL_Rect& one, const SDL_Rect& other) {
    const SDL_Rect grown{one.x - kJoiningGap, one.y - kJoiningGap, one.w + 2 * kJoiningGap, one.h + 2 * kJoiningGap};
    return SDL_HasIntersection(&grown, &other);
}

}  // namespace

void Damage::add(SDL_Rect rect) {
    if (whole_ || SDL_RectEmpty(&rect)) return;
    // A joined rectangle may now reach others.
    for (auto near = rects_.end(); (near = std::ranges::find_if(rects_, [&](const SDL_Rect& other) {
                                        return nearEachOther(rect, other);
                                    })) != rects_.end();) {
        rect = joined(rect, *near);
        rects_.erase(near);
    }
    rects_.push_back(rect);
    if (rects_.size() > kMostRects) joinClosest();
}

void Damage::add(const Damage& other) {
    if (other.whole_) *this = whole();
    for (const SDL_Rect& rect : other.rects_) add(rect);
}

long long Damage::area() const {
    long long sum = 0;
    for (const SDL_Rect& rect : rects_) sum += areaOf(rect);
    return sum;
}

void Damage::joinClosest() {
    std::pair<std::size_t, std::size_t> best{0, 1};
    long long leastGrowth = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
            const long long growth = areaOf(joined(rects_[i], rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
            if (growth < leastGrowth) {
                leastGrowth = growth;
                best = {i, j};
            }
        }
    }
    const SDL_Rect both = joined(rects_[best.first], rects_[best.second]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best.second));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best.first));
    add(both);
}

std::optional<Matching> matchInOrder(int firstCount, int secondCount, const std::function<bool(int, int)>& same,
                                     int mostEdits) {
    Matching matching{std::vector<bool>(firstCount), std::vector<bool>(secondCount)};
    const auto match = [&](int first, int second) { matching.inFirst[first] = matching.inSecond[second] = true; };
    // What both begin and end with is matched at once: most frames differ only somewhere in the middle.
    int start = 0;
    while (start < firstCount && start < secondCount && same(start, start)) match(start, start), ++start;
    int firstEnd = firstCount, secondEnd = secondCount;
    while (firstEnd > start && secondEnd > start && same(firstEnd - 1, secondEnd - 1)) {
        match(--firstEnd, --secondEnd);
    }
    const int n = firstEnd - start, m = secondEnd - start;
    if (n == 0 || m == 0) return matching;

    // furthest[k] is how far into the first sequence the best path on diagonal k (x - y) has come so far.
    const int most = std::min(n + m, mostEdits);
    const int offset = most + 1;
    std::vector<int> furthest(2 * static_cast<std::size_t>(most) + 3, 0);
    std::vector<std::vector<int>> before;
    const auto stepsFrom = [](const std::vector<int>& reach, int k, int d, int offset) {
        return k == -d || (k != d && reach[k - 1 + offset] < reach[k + 1 + offset]) ? k + 1 : k - 1;
    };
    for (int d = 0; d <= most; ++d) {
        before.push_back(furthest);
        for (int k = -d; k <= d; k += 2) {
            const int from = stepsFrom(furthest, k, d, offset);
            int x = furthest[from + offset] + (from == k - 1 ? 1 : 0);
            int y = x - k;
            while (x < n && y < m && same(start + x, start + y)) ++x, ++y;
            furthest[k + offset] = x;
            if (x < n || y < m) continue;
            // Walk back along the path, matching its diagonal runs.
            for (int back = d; back >= 0; --back) {
                const std::vector<int>& reach = before[back];
                const int previous = stepsFrom(reach, x - y, back, offset);
                const int previousX = reach[previous + offset], previousY = previousX - previous;
                while (x > previousX && y > previousY) --x, --y, match(start + x, start + y);
                x = previousX;
                y = previousY;
            }
            return matching;
        }
    }
    return std::nullopt;
}

}  // namespace playnest
