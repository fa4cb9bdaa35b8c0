#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace playnest::tic_tac_toe {

/// Row and column, from 0.
struct BoardPosition {
    int x = 0;
    int y = 0;
    bool operator==(const BoardPosition&) const = default;
};

struct BoardWinner;

/// Five by five cells, on which four in a row win.
class BoardT {
public:
    enum eBoardMark { EMPTY, X, O };
    static constexpr int kSide = 5;
    static constexpr int kCells = kSide * kSide;

    /// A set of cells: bit i stands for the cell indexOf() gives i for.
    using Cells = std::uint32_t;
    static int indexOf(BoardPosition pos) { return pos.x * kSide + pos.y; }
    static BoardPosition positionOf(int index) { return {index / kSide, index % kSide}; }
    /// Whether `cells` hold four in a row through that cell.
    static bool hasRunThrough(Cells cells, int index);

    /// The caller sees to it that the cell is empty.
    void ApplyMove(BoardPosition pos, eBoardMark mark);
    BoardWinner CheckWinner() const;
    /// 1 if that mark has won, -1 if the other has, else 0.
    int GetScore(eBoardMark mark) const;
    /// Row by row.
    std::vector<BoardPosition> GetEmptyPositions() const;
    bool CheckEmptyPosition(int i, int j) const { return m_arrBoard[indexOf({i, j})] == EMPTY; }
    Cells cellsOf(eBoardMark mark) const;

private:
    std::array<eBoardMark, kCells> m_arrBoard{};
    std::vector<BoardPosition> winPositions;
    eBoardMark winMark = EMPTY;
};

struct BoardWinner {
    /// The four cells, if the last move completed a line.
    std::vector<BoardPosition> positions;
    BoardT::eBoardMark mark = BoardT::EMPTY;
};

}  // namespace playnest::tic_tac_toe
