// Counting the grains of either kind of board by bands of columns.
#pragma once

#include "board/grid/GridQueries.h"

namespace pellora {

struct FilledCounts {
    int left = 0;
    int center = 0;
    int right = 0;

    int total() const { return left + center + right; }
};

/// The centre band begins at column `centerStart` and the right one at `rightStart`.
template <class Cell>
FilledCounts countFilled(const Matrix<Cell>& grid, int rows, int cols, int centerStart, int rightStart) {
    FilledCounts counts;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            int& count = col < centerStart ? counts.left : col < rightStart ? counts.center : counts.right;
            count += isOccupied(grid(row, col));
        }
    }
    return counts;
}

/// True when every cell of the row from column `first` to `last` holds a settled grain.
template <class Cell>
bool isSpanFilled(const Matrix<Cell>& grid, int row, int first, int last) {
    for (int col = first; col <= last; ++col) {
        if (!isOccupied(grid(row, col))) return false;
    }
    return true;
}

}  // namespace pellora
