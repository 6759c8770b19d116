// What the demos play: a starting picture, the pieces to deal and where to drop them.
#pragma once

#include <functional>
#include <vector>

#include "board/grid/SimpleTile.h"
#include "board/shapes/BlocksListData.h"
#include "foundation/json/Fields.h"

namespace pellora {

/// A run of cells of one colour; `Clear` is a gap.
struct RowColorData {
    SandColor sandColor = SandColor::Clear;
    int count = 0;
    RECORD_FIELDS(sandColor, count)
};

/// The runs from column 0 to the right.
struct BoardDataRow {
    std::vector<RowColorData> rowColorData;
    RECORD_FIELDS(rowColorData)
};

/// A picture in sand, bottom row first.
struct BoardData {
    std::vector<BoardDataRow> rows;
    RECORD_FIELDS(rows)
};

struct GridPosition {
    /// The column and the row.
    int x = 0;
    int y = 0;
    RECORD_FIELDS(x, y)
};

struct PiecesSequence {
    BlockShape id = BlockShape::Square2x2;
    SandColor sandColor = SandColor::Red;
    RECORD_FIELDS(id, sandColor)
};

struct PiecePlacement {
    /// The tray slot.
    int pieceIndex = 0;
    /// Where the piece's centre is let go. It must fit there, and fall for a few frames.
    GridPosition gridPosition;
    RECORD_FIELDS(pieceIndex, gridPosition)
};

struct TutorialMoves {
    std::vector<PiecesSequence> piecesSequence;
    std::vector<PiecePlacement> piecePlacements;
    RECORD_FIELDS(piecesSequence, piecePlacements)
};

/// Visits every cell that a run covers, gaps too, leaving out what lies beyond `rows` by `cols`.
void forEachCell(const BoardData& picture, int rows, int cols,
                 const std::function<void(int row, int col, SandColor color)>& visit);

/// The sand of a board as a picture. Rows without any are left out, wherever they are.
BoardData pictureOf(const TileGrid& cells);

}  // namespace pellora
