// Putting shapes into the tray.
#include <stdexcept>

#include "board/shapes/DifficultyConfigs.h"
#include "engine/core/Random.h"
#include "foundation/state/Globals.h"
#include "session/SandGameUIManager.h"

namespace pellora {

namespace {
constexpr Vec2 pieceOrigin{0.05f, 0.05f};

// Returns a copy, so SetPiece can erase from it without touching the shared list.
std::vector<BlockBaseData> liveShapes() {
    return DifficultyConfigs::instance().GetDifficultyData(GameDifficulty::Pellora).currentShapesList;
}

void reportNoShapes() {
    logError("No shapes available in the current difficulty data.");
}

// Returns false when the piece refuses the shape or the colours, and then leaves its position
// alone.
bool putInSlot(Piece2D& piece, int id, const IntMatrix& shape, std::vector<SandColor> colors) {
    IntMatrix grains = SandGameManager::ExpandMatrix(shape, globals().matrixExpandFactor);
    if (!piece.init(id, std::move(grains), gameScreen().board->tileSize, 0, pieceOrigin, std::move(colors))) {
        return false;
    }
    piece.node().setLocalPosition({0, 0});
    return true;
}
}  // namespace

// Deals a random shape that no living piece in the tray shows. If that leaves no shape, it logs an
// error and the slot stays as it was.
void SandGameManager::SetPiece(Piece2D& piece, std::vector<SandColor> colors) const {
    std::vector<BlockBaseData> shapes = liveShapes();
    for (const Handle<Piece2D>& shown : ui().pieces) {
        if (!shown->isAlive) continue;
        std::erase_if(shapes, [&shown](const BlockBaseData& shape) { return shape.id == shown->shapeId; });
    }
    if (shapes.empty()) return reportNoShapes();

    const BlockBaseData& shape = shapes[rng().range(0, static_cast<int>(shapes.size()))];
    putInSlot(piece, shape.id, shape.listItem, std::move(colors));
}

// Deals a given shape instead of a random one, so duplicates in the tray are allowed. It throws if
// the id is unknown or the piece refuses the data.
void SandGameManager::SetSepcificPiece(int index, int id, std::vector<SandColor> colors,
                                       bool isActive) const {
    if (liveShapes().empty()) return reportNoShapes();

    Piece2D& piece = *ui().pieces.at(index);
    const BlockDef* block = BlocksListData::GetBlockByID(id);
    if (!block || !putInSlot(piece, id, block->shape, std::move(colors))) {
        throw std::invalid_argument(fmt::format("No piece of shape {} in those colours", id));
    }
    // The piece is filled first even if it counts as used, so the slot still has its shape and
    // colours.
    if (!isActive) ui().SetPieceUsed(piece);
}

// Turns each cell into a square of factor by factor grains. With factor 2, a 2 x 3 shape becomes 4
// x 6, and grain (3, 5) reads cell (1, 2).
IntMatrix SandGameManager::ExpandMatrix(const IntMatrix& input, int factor) {
    IntMatrix expanded(input.rows() * factor, input.cols() * factor);
    for (int row = 0; row < expanded.rows(); ++row) {
        for (int col = 0; col < expanded.cols(); ++col)
            expanded(row, col) = input(row / factor, col / factor);
    }
    return expanded;
}

}  // namespace pellora
