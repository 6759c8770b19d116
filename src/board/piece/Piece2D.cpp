/*
 * Turns a shape matrix and its stripe colours into placed and painted grains, fits the node to its
 * slot and tweens it between the tray's scale and the board's. `init` starts each deal: it builds,
 * paints and measures the grains, then sets the scale to which `deactivate` returns. The grain
 * objects stay in `blocks` from deal to deal, and `blocksCount_` tells how many are in use. A
 * theme change repaints them without a rebuild.
 */
#include "board/piece/Piece2D.h"

#include <span>

#include <glm/common.hpp>

#include "board/ports/BoardSessionPort.h"
#include "board/shapes/DifficultyConfigs.h"
#include "board/theme/ThemeManager.h"
#include "engine/core/Contains.h"
#include "engine/gfx/Painter.h"
#include "engine/time/Tween.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
constexpr float resizeSeconds = 0.02f;
constexpr float moveSeconds = 0.01f;

constexpr Color firstSetLabel{0, 1, 0, 1};
constexpr Color addedSetLabel{1, 0.92156863f, 0.015686275f, 1};
constexpr Color otherLabel{1, 0, 0, 1};

float toFourDecimals(float value) {
    constexpr double steps = 10'000;
    return static_cast<float>(std::nearbyint(value * steps) / steps);
}

Color labelColor(BlockShape shape) {
    const DifficultyConfigs& sets = DifficultyConfigs::instance();
    // The first list wins for a shape that is in both.
    if (contains(sets.pelloraBlockOrignalShape, shape)) return firstSetLabel;
    return contains(sets.pelloraNewAdded, shape) ? addedSetLabel : otherLabel;
}
}  // namespace

void Piece2D::onCreate() {
    minGameObj = node().addChild("minGameObj");
}

void Piece2D::onEnable() {
    ThemeManager::OnGamePlayThemeChanged.add(this, &Piece2D::UpdatePieceColor);
}

void Piece2D::onDisable() {
    ThemeManager::OnGamePlayThemeChanged.remove(this);
}

bool Piece2D::init(int id, IntMatrix matrix, float grainSize, float grainSpacing, Vec2 initPos,
                   std::vector<SandColor> colors) {
    // Checked before any field is written, so a refused deal leaves the old piece whole.
    // `stripeMap` also depends on it, as it divides by the number of colours.
    if (!checkStripes(matrix.cols(), static_cast<int>(colors.size()))) return false;
    shapeId = id;
    shapeMatrix = std::move(matrix);
    blockSize = grainSize;
    blockSpacing = grainSpacing;
    blockColor = std::move(colors);
    if (Globals::DevUser()) showDeveloperLabel();

    isAlive = true;
    inputsDisabled = false;
    // A tween left from the last deal would overwrite the scale that `CheckNFixSize` sets below.
    tween::cancel(node());
    node().rotation = 0;
    UpdatePieceShape();
    CheckNFixSize();
    originalPos = initPos;
    // Must follow `CheckNFixSize`, which works out `scale` for the new shape.
    startingScale = Vec2(scale);
    return true;
}

void Piece2D::showDeveloperLabel() const {
    const auto shape = static_cast<BlockShape>(shapeId);
    const std::string name(nameOf(shape));
    boardSession().setPieceText(dockId, name.empty() ? std::to_string(shapeId) : name, labelColor(shape));
}

void Piece2D::UpdatePieceShape() {
    const int rows = shapeMatrix.rows();
    const int cols = shapeMatrix.cols();
    // Only half the spacing is added: grains of 0.1 with a spacing of 0.02 lie 0.11 apart.
    const float pitch = blockSize + blockSpacing * 0.5f;
    // Centres the matrix on the node's origin: 4 columns at a pitch of 1 run from -1.5 to 1.5.
    const Vec2 first(toFourDecimals(pitch * 0.5f * static_cast<float>(1 - cols)),
                     toFourDecimals(pitch * 0.5f * static_cast<float>(1 - rows)));

    std::fill(blocks.begin(), blocks.end(), Block2D{});
    blocksCount_ = 0;
    // Row 0 is the top but y grows upwards, so the last row comes first, at the lowest y. This
    // order makes `blocks[0]` the leftmost grain of the lowest filled row, the anchor of
    // `movePiece`.
    for (int row = rows - 1; row >= 0; --row) {
        for (int col = 0; col < cols; ++col) {
            if (shapeMatrix(row, col) == 0) continue;
            if (blocksCount_ == std::ssize(blocks)) blocks.emplace_back();
            Block2D& block = blocks[blocksCount_++];
            block.isActive = true;
            block.row = row;
            block.col = col;
            block.position = first + Vec2(col, rows - 1 - row) * pitch;
            block.setScaleSize(toFourDecimals(pitch), toFourDecimals(pitch));
        }
    }
    UpdatePieceColor();
    measureGrains();
}

