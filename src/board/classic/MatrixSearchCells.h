// Cell tests shared by the files of `MatrixSearch`. All of them answer false off the matrix.
#pragma once

#include <array>

#include "board/classic/MatrixSearch.h"

namespace pellora::MatrixSearch {

struct Cell {
    int row = 0;
    int col = 0;

    Cell operator+(Cell other) const { return {row + other.row, col + other.col}; }
};

inline constexpr Cell up{-1, 0};
inline constexpr Cell down{1, 0};
inline constexpr Cell left{0, -1};
inline constexpr Cell right{0, 1};
inline constexpr std::array<Cell, 4> sides{up, down, left, right};
inline constexpr std::array<Cell, 4> corners{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

inline bool holds(const IntMatrix& matrix, Cell cell, int value) {
    return matrix.contains(cell.row, cell.col) && matrix(cell.row, cell.col) == value;
}

inline bool isFree(const IntMatrix& board, Cell cell) {
    return holds(board, cell, freeCell);
}

inline bool isFilled(const IntMatrix& board, Cell cell) {
    return holds(board, cell, filledCell);
}

inline bool inShape(const IntMatrix& shape, Cell cell) {
    return holds(shape, cell, 1);
}

/// Every cell of the matrix, row by row.
inline std::vector<Cell> cellsOf(const IntMatrix& matrix) {
    std::vector<Cell> cells;
    for (int row = 0; row < matrix.rows(); ++row) {
        for (int col = 0; col < matrix.cols(); ++col) cells.push_back({row, col});
    }
    return cells;
}

}  // namespace pellora::MatrixSearch
