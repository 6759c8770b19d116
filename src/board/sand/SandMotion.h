// How grains move, as plain functions on any grid of `SandCell`s. Row 0 is the bottom.
#pragma once

#include <concepts>
#include <vector>

#include "board/grid/GridQueries.h"

namespace pellora {

/// `holdsFallingGrain` marks the cells of a piece in the air, whose state is still Empty.
template <class Cell>
concept SandCell = requires(Cell cell) {
    { cell.cellState } -> std::convertible_to<CellState>;
    { cell.holdsFallingGrain } -> std::convertible_to<bool>;
};

struct SettleResult {
    bool moved = false;
    /// A grain stayed put only because a falling piece was in its way, so the sand is not at rest yet.
    bool heldUp = false;
    /// The settled grains on the grid.
    int occupiedCount = 0;
};

namespace detail {
/// Where the grain at (row, col) goes: down, else down-right, else down-left; null when it stays.
/// A diagonal move also needs the cell beside the grain, so grains never slip between two others.
template <class Cell, class IsFree>
Cell* settleTarget(Matrix<Cell>& grid, int row, int col, IsFree isFree) {
    Cell* const grain = &grid(row, col);
    Cell* const below = &grid(row - 1, col);
    if (isFree(*below)) return below;
    if (col + 1 < grid.cols() && isFree(below[1]) && isFree(grain[1])) return below + 1;
    if (col > 0 && isFree(below[-1]) && isFree(grain[-1])) return below - 1;
    return nullptr;
}
}  // namespace detail

/// Moves each settled grain at most one row, scanning upwards and from the left. It sets the states;
/// `carry(from, to)` takes the grain's looks across.
template <SandCell Cell, class Carry>
SettleResult settlePass(Matrix<Cell>& grid, Carry carry) {
    const auto isEmpty = [](const Cell& cell) { return cell.cellState == CellState::Empty; };
    const auto isFree = [&](const Cell& cell) { return isEmpty(cell) && !cell.holdsFallingGrain; };

    SettleResult result;
    if (grid.empty()) return result;
    const int cols = grid.cols();
    for (int col = 0; col < cols; ++col) result.occupiedCount += isOccupied(grid(0, col));
    for (int row = 1; row < grid.rows(); ++row) {
        Cell* const line = &grid(row, 0);
        for (int col = 0; col < cols; ++col) {
            Cell& grain = line[col];
            if (!isOccupied(grain)) continue;
            ++result.occupiedCount;
            // Most grains of a pile rest on three others, or on walls.
            const Cell* const below = &grain - cols;
            if (!isEmpty(*below) && (col + 1 == cols || !isEmpty(below[1])) &&
                (col == 0 || !isEmpty(below[-1])))
                continue;
            if (!detail::settleTarget(grid, row, col, isEmpty)) continue;

            Cell* const target = detail::settleTarget(grid, row, col, isFree);
            if (!target) {
                result.heldUp = true;
                continue;
            }
            grain.cellState = CellState::Empty;
            target->cellState = CellState::Occupied;
            carry(grain, *target);
            result.moved = true;
        }
    }
    return result;
}

/// Lowers a falling piece by one row, grain by grain; the list must have lower grains first. False when a
/// grain meets the floor or an obstacle: the piece has landed, sheared, as those before it have moved.
template <SandCell Cell, class Carry>
bool fallStep(Matrix<Cell>& grid, std::vector<Cell*>& grains, Carry carry) {
    for (Cell*& grain : grains) {
        const bool onFloor = grain - &grid(0, 0) < grid.cols();
        if (onFloor) return false;
        Cell* const below = grain - grid.cols();
        if (below->cellState != CellState::Empty) return false;

        carry(*grain, *below);
        grain->holdsFallingGrain = false;
        below->holdsFallingGrain = true;
        grain = below;
    }
    return !grains.empty();
}

/// Turns a piece that has landed into settled sand.
template <SandCell Cell>
void landGrains(const std::vector<Cell*>& grains) {
    for (Cell* grain : grains) {
        grain->holdsFallingGrain = false;
        grain->cellState = CellState::Occupied;
    }
}

}  // namespace pellora
