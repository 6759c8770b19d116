/*
 * Converts between run-length pictures and single cells: one function expands the runs within a
 * given size, the other folds a grid into runs and keeps gaps as Clear runs, so that the sand
 * after them stays in its column.
 */
#include "session/tutorial/TutorialScript.h"

#include <algorithm>

#include "board/grid/GridQueries.h"

namespace pellora {

void forEachCell(const BoardData& picture, int rows, int cols,
                 const std::function<void(int row, int col, SandColor color)>& visit) {
    for (int row = 0; row < rows && row < std::ssize(picture.rows); ++row) {
        int col = 0;
        for (const RowColorData& run : picture.rows[row].rowColorData) {
            // With 100 columns, runs of 60 and 45 give 60 and 40 visits; the surplus is dropped.
            for (int i = 0; i < run.count && col < cols; ++i) visit(row, col++, run.sandColor);
        }
    }
}

BoardData pictureOf(const TileGrid& cells) {
    BoardData picture;
    for (int row = 0; row < cells.rows(); ++row) {
        std::vector<RowColorData> runs;
        for (int col = 0; col < cells.cols(); ++col) {
            const SandColor color =
                isOccupied(cells(row, col)) ? cells(row, col).baseColor : SandColor::Clear;
            // A new run starts at 0 because the next line counts its first cell: Red, Red, Clear
            // becomes Red 2, Clear 1.
            if (runs.empty() || runs.back().sandColor != color) runs.push_back({color, 0});
            ++runs.back().count;
        }
        const auto isSand = [](const RowColorData& run) { return run.sandColor != SandColor::Clear; };
        if (std::ranges::any_of(runs, isSand)) picture.rows.push_back({std::move(runs)});
    }
    return picture;
}

}  // namespace pellora
