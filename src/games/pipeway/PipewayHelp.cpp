/*
 * Watches for a player who stands still, and then lets the hand show the first slide of a
 * solution, or any possible slide if the search yields none.
 */
#include "games/pipeway/PipewayHelp.h"

#include "games/pipeway/PipewaySearch.h"

namespace playnest::pipeway {
namespace {

constexpr float kDragSeconds = 0.9f;
constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

std::optional<Slide> anySlide(const Board& board) {
    for (const auto& [cell, tile] : board.tiles) {
        for (const Cell step : kSteps) {
            if (tile && tile->CanMove(step)) return Slide{tile->position, tile->position + step};
        }
    }
    return std::nullopt;
}

}  // namespace

void SlideHelp::update() {
    const bool waiting = !board->complete && timeScale() != 0 && input::touches().empty() && !board->hintShowing &&
                         !board->hintBeginShowing;
    // A touch, a pause, a hint or a finished board ends the waiting, and the hand goes in that
    // same frame.
    const bool due = patience_.runsOut(waiting);
    if (due && !shown_) showNextSlide();
    if (!due && shown_) {
        hand->setActive(false);
        shown_ = false;
    }
}

void SlideHelp::showNextSlide() {
    std::optional<Slide> slide;
    if (const auto solution = solve(board->arrangement(), nullptr, kMostBoardsSearched);
        solution && !solution->slides.empty()) {
        slide = solution->slides.front();
    } else {
        slide = anySlide(*board);
    }
    if (!slide) return;
    const float cell = board->width / static_cast<float>(board->size);
    // The middle of a cell: with a width of 500 and a size of 4, cell (1, 2) lies at (187.5,
    // 312.5) before toWorld().
    const auto world = [&](Cell at) { return board->object().toWorld((Vec2(at) + 0.5f) * cell); };
    hand->drag(world(slide->from), world(slide->to), kDragSeconds).setActive(true);
    shown_ = true;
}

}  // namespace playnest::pipeway
