#pragma once

#include <SDL_rect.h>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace playnest {

/// The parts of a window whose picture changed between two frames: the whole window, or a few rectangles of whole
/// pixels. Rectangles that meet or lie close are joined, so that a frame redrawn within them takes few passes.
class Damage {
public:
    static Damage whole() {
        Damage damage;
        damage.whole_ = true;
        return damage;
    }

    void add(SDL_Rect rect);
    void add(const Damage& other);
    bool isWhole() const { return whole_; }
    bool isEmpty() const { return !whole_ && rects_.empty(); }
    /// Empty for the whole window.
    std::span<const SDL_Rect> rects() const { return rects_; }
    /// In pixels, counting twice what two rectangles share.
    long long area() const;

private:
    /// Joins the pair of rectangles that grows the least by it.
    void joinClosest();

    bool whole_ = false;
    std::vector<SDL_Rect> rects_;
};

/// What two sequences share in order: for each item of either, whether it belongs to a longest common subsequence of
/// the two. `same(i, j)` tells whether item i of the first is item j of the second.
struct Matching {
    std::vector<bool> inFirst, inSecond;
};

/// Finds a longest common subsequence by Myers' greedy comparison, which is quick when the two differ in few places;
/// nothing if they differ in more than `mostEdits` items.
std::optional<Matching> matchInOrder(int firstCount, int secondCount, const std::function<bool(int, int)>& same,
                                     int mostEdits);

}  // namespace playnest
