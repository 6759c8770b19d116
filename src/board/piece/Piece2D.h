// A piece in the tray.
#pragma once

#include <vector>

#include "board/piece/Block2D.h"
#include "board/piece/PieceShapes.h"
#include "engine/core/Matrix.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"

namespace pellora {

/// Draws a shape as grains in vertical stripes of colour, shrinks to fit its slot and grows to the board's
/// scale when it is picked up. The session drags it. Made by `buildTraySlot`, and reused for every deal.
class Piece2D : public Graphic {
public:
    /// `slotArea` is what `CheckNFixSameSize` and `CheckNFixOversize` fit it into.
    Piece2D(int slotIndex, Node& slotArea) : dockId(slotIndex), dock(slotArea) {}

    const int dockId;
    /// A `BlockShape` value.
    int shapeId = 0;
    /// One entry for each grain; row 0 is the top.
    IntMatrix shapeMatrix;
    /// The stripes from the left.
    std::vector<SandColor> blockColor;
    /// Bottom row first, each row from the left. Only the first `blocksCount` are in use.
    std::vector<Block2D> blocks;
    /// From `init` until the session marks it used.
    bool isAlive = false;
    bool inputsDisabled = false;
    /// The scale at which it rests in the tray.
    float scale = 1;
    Vec2 startingScale{1, 1};
    Vec2 originalPos{0, 0};

    /// A marker at the lower-left corner of the box around the grains.
    Handle<Node> minGameObj;
    /// The tutorial's pointing hand; inactive until the tutorial shows it.
    Handle<Node> hand;

    /// Shows a new shape with grains `grainSize` apart. False, with nothing changed, unless there are between
    /// one colour and one for each column.
    bool init(int id, IntMatrix matrix, float grainSize, float grainSpacing, Vec2 initPos,
              std::vector<SandColor> colors);
    /// Grows to the board's scale.
    void activate();
    /// Ends its tweens and shrinks back to the tray's scale.
    void deactivate();
    /// Moves it so that its first grain ends at that local point.
    void movePiece(Vec2 targetPosition);

    /// Both reach the session only while it is alive and takes input.
    void PointerDown();
    void PointerUp();

    /// Repaints the grains from the palette, in fresh shades.
    void UpdatePieceColor();

    int blocksCount() const { return blocksCount_; }
    float GetBlockSize() const { return blockSize; }
    /// For the drag clamp: a grain more than its real size each way, so that it stops flush with the walls.
    Vec2 pieceSize() const;
    /// `blockColor`, counted from 0.
    std::vector<int> ColorIndex() const;
    bool isSquarePiece() const;

    /// Other ways to fit the slot: as if it were `maxTile` shape cells across, and by its real extent.
    void CheckNFixSameSize(int maxTile);
    void CheckNFixOversize();

    void draw(Painter& painter) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void showDeveloperLabel() const;
    void UpdatePieceShape();
    void measureGrains();
    void CheckNFixSize();

    Handle<Node> dock;
    float blockSize = 0;
    float blockSpacing = 0;
    int blocksCount_ = 0;
    /// Around the centres of the grains.
    Rect pieceBounds;
};

}  // namespace pellora
