/*
 * Tries a shape at the positions where its box lies on the board and collects those that fit in
 * fittingPositions. The searches take the first of them, while BestFit and FindBestFit place the
 * shape on a copy of the board at each one and compare the scores. The caller's board changes only
 * in updateMatrixToSearch and in the `search` that reports a position.
 */
#include "board/classic/MatrixSearch.h"

#include <optional>

#include "board/classic/MatrixSearchCells.h"
#include "engine/core/Log.h"

namespace pellora::MatrixSearch {
namespace {

std::vector<Cell> fittingPositions(const IntMatrix& board, const IntMatrix& shape) {
    std::vector<Cell> positions;
    // The loop bounds keep the shape's box on the board: a 3x2 shape on an 8x8 board has 6 x 7 =
    // 42 candidates, and a shape larger than the board has none.
    for (int row = 0; row + shape.rows() <= board.rows(); ++row) {
        for (int col = 0; col + shape.cols() <= board.cols(); ++col) {
            if (checkForMatch(board, shape, row, col)) positions.push_back({row, col});
        }
    }
    return positions;
}

std::optional<Cell> firstFit(const IntMatrix& board, const IntMatrix& shape) {
    // A shape without cells would pass checkForMatch anywhere, so it has to be turned away here.
    if (board.rows() == 0 || shape.rows() == 0) {
        logInfo("One of the matrices is empty");
        return std::nullopt;
    }
    const std::vector<Cell> positions = fittingPositions(board, shape);
    if (positions.empty()) return std::nullopt;
    return positions.front();
}

// Expects the board with the shape already placed, and counts lines that were full before as well.
// If a 2x3 shape leaves two full rows and no full column, the position adds 2 lines and is a
// perfect fit, as the shape has two rows.
void countCompletedLines(BlockData& data, const IntMatrix& board, const IntMatrix& shape) {
    if (!isCompleteable(board)) return;
    const int rows = CountRowsWithConsecutiveOnes(board);
    const int cols = CountColumnsWithConsecutiveOnes(board);
    ++data.completable;
    data.noOfCompletingLines = std::max(data.noOfCompletingLines, rows + cols);
    if (rows == shape.rows() || cols == shape.cols()) data.perfectlyFit = true;
}

}  // namespace

bool checkForMatch(const IntMatrix& board, const IntMatrix& shape, int rowOffset, int colOffset) {
    for (const Cell cell : cellsOf(shape)) {
        // Gaps in the shape may lie over anything. A cell of the shape that falls off the board
        // isn't free, so it fails the match.
        if (inShape(shape, cell) && !isFree(board, cell + Cell{rowOffset, colOffset})) return false;
    }
    return true;
}

bool search(const IntMatrix& matrixToSearch, const IntMatrix& matrixToFind) {
    return firstFit(matrixToSearch, matrixToFind).has_value();
}

bool search(IntMatrix& matrixToSearch, const IntMatrix& matrixToFind, int& matrixRow, int& matrixCol) {
    const std::optional<Cell> position = firstFit(matrixToSearch, matrixToFind);
    if (!position) return false;
    // Without a fit, the board and both outputs stay untouched. With one, the board is filled, so
    // calling again finds the next place.
    matrixRow = position->row;
    matrixCol = position->col;
    updateMatrixToSearch(matrixToSearch, matrixToFind, matrixRow, matrixCol);
    return true;
}

bool CheckBlockMatrixFit(const IntMatrix& board, const IntMatrix& shape) {
    const bool solid = std::count(shape.begin(), shape.end(), 1) == shape.rows() * shape.cols();
    return solid && !fittingPositions(board, shape).empty();
}

int updateMatrixToSearch(IntMatrix& board, const IntMatrix& shape, int rowOffset, int colOffset) {
    int contacts = 0;
    for (const Cell cell : cellsOf(shape)) {
        const Cell target = cell + Cell{rowOffset, colOffset};
        // Cells that aren't free are neither filled nor counted, so the shape needn't fit.
        if (!inShape(shape, cell) || !isFree(board, target)) continue;
        board(target.row, target.col) = filledCell;
        for (const Cell side : {up, left}) {
            // Leaving out the shape's own cells keeps those just placed from counting as contacts.
            // One cell with filled cells above and to its left gives 2.
            if (isFilled(board, target + side) && !inShape(shape, cell + side)) ++contacts;
        }
    }
    return contacts;
}

BlockData BestFit(const IntMatrix& board, const IntMatrix& shape, int index, int weight, int id,
                  int blockFamily) {
    BlockData data;
    data.index = index;
    data.blockBaseData = {id, shape, weight, blockFamily};
    for (const Cell position : fittingPositions(board, shape)) {
        // A fresh copy for each position keeps one trial from affecting the next.
        IntMatrix placed = board;
        const int contacts = updateMatrixToSearch(placed, shape, position.row, position.col);
        const int score = EvaluateGridAfterPlacement(placed);
        countCompletedLines(data, placed, shape);
        ++data.placeable;
        // The strict comparison keeps the first of equal positions, and `connectingBlocks` moves
        // along with the position it belongs to.
        if (score > data.score) {
            data.bestRow = position.row;
            data.bestCol = position.col;
            data.score = score;
            data.connectingBlocks = contacts;
        }
    }
    return data;
}

int FindBestFit(const IntMatrix& grid, const IntMatrix& block) {
    std::vector<int> scores;
    for (const Cell position : fittingPositions(grid, block)) {
        scores.push_back(EvaluateGridWithBlock(grid, block, position.row, position.col));
    }
    if (scores.empty()) return 0;
    // Scores of 5, 7 and 7 give 2. The early return is needed because there is no maximum of an
    // empty list.
    return static_cast<int>(std::ranges::count(scores, std::ranges::max(scores)));
}

int EvaluateGridWithBlock(const IntMatrix& grid, const IntMatrix& block, int startX, int startY) {
    IntMatrix placed = grid;
    for (const Cell cell : cellsOf(block)) {
        const Cell target = cell + Cell{startX, startY};
        // Overwrites whatever the board holds there. The region measured afterwards may lie away
        // from the block.
        if (inShape(block, cell) && placed.contains(target.row, target.col)) {
            placed(target.row, target.col) = filledCell;
        }
    }
    return GetLargestConsecutiveNonEmptyCells(placed);
}

}  // namespace pellora::MatrixSearch
