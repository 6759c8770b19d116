// Questions about a grid of cells that have a `cellState`. Row 0 is the bottom.
#pragma once

#include <algorithm>

#include "board/grid/CellState.h"
#include "engine/core/Matrix.h"

namespace pellora {

template <class Cell>
bool isOccupied(const Cell& cell) {
    return cell.cellState == CellState::Occupied;
}

template <class Cell>
int countOccupied(const Matrix<Cell>& grid) {
    return static_cast<int>(std::count_if(grid.begin(), grid.end(), isOccupied<Cell>));
}

/// The leftmost column of the row that holds a settled grain, or -1.
template <class Cell>
int firstOccupiedCol(const Matrix<Cell>& grid, int row) {
    for (int col = 0; col < grid.cols(); ++col) {
        if (isOccupied(grid(row, col))) return col;
    }
    return -1;
}

/// The highest row that holds a settled grain, or -1.
template <class Cell>
int highestOccupiedRow(const Matrix<Cell>& grid) {
    int row = grid.rows() - 1;
    while (row >= 0 && firstOccupiedCol(grid, row) < 0) --row;
    return row;
}

/// The lowest row above all settled sand, but at most the top row.
template <class Cell>
int lowestEmptyRow(const Matrix<Cell>& grid) {
    return std::min(highestOccupiedRow(grid) + 1, std::max(grid.rows() - 1, 0));
}

/// The same for one column; 0 for a column outside the grid.
template <class Cell>
int lowestEmptyRowInCol(const Matrix<Cell>& grid, int col) {
    for (int row = grid.rows() - 1; grid.contains(row, col); --row) {
        if (isOccupied(grid(row, col))) return std::min(row + 1, grid.rows() - 1);
    }
    return 0;
}

}  // namespace pellora
