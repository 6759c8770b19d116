// The saved game and the predefined pieces of the classic block mode.
#pragma once

#include "foundation/records/dormant/Dormant.h"

namespace pellora::dormant {

/// An occupied cell.
struct FloorTile {
    // The two collectable members start at -1 while the others start at 0, so a tile on which
    // nothing was set cannot be mistaken for one that holds type 0 or index 0.
    int id = 0;
    int colorIndex = 0;
    int spriteIndex = 0;
    int collectableType = -1;
    int classicCollectableIndex = -1;

    // The macro receives just the names written here. A member added above has to be added to this
    // list by hand.
    RECORD_FIELDS(id, colorIndex, spriteIndex, collectableType, classicCollectableIndex)
};

/// A piece in the dock.
struct NewPiece {
    int dockId = 0;
    int shapeId = 0;
    int colorIndex = 0;
    int spriteIndex = 0;
    int collectableType = -1;
    int collectableBlockIndex = -1;
    int classicCollectableIndex = -1;
    // The outer vector is optional but its rows are not: a null matrix differs from an empty one,
    // and a row can be empty but not null. The type does not force the rows to one length, so take
    // each row's own size.
    NullableList<std::vector<int>> shapeMatrix;

    RECORD_FIELDS(dockId, shapeId, colorIndex, spriteIndex, collectableType, collectableBlockIndex,
                  classicCollectableIndex, shapeMatrix)
};

/// A game of the classic block mode.
struct SavedGame {
    // The three lists start as null, not as empty lists, so test each one before walking it.
    NullableList<FloorTile> usedTiles;
    NullableList<NewPiece> pieces;
    NullableList<int> collected;
    int levelNo = 0;
    double time = 0;
    int comboCounter = 0;
    bool isCombo = false;
    int movesForComboDetection = 0;
    int lastReviveMovesCounter = 0;
    int totalMovesCounter = 0;
    int reviveMoveCounter = 0;
    int totalCombosCounter = 0;
    int noOfRevives = 0;
    int currentScoreEventMilestone = 0;

    RECORD_FIELDS(usedTiles, pieces, collected, levelNo, time, comboCounter, isCombo, movesForComboDetection,
                  lastReviveMovesCounter, totalMovesCounter, reviveMoveCounter, totalCombosCounter,
                  noOfRevives, currentScoreEventMilestone)
};

struct PreDefineBlocksData {
    int levelID = 0;
    NullableList<int> blocksShapesID;

    RECORD_FIELDS(levelID, blocksShapesID)
};

// Gives the list a named member, so that a whole set of predefined blocks can be handled as one
// record.
struct PreDefineBlocksDataListWrapper {
    NullableList<PreDefineBlocksData> blocks;

    RECORD_FIELDS(blocks)
};

/// The schema version of the table store.
struct DatabaseVersion {
    int user_version = 0;

    RECORD_FIELDS(user_version)
};

}  // namespace pellora::dormant
