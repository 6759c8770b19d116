/*
 * Searches the sample board for solid windows of set sizes and stores each hit under a name.
 * Extraction has to come before the logging in onStart, which reads the stored list.
 */
#include "board/classic/SubmatrixFinder.h"

#include <array>

#include "board/classic/MatrixSearch.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

// The order matters, because cells that one size takes are gone for the next: 3x3 windows are cut
// out before 3x2 ones are tried.
constexpr std::array sideLengths{3, 2, 1, 5, 4};

}  // namespace

SubmatrixFinder::SubmatrixFinder()
    : mainMatrix{
          {0, 1, 0, 0, 0, 0, 1, 1},  //
          {0, 0, 0, 0, 1, 1, 1, 1},  //
          {0, 1, 0, 0, 1, 1, 0, 1},  //
          {1, 1, 0, 1, 1, 1, 1, 0},  //
          {1, 1, 0, 1, 1, 1, 1, 1},  //
          {1, 1, 1, 1, 1, 1, 1, 1},  //
          {1, 1, 1, 1, 1, 1, 1, 1},  //
          {1, 1, 1, 1, 1, 0, 1, 1},
      } {}

void SubmatrixFinder::onStart() {
    ExtractSubmatrices();
    logInfo("Total Count : {}", submatrices.size());
    for (const Submatrix& found : submatrices) {
        logInfo("{}", found.name);
        PrintMatrix(found.cells);
    }
}

void SubmatrixFinder::ExtractSubmatrices() {
    for (const int height : sideLengths) {
        for (const int width : sideLengths) extractAll(IntMatrix(height, width, 1));
    }
}

void SubmatrixFinder::extractAll(const IntMatrix& window) {
    int row = 0;
    int col = 0;
    // Each hit fills its cells in `mainMatrix`, so the search moves on and the loop ends. The
    // first 3x3 hit is at row 3, column 3, and is named Submatrix_3_3_3x3.
    while (MatrixSearch::search(mainMatrix, window, row, col)) {
        submatrices.push_back(
            {fmt::format("Submatrix_{}_{}_{}x{}", row, col, window.rows(), window.cols()), window});
    }
}

void SubmatrixFinder::PrintMatrix(const IntMatrix& matrix) {
    std::string text;
    for (int row = 0; row < matrix.rows(); ++row) {
        for (int col = 0; col < matrix.cols(); ++col) text += fmt::format("{}, ", matrix(row, col));
        text += '\n';
    }
    logInfo("{}", text);
}

}  // namespace pellora