void Piece2D::measureGrains() {
    pieceBounds = blocksCount_ > 0 ? Rect{blocks[0].position, blocks[0].position} : Rect{};
    for (const Block2D& block : std::span(blocks).first(blocksCount_)) {
        pieceBounds = {glm::min(pieceBounds.min, block.position), glm::max(pieceBounds.max, block.position)};
    }
    // The box runs through the grains' centres, hence the half grain: a minimum of (-1.5, -0.5)
    // with grains of size 1 puts the marker at (-2, -1).
    minGameObj->setLocalPosition(glm::min(pieceBounds.min, Vec2(0)) - blockSize / 2);
}

void Piece2D::UpdatePieceColor() {
    // The theme can change before the first deal, when there are no colours yet and `stripeMap`
    // needs at least one.
    if (blocksCount_ == 0) return;
    const std::vector<int> stripes = stripeMap(shapeMatrix.cols(), static_cast<int>(blockColor.size()));
    for (Block2D& block : std::span(blocks).first(blocksCount_)) {
        block.setSprite(drawGrainShade(), blockColor[stripes[block.col]]);
    }
}

void Piece2D::draw(Painter& painter) {
    std::vector<Quad> quads;
    quads.reserve(blocksCount_);
    for (const Block2D& block : std::span(blocks).first(blocksCount_)) {
        quads.push_back({Rect::centred(block.position, block.size), block.color});
    }
    painter.fillQuads(quads, color);
}

void Piece2D::CheckNFixSize() {
    const auto longestSide = static_cast<float>(std::max(shapeMatrix.rows(), shapeMatrix.cols()));
    // The longer side decides, and small shapes are not enlarged: 16 grains of 0.1 in a fill area
    // of 0.8 give 0.5.
    scale = std::min(1.0f, globals().slotFillArea / (blockSize * longestSide));
    node().scale = Vec2(scale);
}

void Piece2D::CheckNFixSameSize(int maxTile) {
    scale = sameSizeScale(dock->size(), shapeId, blockSize, maxTile);
}

void Piece2D::CheckNFixOversize() {
    node().scale = Vec2(oversizeScale(dock->size(), pieceBounds.size()));
}

void Piece2D::activate() {
    tween::scale(node(), 1, resizeSeconds).ease(Ease::OutBack);
}

void Piece2D::deactivate() {
    // Otherwise a grow or move still under way would run on beside the shrink.
    tween::cancel(node());
    tween::scale(node(), startingScale, resizeSeconds).ease(Ease::InBack);
}

void Piece2D::movePiece(Vec2 targetPosition) {
    tween::cancel(node());
    // For a target of (3, 2) and a first grain at (-1.5, -0.5) the node goes to (4.5, 2.5). The
    // offset is unscaled, so the grain meets the target at scale 1, to which `activate` grows.
    if (!blocks.empty()) tween::moveLocal(node(), targetPosition - blocks[0].position, moveSeconds);
}

void Piece2D::PointerDown() {
    if (isAlive && !inputsDisabled) boardSession().onPointerDown(*this);
}

void Piece2D::PointerUp() {
    if (isAlive && !inputsDisabled) boardSession().onPointerUp(*this);
}

Vec2 Piece2D::pieceSize() const {
    return Vec2(shapeMatrix.cols() + 1, shapeMatrix.rows() + 1) * blockSize;
}

std::vector<int> Piece2D::ColorIndex() const {
    std::vector<int> indices(blockColor.size());
    std::transform(blockColor.begin(), blockColor.end(), indices.begin(), indexOfSandColor);
    return indices;
}

bool Piece2D::isSquarePiece() const {
    return isSolidSquare(shapeMatrix);
}

}  // namespace pellora
