// The catalogue of piece shapes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Matrix.h"

namespace pellora {

/// The numbers are the shape ids that saved games hold.
enum class BlockShape {
    Straight2x1 = 1,
    Straight1x2,
    Square2x2,
    LSmall_TopLeft,
    LSmall_TopRight,
    LSmall_BottomRight,
    LSmall_BottomLeft,
    Straigt3x1,
    Straigt1x3,
    Straigt1x4,
    Straigt4x1,
    Dot,
    Straigt1x5,
    Straigt5x1,
    Square3x3,
    LBig_Left,
    LBig_Right,
    LBig_FlipRight,
    LBig_FlipLeft,
    CrossDiag_Right,
    CrossDiag_Left,
    Rect3x2_Vertical,
    Rect2x3_Horizontal,
    Diag3_Right,
    Diag3_Left,
    T3_Top,
    T3_Left,
    T3_Bottom,
    T3_Right,
    Four,
    Four_Flip,
    s,
    z,
    J,
    J_180,
    J_270,
    J_90,
    LMedium_90,
    LMedium_270,
    LMedium,
    LMedium_180,
    GreaterThen,
    c,
    RightHalfDiag,
    WeirdBlock1,
    WeirdBlock2,
    Zero,
    pi,
    radius,
    radius_180,
    LeftHalfDiag,
    HyphenT,
    WeirdBlock3,
    LeftInvHalfDiag,
    RightInvHalfDiag,
    HyphenT_270,
};

enum class BlockDifficulty { SuperEasy = 1, Easy, Medium, Hard, Extream };

struct BlockDef {
    int shapeID = 0;
    /// The name of its `BlockShape`.
    std::string_view name;
    /// 1 for a cell of the piece, 0 for a gap; row 0 is the top.
    IntMatrix shape;
    BlockDifficulty difficultyType = BlockDifficulty::Easy;
    /// Shared by the rotations and mirror images of one figure; 0 for none.
    int blockFamilyType = 0;
    int weightage = 0;
};

class BlocksListData {
public:
    /// Every shape in id order. The entries never change and last as long as the process.
    static const std::vector<BlockDef>& blockDefs();
    /// Null for an unknown id.
    static const BlockDef* GetBlockByID(int id);

private:
    static std::vector<BlockDef> GenerateBlocks();
};

/// Every `BlockShape`, in id order.
std::vector<BlockShape> allBlockShapes();

/// Empty for a value that names no shape.
std::string_view nameOf(BlockShape shape);

}  // namespace pellora
