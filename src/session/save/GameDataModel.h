// The running game as it is stored. Colours are counted from 0 (Red); see `indexOfSandColor`.
#pragma once

#include <vector>

#include "foundation/json/Fields.h"

namespace pellora {

struct PieceData {
    /// The tray slot.
    int Index = 0;
    /// A `BlockShape` value.
    int Id = 0;
    /// The stripes from the left.
    std::vector<int> ColorIndex;
    /// False once it has been placed.
    bool IsActive = false;

    RECORD_FIELDS(Index, Id, ColorIndex, IsActive)
};

struct TileData {
    int row = 0;
    int column = 0;
    /// An empty cell is written as 999, and as 1000 by the upgrade. Whatever names no colour reads as empty.
    int BaseColorIndex = 0;
    float DarkenFactor = 0;

    RECORD_FIELDS(row, column, BaseColorIndex, DarkenFactor)
};

/// Both lists are empty when no game is under way.
struct GameDataModel {
    int score = 0;
    int comboCount = 0;
    std::vector<PieceData> pieces;
    /// Row by row from the bottom.
    std::vector<TileData> tiles;

    RECORD_FIELDS(score, comboCount, pieces, tiles)
};

}  // namespace pellora
