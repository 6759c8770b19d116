/*
 * Turns a dealt shape into coloured blocks and fits them to the piece's slot. A deal goes through
 * init, which stores it, lays out the blocks and leaves the piece at scale 0 until ShowAnim grows
 * it. Blocks are pooled: the layout reuses the existing ones, adds more when a shape needs them
 * and blanks the rest. Code that walks `blocks` must therefore stop at blocksCount_ if it wants
 * the current shape only.
 */
#include "board/canvas/Piece.h"

#include <span>

#include <glm/common.hpp>

#include "board/piece/PieceShapes.h"
#include "board/shapes/BlocksListData.h"
#include "board/theme/SandPalette.h"
#include "engine/time/Animator.h"
#include "engine/time/Tween.h"
#include "foundation/state/Globals.h"

namespace pellora {
namespace {

constexpr const char* showClip = "ShowBlockAnim";
constexpr float fadeInSeconds = 0.15f;
constexpr int growFrames = 12;
constexpr float rotateIconSize = 320;

/// The square is fitted as if it were three cells across, and every other shape as four.
constexpr int squareCells = 3;
constexpr int usualCells = 4;

}  // namespace

void Piece::onCreate() {
    // One block exists from the start, so blocks.front() is valid even before the first deal.
    addBlock();
    minGameObj = &node().addChild("minGameObj");
    rotateIcon = &node().addChild("rotateIcon").sized(rotateIconSize, rotateIconSize);
    rotateIcon->add<Image>(Sprite::art("canvas/rotate"));
    hideRotateIcon();

    anim = &node().add<Animator>();
    anim->define(showClip).track(0, fadeInSeconds, Ease::OutQuad, [this](float t) { node().alpha = t; });
}

Block& Piece::addBlock() {
    Node& child = node().addChild(fmt::format("Block_{}", blocks.size()));
    // Later blocks lie higher, so they go behind: their shadows must not fall on the blocks below.
    child.setSiblingIndex(0);
    // The vector grows at the end while the node goes to the front of its siblings, so matrix
    // order and drawing order are opposite. Blocks are held by pointer, so references to them
    // survive growth.
    return *blocks.emplace_back(&child.add<Block>());
}

bool Piece::init(Deal deal) {
    // Must come before the moves below, so that a refused deal leaves the piece untouched.
    if (!checkStripes(deal.shapeMatrix.cols(), static_cast<int>(deal.colors.size()))) return false;
    shapeId = deal.shapeId;
    shapeMatrix = originalShapeMatrix = std::move(deal.shapeMatrix);
    blockSize = deal.blockSize;
    blockSpacing = deal.blockSpacing;
    blockColor = std::move(deal.colors);
    originalPos = deal.initPos;
    isAlive = true;
    inputsDisabled = false;

    hideMarkers();
    // A turn-back that is still running would go on rotating the new shape after the reset below.
    tween::cancel(node());
    node().rotation = 0;
    UpdatePieceShape();
    CheckNFixSameSize(static_cast<BlockShape>(shapeId) == BlockShape::Square2x2 ? squareCells : usualCells);
    // Taken after the fit, since deactivate returns to this value.
    startingScale = Vec2(scale);
    return true;
}

void Piece::SetupPiece() {
    node().scale = {0, 0};
    hideMarkers();
}

void Piece::hideMarkers() {
    for (Block* block : blocks) block->HideClassicCollectable();
    DeactivateBlockCollectables();
    hideRotateIcon();
}

void Piece::ShowAnim() {
    anim->play(showClip);
    // Grows from the 0 that CheckNFixSameSize left behind.
    tween::scale(node(), scale, globals().frameTime * growFrames).ease(Ease::OutBack);
}

void Piece::UpdatePieceShape() {
    // A shape that was turned may have fewer columns than colours.
    const int colors = std::min(static_cast<int>(blockColor.size()), shapeMatrix.cols());
    // With no colours or an empty matrix the previous layout stays as it is.
    if (colors == 0) return;
    const std::vector<int> stripes = stripeMap(shapeMatrix.cols(), colors);
    // Only half the spacing goes between neighbours: blocks of 40 with a spacing of 4 stand 42
    // apart, leaving a gap of 2.
    const float step = blockSize + blockSpacing * 0.5f;
    // Centres the matrix on the node: three columns have their middle at 1, so with a step of 42
    // they lie at -42, 0 and 42.
    const Vec2 middle = Vec2(shapeMatrix.cols() - 1, shapeMatrix.rows() - 1) * 0.5f;

    blocksCount_ = 0;
    for (int row = 0; row < shapeMatrix.rows(); ++row) {
        for (int col = 0; col < shapeMatrix.cols(); ++col) {
            if (shapeMatrix(row, col) != 1) continue;
            Block& block = blocksCount_ < std::ssize(blocks) ? *blocks[blocksCount_] : addBlock();
            ++blocksCount_;
            // The stripe depends on the column alone, so a turned shape is striped afresh along
            // its new columns.
            const Color color = blockColor[stripes[col]];
            block.setSprite(blockSpriteSimple, GetPixelColor(color), color);
            block.setSize(Vec2(blockSize));
            block.node().setLocalPosition((Vec2(col, row) - middle) * step);
            block.row = row;
            block.col = col;
            block.isActive = true;
        }
    }
    // Spares stay in the pool for a later, larger shape, hidden by a clear colour and no shadow.
    for (Block* spare : std::span(blocks).subspan(blocksCount_)) {
        spare->isActive = false;
        spare->setColor(Color::clear());
        spare->ShowShadow(false);
    }
    placeCornerMarker();
}

void Piece::placeCornerMarker() {
    Vec2 corner{0, 0};
    for (const Block* block : std::span(blocks).first(blocksCount_)) {
        const Vec2 centre = block->node().localPosition();
        if (centre.x < corner.x) {
            corner.x = centre.x;
        } else if (centre.y < corner.y) {
            corner.y = centre.y;
        }
    }
    minGameObj->setLocalPosition(corner - blockSize / 2);
}

// Needs at least one block. It starts from the first block, not from the origin, and measures
// centres, so a single block has size 0 and others come out one block smaller than they look.
Rect Piece::pieceBounds() const {
    const Vec2 first = blocks.front()->node().localPosition();
    Rect bounds{first, first};
    for (const Block* block : std::span(blocks).first(blocksCount_)) {
        const Vec2 centre = block->node().localPosition();
        bounds = {glm::min(bounds.min, centre), glm::max(bounds.max, centre)};
    }
    return bounds;
}

void Piece::CheckNFixSameSize(int maxTile) {
    scale = sameSizeScale(dock->size(), shapeId, blockSize, maxTile);
    coverSlotAt(scale);
    node().scale = {0, 0};
}

// Unlike CheckNFixSameSize, this shows the piece at once and leaves `scale` alone, so a later
// ShowAnim still grows to the earlier value.
void Piece::CheckNFixOversize() {
    const float fitted = oversizeScale(dock->size(), pieceBounds().size());
    coverSlotAt(fitted);
    node().scale = Vec2(fitted);
}

// The node's own scale shrinks its rectangle again: a slot 200 wide at scale 0.5 needs 400 units.
// The scale must not be 0.
void Piece::coverSlotAt(float pieceScale) {
    node().sized(dock->size().x / pieceScale, dock->size().y / pieceScale);
}

void Piece::updateSize(float newBlockSize, Vec2 dockSize) {
    for (Block* block : blocks) {
        tween::cancel(block->node());
        block->setSize(Vec2(newBlockSize));
    }
    node().sized(dockSize.x / pieceInactiveScale.x, dockSize.y / pieceInactiveScale.x);
}

Color Piece::GetPixelColor(Color color) {
    return color.shaded(drawGrainShade());
}

void Piece::ShowShadow(bool show) {
    for (Block* block : blocks) block->ShowShadow(show);
}

void Piece::DeactivateBlockCollectables() {
    for (Block* block : blocks) block->HideCollectable();
}

}  // namespace pellora
