/*
 * Empties the grid's occupied cells within a circle and returns pointers to them, so that a second
 * pass can vacate those still clear once the splash is over.
 */
#include "session/bomb/Blast.h"

#include <cmath>

namespace pellora {

TileList blastTiles(TileGrid& cells, int row, int col, int radius) {
    TileList blasted;
    for (SimpleTile& tile : cells) {
        // The rim is included: with radius 5, a cell 3 rows and 4 columns away is hit.
        if (tile.cellState == CellState::Empty || std::hypot(tile.row - row, tile.col - col) > radius)
            continue;
        tile.SetColor(SandColor::Clear, 1, true);
        tile.cellState = CellState::Empty;
        tile.markedForRemoval = false;
        tile.DestroyTile();
        blasted.push_back(&tile);
    }
    return blasted;
}

void clearBlastedTiles(const TileList& blasted) {
    for (SimpleTile* tile : blasted) {
        if (tile->baseColor == SandColor::Clear) tile->Vacate();
    }
}

}  // namespace pellora
