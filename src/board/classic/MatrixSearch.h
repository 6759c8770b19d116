// Where a shape fits on a board of the classic block mode, and how good each place is.
#pragma once

#include <utility>

#include "board/shapes/DifficultyConfigs.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix.h"

namespace pellora {

/// What `BestFit` found out about one shape.
struct BlockData {
    static constexpr int noFitScore = -1000;

    /// Positions where it fits, and those of them that leave a full row or column.
    int placeable = 0;
    int completable = 0;
    /// The most full rows plus full columns that one position leaves.
    int noOfCompletingLines = 0;
    int index = 0;
    /// Some position leaves as many full rows as the shape has rows, or likewise with columns.
    bool perfectlyFit = false;
    int bestRow = -1;
    int bestCol = -1;
    int score = noFitScore;
    /// The contacts at the best position.
    int connectingBlocks = 0;
    BlockBaseData blockBaseData;
};

/// Row 0 is the top of boards and shapes alike. A board cell is `freeCell`, `filledCell` or, with any other
/// value, neither; a shape has a cell wherever it holds 1. A position is the board cell under the shape's
/// top-left corner, and positions are tried row by row. What reaches off the board is ignored, but never
/// fits.
namespace MatrixSearch {

inline constexpr int filledCell = 0;
inline constexpr int freeCell = 1;

// Fitting.

bool checkForMatch(const IntMatrix& board, const IntMatrix& shape, int rowOffset, int colOffset);
bool search(const IntMatrix& matrixToSearch, const IntMatrix& matrixToFind);
/// Also places the shape at the first position that fits, and reports it.
bool search(IntMatrix& matrixToSearch, const IntMatrix& matrixToFind, int& matrixRow, int& matrixCol);
/// Like `search`, but only a shape without gaps can pass.
bool CheckBlockMatrixFit(const IntMatrix& board, const IntMatrix& shape);
/// Places the shape and counts the filled cells that touch it from above or from the left.
int updateMatrixToSearch(IntMatrix& board, const IntMatrix& shape, int rowOffset, int colOffset);

/// Rates every position by `EvaluateGridAfterPlacement`; of equal ones the first is the best.
BlockData BestFit(const IntMatrix& board, const IntMatrix& shape, int index, int weight, int id,
                  int blockFamily);
/// How many positions share the highest `EvaluateGridWithBlock`.
int FindBestFit(const IntMatrix& grid, const IntMatrix& block);
/// The largest filled region once the block lies at row `startX`, column `startY`.
int EvaluateGridWithBlock(const IntMatrix& grid, const IntMatrix& block, int startX, int startY);

// Measures of a board.

/// Rewards full rows and tight packing, and punishes free cells under taken ones.
int EvaluateGridAfterPlacement(const IntMatrix& grid);
/// Some row or column is all filled.
bool isCompleteable(const IntMatrix& grid);
/// Rows with a filled run as long as the board is high; on a square board, the full rows.
int CountRowsWithConsecutiveOnes(const IntMatrix& grid);
/// Columns with a filled run as long as the board is wide.
int CountColumnsWithConsecutiveOnes(const IntMatrix& grid);
int GetMaxHeight(const IntMatrix& grid);
/// The size of the largest region of filled cells joined by their sides.
int GetLargestConsecutiveNonEmptyCells(const IntMatrix& grid);
/// Marks and counts what is not yet visited of the region around row `startX`, column `startY`.
int CountConsecutiveNonEmptyCells(const IntMatrix& grid, Matrix<bool>& visited, int startX, int startY);
/// x is the row and y the column, each cut towards zero.
bool IsValidPosition(Vec2 point, const IntMatrix& grid);

// Measures of a block's surroundings.

/// The filled runs that lead outwards from both ends of each of the block's rows and columns.
int CountNumberOfFillAccordingToBlock(const IntMatrix& board, const IntMatrix& block, int row, int col);
/// Cells of the block's box that have no filled cell at a side, the block's own cells apart.
int CountNumberOfIsolatedBlocks(const IntMatrix& board, const IntMatrix& block, int row, int col);
/// Over the cells of the block's box, the filled ones among their eight neighbours, the block's own apart.
int CountNumberOfTouchingBlocks(const IntMatrix& board, const IntMatrix& block, int row, int col);
/// The free cells in the whole board rows, and in the whole board columns, that the block spans.
std::pair<int, int> CountRemainingEmpty(const IntMatrix& FinalMatrix, const IntMatrix& block, int row,
                                        int col);

}  // namespace MatrixSearch
}  // namespace pellora
