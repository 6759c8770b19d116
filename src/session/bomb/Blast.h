// What a bomb does to the sand.
#pragma once

#include "board/grid/SimpleTile.h"

namespace pellora {

/// Empties the cells within `radius` cells of (row, col) and returns them. Their grains go on showing while
/// they shrink away. A piece that is still falling is spared.
TileList blastTiles(TileGrid& cells, int row, int col, int radius);

/// Ends the look of the blast, in those of its cells that no sand has entered since.
void clearBlastedTiles(const TileList& blasted);

}  // namespace pellora
