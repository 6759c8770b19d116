/*
 * Holds the piece shapes in one table that is built on first use and then shared by reference.
 * Lookups by id scan that table and hand out pointers into it, and other code keeps such pointers
 * instead of copies. Ids and `BlockShape` values are converted into each other by plain casts, so
 * the table and the enum have to agree number for number.
 */
#include "board/shapes/BlocksListData.h"

namespace pellora {

// A row's id must equal the value of the `BlockShape` member with the same name, as id 12 does for
// `Dot`. A new shape therefore needs a row here and an enum member at the same number, and
// renumbering would change what saved ids mean. Read the figure from the matrix, not from the
// name: `Straigt3x1` (8) is one row of three cells, while `Straigt1x4` (10) is one row of four.
// The names are string literals, so views of them stay valid for the whole run.
std::vector<BlockDef> BlocksListData::GenerateBlocks() {
    using enum BlockDifficulty;
    // id, name, rows from the top, grade, family, weight
    return {
        {1, "Straight2x1", {{1, 1}}, Easy, 1, 100},
        {2, "Straight1x2", {{1}, {1}}, Easy, 1, 100},
        {3, "Square2x2", {{1, 1}, {1, 1}}, Easy, 2, 100},
        {4, "LSmall_TopLeft", {{1, 0}, {1, 1}}, Easy, 3, 10},
        {5, "LSmall_TopRight", {{0, 1}, {1, 1}}, Easy, 3, 10},
        {6, "LSmall_BottomRight", {{1, 1}, {0, 1}}, Easy, 3, 10},
        {7, "LSmall_BottomLeft", {{1, 1}, {1, 0}}, Easy, 3, 10},
        {8, "Straigt3x1", {{1, 1, 1}}, Easy, 4, 100},
        {9, "Straigt1x3", {{1}, {1}, {1}}, Easy, 4, 100},
        {10, "Straigt1x4", {{1, 1, 1, 1}}, Easy, 5, 100},
        {11, "Straigt4x1", {{1}, {1}, {1}, {1}}, Easy, 5, 100},
        {12, "Dot", {{1}}, Extream, 6, 1},
        {13, "Straigt1x5", {{1, 1, 1, 1, 1}}, Easy, 7, 100},
        {14, "Straigt5x1", {{1}, {1}, {1}, {1}, {1}}, SuperEasy, 7, 100},
        {15, "Square3x3", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, SuperEasy, 8, 100},
        {16, "LBig_Left", {{1, 0, 0}, {1, 0, 0}, {1, 1, 1}}, SuperEasy, 9, 80},
        {17, "LBig_Right", {{0, 0, 1}, {0, 0, 1}, {1, 1, 1}}, SuperEasy, 9, 80},
        {18, "LBig_FlipRight", {{1, 1, 1}, {0, 0, 1}, {0, 0, 1}}, SuperEasy, 9, 80},
        {19, "LBig_FlipLeft", {{1, 1, 1}, {1, 0, 0}, {1, 0, 0}}, SuperEasy, 9, 80},
        {20, "CrossDiag_Right", {{0, 1}, {1, 0}}, Extream, 10, 10},
        {21, "CrossDiag_Left", {{1, 0}, {0, 1}}, Extream, 10, 10},
        {22, "Rect3x2_Vertical", {{1, 1}, {1, 1}, {1, 1}}, SuperEasy, 11, 100},
        {23, "Rect2x3_Horizontal", {{1, 1, 1}, {1, 1, 1}}, SuperEasy, 11, 100},
        {24, "Diag3_Right", {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, Extream, 12, 1},
        {25, "Diag3_Left", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, Extream, 12, 1},
        {26, "T3_Top", {{1, 1, 1}, {0, 1, 0}}, Easy, 13, 10},
        {27, "T3_Left", {{0, 1}, {1, 1}, {0, 1}}, Easy, 13, 10},
        {28, "T3_Bottom", {{0, 1, 0}, {1, 1, 1}}, Easy, 13, 10},
        {29, "T3_Right", {{1, 0}, {1, 1}, {1, 0}}, Easy, 13, 10},
        {30, "Four", {{1, 0}, {1, 1}, {0, 1}}, Easy, 14, 10},
        {31, "Four_Flip", {{0, 1}, {1, 1}, {1, 0}}, Easy, 14, 10},
        {32, "s", {{0, 1, 1}, {1, 1, 0}}, Easy, 14, 10},
        {33, "z", {{1, 1, 0}, {0, 1, 1}}, Easy, 14, 10},
        {34, "J", {{0, 1}, {0, 1}, {1, 1}}, Easy, 15, 60},
        {35, "J_180", {{1, 1}, {1, 0}, {1, 0}}, Easy, 15, 60},
        {36, "J_270", {{1, 1, 1}, {0, 0, 1}}, Easy, 15, 60},
        {37, "J_90", {{1, 0, 0}, {1, 1, 1}}, Easy, 15, 60},
        {38, "LMedium_90", {{0, 0, 1}, {1, 1, 1}}, Easy, 15, 60},
        {39, "LMedium_270", {{1, 1, 1}, {1, 0, 0}}, Easy, 15, 60},
        {40, "LMedium", {{1, 0}, {1, 0}, {1, 1}}, Easy, 15, 60},
        {41, "LMedium_180", {{1, 1}, {0, 1}, {0, 1}}, Easy, 15, 60},
        {42, "GreaterThen", {{1, 0}, {0, 1}, {1, 0}}, Easy, 0, 1},
        {43, "c", {{1, 1}, {1, 0}, {1, 1}}, SuperEasy, 0, 1},
        {44, "RightHalfDiag", {{1, 1, 1}, {0, 1, 1}, {0, 0, 1}}, SuperEasy, 0, 1},
        {45, "WeirdBlock1", {{1, 1}, {1, 1}, {0, 1}}, SuperEasy, 0, 1},
        {46, "WeirdBlock2", {{1, 1, 1}, {0, 1, 1}, {0, 1, 0}}, SuperEasy, 0, 1},
        {47, "Zero", {{1, 1, 1}, {1, 0, 1}, {1, 1, 1}}, SuperEasy, 0, 1},
        {48, "pi", {{1, 1, 1, 1}, {0, 1, 1, 0}}, Easy, 0, 1},
        {49, "radius", {{1, 1, 1}, {1, 1, 0}, {1, 1, 0}}, Easy, 0, 1},
        {50, "radius_180", {{0, 1, 1}, {0, 1, 1}, {1, 1, 1}}, Easy, 0, 1},
        {51, "LeftHalfDiag", {{1, 1, 1}, {1, 1, 0}, {1, 0, 0}}, Easy, 0, 1},
        {52, "HyphenT", {{1, 1, 1}, {1, 1, 1}, {0, 1, 0}}, Easy, 0, 1},
        {53, "WeirdBlock3", {{1, 1, 0}, {1, 1, 1}, {1, 0, 1}}, Easy, 0, 1},
        {54, "LeftInvHalfDiag", {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, Easy, 0, 1},
        {55, "RightInvHalfDiag", {{0, 0, 1}, {0, 1, 1}, {1, 1, 1}}, Easy, 0, 1},
        {56, "HyphenT_270", {{1, 1, 0}, {1, 1, 1}, {1, 1, 0}}, Easy, 0, 1},
    };
}

const std::vector<BlockDef>& BlocksListData::blockDefs() {
    // A local static is built once, at the first call, even if several threads arrive together or
    // the call comes from another static's initialiser. Being const, the vector never reallocates,
    // so pointers to its entries hold.
    static const std::vector<BlockDef> _blockDefs = GenerateBlocks();
    return _blockDefs;
}

const BlockDef* BlocksListData::GetBlockByID(int id) {
    // Bound by reference because the address is returned; a copy would leave the caller with a
    // pointer to a dead local.
    for (const BlockDef& block : blockDefs()) {
        if (block.shapeID == id) return &block;
    }
    return nullptr;
}

// Builds a new vector on each call, in the order of the table, so the caller may change it freely.
std::vector<BlockShape> allBlockShapes() {
    std::vector<BlockShape> shapes;
    for (const BlockDef& block : BlocksListData::blockDefs()) {
        shapes.push_back(static_cast<BlockShape>(block.shapeID));
    }
    return shapes;
}

std::string_view nameOf(BlockShape shape) {
    // A value outside the table, such as 0 or 57, finds no entry and yields the empty view.
    const BlockDef* block = BlocksListData::GetBlockByID(static_cast<int>(shape));
    return block ? block->name : std::string_view();
}

}  // namespace pellora
