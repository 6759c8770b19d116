/*
 * Keeps a grid of mock grains that is painted from a picture, given effects by colour and settled
 * in single passes. startEffect sets the grains' ages, advance raises them, and shownScale turns
 * an age into a size. A removed grain leaves an empty cell once it has shrunk, into which
 * settleOnce can move others.
 */
#include "session/wand/DemoSand.h"

#include <algorithm>
#include <utility>

#include "board/ports/BoardSessionPort.h"
#include "board/sand/SandMotion.h"

namespace pellora {

namespace {
constexpr float shrinkSeconds = 0.5f;
constexpr float secondsPerColumn = 0.01f;

DemoSand::MockTileData freshGrain(SandColor color) {
    return {.cellState = CellState::Occupied,
            .sandColor = color,
            .color = boardSession().GetVisualColor(color, drawGrainShade())};
}
}  // namespace

float DemoSand::MockTileData::shownScale() const {
    // The remainder makes a lasting effect start over at full size: ages of 0.125 and 0.625
    // seconds both give 0.75.
    return shrinking() ? 1 - std::fmod(effectAge, shrinkSeconds) / shrinkSeconds : 1;
}

SandColor DemoSand::colorAt(int row, int col) const {
    return tiles_.contains(row, col) ? tiles_(row, col).sandColor : SandColor::Clear;
}

void DemoSand::paint(const BoardData& picture) {
    for (MockTileData& tile : tiles_) tile = {};
    forEachCell(picture, rows, cols, [this](int row, int col, SandColor color) {
        if (color != SandColor::Clear) tiles_(row, col) = freshGrain(color);
    });
}

void DemoSand::startEffect(SandColor color, Effect effect) {
    endHighlight();
    if (color == SandColor::Clear) return;
    int leftmost = cols;
    for (int col = 0; col < cols; ++col) {
        for (int row = 0; row < rows; ++row) {
            MockTileData& tile = tiles_(row, col);
            if (tile.sandColor != color) continue;
            leftmost = std::min(leftmost, col);
            tile.effect = effect;
            // Columns are scanned from the left, so the first match fixes leftmost. A grain 10
            // columns further on starts at -0.1 seconds and lags by that much, which makes the
            // effect sweep to the right.
            tile.effectAge = static_cast<float>(leftmost - col) * secondsPerColumn;
        }
    }
}

void DemoSand::endHighlight() {
    for (MockTileData& tile : tiles_) {
        if (tile.effect == Effect::Highlight) tile = freshGrain(tile.sandColor);
    }
}

void DemoSand::advance(float seconds) {
    for (MockTileData& tile : tiles_) {
        if (tile.effect == Effect::None) continue;
        tile.effectAge += seconds;
        // A highlight has no end here; it lasts until endHighlight.
        if (tile.effect == Effect::Removal && tile.effectAge >= shrinkSeconds) tile = {};
    }
}

int DemoSand::settleOnce() {
    int visited = 0;
    settlePass(tiles_, [&](MockTileData& from, MockTileData& to) {
        // The first grain to move sets the result, counted from its cell to the grid's end: index
        // 30 of 100 gives 70. A result of 0 means that nothing moved.
        if (visited == 0) visited = rows * cols - static_cast<int>(&from - &tiles_(0, 0));
        to = std::exchange(from, {});
        to.cellState = CellState::Occupied;
    });
    return visited;
}

}  // namespace pellora
