// The running game as earlier versions stored it. It is only ever read.
#pragma once

#include <string>
#include <vector>

#include "foundation/json/Fields.h"

namespace pellora::oldsave {

struct PieceSlotData {
    static constexpr int noColor = -1;

    int slotIndex = 0;
    /// See `GameDataManager::GetShapeID`.
    int spriteIndex = 0;
    int colorIndex = 0;
    int colorIndex2 = noColor;

    RECORD_FIELDS(slotIndex, spriteIndex, colorIndex, colorIndex2)
};

struct CellData {
    int row = 0;
    int col = 0;
    std::string state;
    int colorNum = 0;

    RECORD_FIELDS(row, col, state, colorNum)
};

/// Used slots and empty cells have no entry.
struct GameData {
    int score = 0;
    int playerLife = 0;
    bool fourthColorUnlocked = false;
    bool fifthColorUnlocked = false;
    bool sixthColorUnlocked = false;
    bool seventhColorUnlocked = false;
    bool eighthColorUnlocked = false;
    int nextScoreTargetG = 0;
    std::vector<PieceSlotData> pieceSlotDatas;
    std::vector<CellData> cells;

    RECORD_FIELDS(score, playerLife, fourthColorUnlocked, fifthColorUnlocked, sixthColorUnlocked,
                  seventhColorUnlocked, eighthColorUnlocked, nextScoreTargetG, pieceSlotDatas, cells)
};

}  // namespace pellora::oldsave
