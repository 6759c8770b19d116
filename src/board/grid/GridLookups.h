// Finding cells on either kind of board.
#pragma once

#include <optional>
#include <vector>

#include "board/sand/RegionSearch.h"
#include "engine/core/Math.h"

namespace pellora {

/// The cell above and to the right of the grid corner nearest to a point, which is given in cells from the
/// grid's lower-left corner. Points outside the grid give a cell on its edge.
template <class Cell>
Cell& cellAtCorner(Matrix<Cell>& grid, Vec2 inCells) {
    return grid(std::clamp(roundToInt(inCells.y), 0, grid.rows() - 1),
                std::clamp(roundToInt(inCells.x), 0, grid.cols() - 1));
}

/// The leftmost grain just below the lowest empty row.
template <class Cell>
std::optional<CellIndex> highestGrain(const Matrix<Cell>& grid) {
    const int row = std::max(lowestEmptyRow(grid) - 1, 0);
    const int col = firstOccupiedCol(grid, row);
    return col < 0 ? std::nullopt : std::optional(CellIndex{row, col});
}

/// Whether a piece may be laid on these cells: all are on the grid, without a grain and not animating.
template <class Cell>
bool allCellsFree(const Matrix<Cell>& grid, const std::vector<CellIndex>& cells) {
    return std::all_of(cells.begin(), cells.end(), [&grid](CellIndex at) {
        if (!grid.contains(at.row, at.col)) return false;
        const Cell& cell = grid(at.row, at.col);
        return cell.cellState == CellState::Empty && !cell.holdsFallingGrain && !cell.animatorEnabled();
    });
}

}  // namespace pellora
