/*
 * Measures a board as a whole, or the surroundings of a block at a given position. The line counts
 * all rest on longestRun, region sizes on a flood fill, and the block measures on walks or
 * neighbour tests that start from the block's cells. Cells that are neither free nor filled matter
 * here: they break a run and count as no neighbour, yet they cover what lies below them and don't
 * stop filledUpToFreeCell.
 */
#include "board/classic/MatrixSearch.h"
#include "board/classic/MatrixSearchCells.h"

namespace pellora::MatrixSearch {
namespace {

constexpr int fullRowReward = 100;
constexpr int neighbourReward = 10;
constexpr int holePenalty = 50;

/// The longest unbroken run of filled cells from `cell` to the edge.
int longestRun(const IntMatrix& grid, Cell cell, Cell step) {
    int longest = 0;
    for (int run = 0; grid.contains(cell.row, cell.col); cell = cell + step) {
        // Anything but a filled cell resets the run, so filled, filled, free, filled gives 2.
        run = isFilled(grid, cell) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

int rowsWithRun(const IntMatrix& grid, int length) {
    int count = 0;
    for (int row = 0; row < grid.rows(); ++row) count += longestRun(grid, {row, 0}, right) >= length;
    return count;
}

int columnsWithRun(const IntMatrix& grid, int length) {
    int count = 0;
    for (int col = 0; col < grid.cols(); ++col) count += longestRun(grid, {0, col}, down) >= length;
    return count;
}

int filledUpToFreeCell(const IntMatrix& board, Cell cell, Cell step) {
    int count = 0;
    // Cells that are neither free nor filled are passed without being counted: the values 0, 0, 5,
    // 0, 1 give 3.
    for (; board.contains(cell.row, cell.col) && !isFree(board, cell); cell = cell + step) {
        count += isFilled(board, cell);
    }
    return count;
}

/// The runs beyond both ends of the block's line that begins at `start` and goes on by `forward`.
int runsAroundLine(const IntMatrix& board, const IntMatrix& block, Cell position, Cell start, Cell forward) {
    std::vector<Cell> line;
    for (Cell cell = start; block.contains(cell.row, cell.col); cell = cell + forward) {
        if (inShape(block, cell)) line.push_back(cell);
    }
    // A line without cells of the block is walked in both directions from its first cell.
    if (line.empty()) line.push_back(start);
    // Both walks begin on the block's own end cells, so the block must already be on the board; if
    // those cells are still free, the walks stop at once with 0. A filled end cell counts itself.
    return filledUpToFreeCell(board, position + line.front(), {-forward.row, -forward.col}) +
           filledUpToFreeCell(board, position + line.back(), forward);
}

/// The filled neighbours of the block's `cell` that are not the block's own.
int foreignNeighbours(const IntMatrix& board, const IntMatrix& block, Cell position, Cell cell,
                      const std::array<Cell, 4>& steps) {
    // The block's own cells are told by its matrix and not by the board, so the result is the same
    // before and after placing it.
    return static_cast<int>(std::ranges::count_if(steps, [&](Cell step) {
        return !inShape(block, cell + step) && isFilled(board, position + cell + step);
    }));
}

}  // namespace

// Two filled cells side by side reward each other, which makes 20 for the pair. On a 2x2 board
// with a filled top row and a free bottom row, the top gives 20 + 100 and the two covered free
// cells take away 100, which leaves 20.
int EvaluateGridAfterPlacement(const IntMatrix& grid) {
    int score = 0;
    std::vector<bool> covered(grid.cols());
    for (int row = 0; row < grid.rows(); ++row) {
        bool full = true;
        for (int col = 0; col < grid.cols(); ++col) {
            const Cell cell{row, col};
            if (isFree(grid, cell)) {
                full = false;
                if (covered[col]) score -= holePenalty;
                continue;
            }
            // Stays set for the rows below, so the rows must be read from the top down. Each free
            // cell under it costs the penalty, however deep it lies.
            covered[col] = true;
            for (const Cell side : sides) score += isFilled(grid, cell + side) ? neighbourReward : 0;
        }
        if (full) score += fullRowReward;
    }
    return score;
}

bool isCompleteable(const IntMatrix& grid) {
    // Here the run must span the whole line: a row needs as many filled cells as there are
    // columns, and a column as many as there are rows.
    return rowsWithRun(grid, grid.cols()) > 0 || columnsWithRun(grid, grid.rows()) > 0;
}

int CountRowsWithConsecutiveOnes(const IntMatrix& grid) {
    return rowsWithRun(grid, grid.rows());
}

int CountColumnsWithConsecutiveOnes(const IntMatrix& grid) {
    return columnsWithRun(grid, grid.cols());
}

int GetMaxHeight(const IntMatrix& grid) {
    for (const Cell cell : cellsOf(grid)) {
        // Cells come row by row from the top, so the first filled one lies in the highest taken
        // row. With 8 rows and that cell in row 5, the height is 3.
        if (isFilled(grid, cell)) return grid.rows() - cell.row;
    }
    return 0;
}

int GetLargestConsecutiveNonEmptyCells(const IntMatrix& grid) {
    Matrix<bool> visited(grid.rows(), grid.cols());
    int largest = 0;
    for (const Cell cell : cellsOf(grid)) {
        // The shared marks let each region count once; a later start inside it gives 0.
        largest = std::max(largest, CountConsecutiveNonEmptyCells(grid, visited, cell.row, cell.col));
    }
    return largest;
}

int CountConsecutiveNonEmptyCells(const IntMatrix& grid, Matrix<bool>& visited, int startX, int startY) {
    int count = 0;
    std::vector<Cell> pending{{startX, startY}};
    while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        // The filled test must come first, as it also stops cells off the board before `visited`
        // is read. A cell can be pending several times, and the mark keeps it from being counted
        // twice.
        if (!isFilled(grid, cell) || visited(cell.row, cell.col)) continue;
        visited(cell.row, cell.col) = true;
        ++count;
        for (const Cell side : sides) pending.push_back(cell + side);
    }
    return count;
}

bool IsValidPosition(Vec2 point, const IntMatrix& grid) {
    // Because of the cut towards zero, -0.5 becomes 0 and still lies on the grid, while -1
    // doesn't.
    return grid.contains(roundToInt(std::trunc(point.x)), roundToInt(std::trunc(point.y)));
}

int CountNumberOfFillAccordingToBlock(const IntMatrix& board, const IntMatrix& block, int row, int col) {
    int count = 0;
    // A single cell placed on an otherwise free board gives 4, since each of the four walks counts
    // it.
    for (int i = 0; i < block.rows(); ++i) count += runsAroundLine(board, block, {row, col}, {i, 0}, right);
    for (int j = 0; j < block.cols(); ++j) count += runsAroundLine(board, block, {row, col}, {0, j}, down);
    return count;
}

int CountNumberOfIsolatedBlocks(const IntMatrix& board, const IntMatrix& block, int row, int col) {
    int count = 0;
    for (const Cell cell : cellsOf(block))
        count += foreignNeighbours(board, block, {row, col}, cell, sides) == 0;
    return count;
}

int CountNumberOfTouchingBlocks(const IntMatrix& board, const IntMatrix& block, int row, int col) {
    int count = 0;
    for (const Cell cell : cellsOf(block)) {
        // A filled cell counts once for each box cell it touches: one under the left half of a 1x2
        // block counts 2, by a side and by a corner.
        count += foreignNeighbours(board, block, {row, col}, cell, sides) +
                 foreignNeighbours(board, block, {row, col}, cell, corners);
    }
    return count;
}

std::pair<int, int> CountRemainingEmpty(const IntMatrix& FinalMatrix, const IntMatrix& block, int row,
                                        int col) {
    int inRows = 0;
    int inCols = 0;
    for (const Cell cell : cellsOf(FinalMatrix)) {
        if (!isFree(FinalMatrix, cell)) continue;
        // A free cell where the spans cross goes into both sums: for a 2x3 block, an all-free 8x8
        // board gives 16 and 24.
        inRows += cell.row >= row && cell.row < row + block.rows();
        inCols += cell.col >= col && cell.col < col + block.cols();
    }
    return {inRows, inCols};
}

}  // namespace pellora::MatrixSearch
