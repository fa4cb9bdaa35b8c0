/*
 * Finds the four in a row that a new mark completes. A table of all possible runs is built once
 * and filed under each cell that a run covers, so ApplyMove() and hasRunThrough() test just the
 * runs through one cell. Runs and marks are compared as bit masks, while the positions kept beside
 * each mask are what CheckWinner() hands out.
 */
#include "games/tic_tac_toe/BoardT.h"

#include <algorithm>

namespace playnest::tic_tac_toe {
namespace {

constexpr int kRunLength = 4;

struct Run {
    std::vector<BoardPosition> positions;
    BoardT::Cells cells = 0;
};
using RunsByCell = std::array<std::vector<Run>, BoardT::kCells>;

bool isOnBoard(BoardPosition pos) {
    return pos.x >= 0 && pos.x < BoardT::kSide && pos.y >= 0 && pos.y < BoardT::kSide;
}

void addRun(RunsByCell& runs, BoardPosition first, BoardPosition step) {
    Run run;
    for (int i = 0; i < kRunLength; ++i) {
        const BoardPosition pos{first.x + step.x * i, first.y + step.y * i};
        // A run that leaves the board is dropped whole: along a row from column 2 it would need
        // columns 2 to 5.
        if (!isOnBoard(pos)) return;
        run.positions.push_back(pos);
        run.cells |= 1u << BoardT::indexOf(pos);
    }
    // The two short rising diagonals are told from the bottom up.
    if (step.y < 0 && first.x + first.y != BoardT::kSide - 1) std::ranges::reverse(run.positions);
    for (const BoardPosition pos : run.positions) runs[BoardT::indexOf(pos)].push_back(run);
}

/// For each cell, the runs through it in the order in which they count: row, column, then the diagonals.
RunsByCell listRuns() {
    RunsByCell runs;
    for (const BoardPosition step : {BoardPosition{0, 1}, {1, 0}, {1, 1}, {1, -1}}) {
        for (int first = 0; first < BoardT::kCells; ++first) addRun(runs, BoardT::positionOf(first), step);
    }
    return runs;
}

const RunsByCell allRuns = listRuns();

// Returns the first full run through the cell, or null. With the whole top row held and index 2,
// that is cells 0 to 3, not 1 to 4.
const Run* findRun(BoardT::Cells cells, int index) {
    for (const Run& run : allRuns[index]) {
        if ((cells & run.cells) == run.cells) return &run;
    }
    return nullptr;
}

}  // namespace

bool BoardT::hasRunThrough(Cells cells, int index) {
    return findRun(cells, index) != nullptr;
}

void BoardT::ApplyMove(BoardPosition pos, eBoardMark mark) {
    m_arrBoard[indexOf(pos)] = mark;
    winPositions.clear();
    // Only runs through the new cell can have become full. The mark must be on the board by now,
    // as cellsOf() reads it there.
    if (const Run* run = findRun(cellsOf(mark), indexOf(pos))) {
        winPositions = run->positions;
        winMark = mark;
    }
}

BoardWinner BoardT::CheckWinner() const {
    return {winPositions, winMark};
}

int BoardT::GetScore(eBoardMark mark) const {
    if (winMark == mark) return 1;
    return winMark == EMPTY ? 0 : -1;
}

std::vector<BoardPosition> BoardT::GetEmptyPositions() const {
    std::vector<BoardPosition> empty;
    for (int index = 0; index < kCells; ++index) {
        if (m_arrBoard[index] == EMPTY) empty.push_back(positionOf(index));
    }
    return empty;
}

BoardT::Cells BoardT::cellsOf(eBoardMark mark) const {
    Cells cells = 0;
    // The comparison is widened to 32 bits before the shift; the highest bit used is 24.
    for (int index = 0; index < kCells; ++index) cells |= Cells{m_arrBoard[index] == mark} << index;
    return cells;
}

}  // namespace playnest::tic_tac_toe
