// Finding connected regions of one colour, on any grid of cells with a `cellState` and a `baseColor`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "board/grid/GridQueries.h"

namespace pellora {

/// As large as the grid: 1 for the cells of a region, 0 elsewhere.
using Region = Matrix<std::uint8_t>;

struct CellIndex {
    int row = 0;
    int col = 0;

    bool operator==(const CellIndex&) const = default;
};

inline constexpr CellIndex sideNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
inline constexpr CellIndex allNeighbours[] = {{-1, 0}, {1, 0},  {0, -1}, {0, 1},
                                              {1, 1},  {1, -1}, {-1, 1}, {-1, -1}};

inline int sizeOf(const Region& region) {
    return static_cast<int>(std::count(region.begin(), region.end(), 1));
}

/// Marks in `visited` the settled grains that `matches` accepts and that are joined to `start`, and lists
/// them breadth first. Cells that are marked already count as walls.
template <class Cell, class Matches>
std::vector<CellIndex> floodFill(const Matrix<Cell>& grid, CellIndex start,
                                 std::span<const CellIndex> neighbours, Matches matches, Region& visited) {
    std::vector<CellIndex> found;
    const auto offer = [&](int row, int col) {
        if (!grid.contains(row, col) || visited(row, col)) return;
        if (!isOccupied(grid(row, col)) || !matches(grid(row, col))) return;
        visited(row, col) = 1;
        found.push_back({row, col});
    };

    offer(start.row, start.col);
    for (size_t next = 0; next < found.size(); ++next) {
        const CellIndex cell = found[next];
        for (const CellIndex step : neighbours) offer(cell.row + step.row, cell.col + step.col);
    }
    return found;
}

/// Marks the whole 8-connected region of `color` around `start`. True when it touches the last column.
/// Cells that are marked already count as walls. It fills row by row, since only the set of cells counts
/// here, and a board that is read along its rows is read the fastest.
template <class Cell, class Colour, class Same = std::equal_to<>>
bool floodToRightEdge(const Matrix<Cell>& grid, CellIndex start, const Colour& color, Region& visited,
                      Same same = {}) {
    const auto fillable = [&](int row, int col) {
        const Cell& cell = grid(row, col);
        return !visited(row, col) && isOccupied(cell) && same(cell.baseColor, color);
    };

    bool reached = false;
    std::vector<CellIndex> seeds;
    if (grid.contains(start.row, start.col)) seeds.push_back(start);
    while (!seeds.empty()) {
        const CellIndex seed = seeds.back();
        seeds.pop_back();
        if (!fillable(seed.row, seed.col)) continue;

        // The whole run of the seed's row, and then every run beside or diagonally beside it above and below.
        int first = seed.col;
        int last = seed.col;
        while (first > 0 && fillable(seed.row, first - 1)) --first;
        while (last + 1 < grid.cols() && fillable(seed.row, last + 1)) ++last;
        for (int col = first; col <= last; ++col) visited(seed.row, col) = 1;
        reached = reached || last == grid.cols() - 1;

        for (const int row : {seed.row - 1, seed.row + 1}) {
            if (row < 0 || row >= grid.rows()) continue;
            bool inRun = false;
            for (int col = std::max(first - 1, 0); col <= std::min(last + 1, grid.cols() - 1); ++col) {
                const bool open = fillable(row, col);
                if (open && !inRun) seeds.push_back({row, col});
                inRun = open;
            }
        }
    }
    return reached;
}

struct EdgeSearch {
    /// The region that joins the left edge to the right one, if there is any.
    std::optional<Region> region;
    /// The row of the last grain of column 0 that was tried, which starts `region`; -1 without any.
    int lastStartRow = -1;
};

/// Finds the edge-to-edge region that starts lowest on the left edge. `same` compares two `baseColor`s.
template <class Cell, class Same = std::equal_to<>>
EdgeSearch findEdgeToEdge(const Matrix<Cell>& grid, Same same = {}) {
    EdgeSearch search;
    // Regions never overlap, so those that fall short share one grid and each is flooded only once.
    Region tried(grid.rows(), grid.cols());
    for (int row = 0; grid.contains(row, 0) && !search.region; ++row) {
        const Cell& start = grid(row, 0);
        if (!isOccupied(start)) continue;
        search.lastStartRow = row;
        if (floodToRightEdge(grid, {row, 0}, start.baseColor, tried, same)) {
            floodToRightEdge(grid, {row, 0}, start.baseColor, search.region.emplace(grid.rows(), grid.cols()),
                             same);
        }
    }
    return search;
}

}  // namespace pellora
