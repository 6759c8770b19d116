// A tray piece for the canvas board.
#pragma once

#include <vector>

#include "board/canvas/Block.h"
#include "engine/core/Matrix.h"
#include "engine/scene/Node.h"

namespace pellora {

class Animator;

/// Lays a shape out as `Block`s in vertical stripes of colour, fitted to its slot, and is reused for every
/// deal. Lengths are canvas units. It takes no input: whoever drags or turns it calls it.
class Piece : public Component {
public:
    struct Deal {
        int shapeId = 0;
        /// 1 for each block; row 0 is the bottom.
        IntMatrix shapeMatrix;
        float blockSize = 0;
        float blockSpacing = 0;
        Vec2 initPos{0, 0};
        /// The stripes from the left.
        std::vector<Color> colors;
    };

    /// `slot` is what it fits itself into.
    explicit Piece(Node& slot) : dock(slot) {}

    int shapeId = 0;
    IntMatrix shapeMatrix;
    std::vector<Color> blockColor;
    /// In matrix order. Only the first `blocksCount` are in use.
    std::vector<Block*> blocks;
    /// Empty, the blocks are plain squares.
    Sprite blockSpriteSimple;
    /// Marks the corner that `Board::GetTileAtPosition` expects.
    Node* minGameObj = nullptr;
    bool isAlive = false;
    Vec2 originalPos{0, 0};

    /// The scale that fits the slot, and the one that `deactivate` returns to.
    float scale = 0;
    Vec2 startingScale{1, 1};
    /// The scales while it is held and while it is not.
    Vec2 pieceActiveScale{1, 1};
    Vec2 pieceInactiveScale{0.5f, 0.5f};
    Vec2 blockActiveScale{1, 1};
    Vec2 blockInactiveScale{1, 1};
    /// How far a dragged piece is lifted above the finger, and a further shift of it.
    float yOffset = 220;
    float differenceX = 0;
    float differenceY = 0;

    bool isRotationEnabled = false;
    /// Set while it turns back.
    bool inputsDisabled = false;
    /// Quarter turns since rotation was enabled, counted by whoever turns it.
    int rotateCount = 0;

    // The shape (Piece.cpp).

    /// Shows a new shape at scale 0, for `ShowAnim` to grow. False, with nothing changed, unless there are
    /// between one colour and one for each column.
    bool init(Deal deal);
    /// Hides it, with its stars, collectibles and rotation icon.
    void SetupPiece();
    void ShowAnim();
    void UpdatePieceShape();
    /// Sets `scale` as if the shape were `maxTile` cells of a catalogue shape across, and hides the piece.
    void CheckNFixSameSize(int maxTile);
    /// Scales it by its real extent.
    void CheckNFixOversize();
    /// Resizes the blocks and its own rectangle, without laying them out again.
    void updateSize(float newBlockSize, Vec2 dockSize);
    /// Now and then a little darker.
    static Color GetPixelColor(Color color);

    int blocksCount() const { return blocksCount_; }
    float GetBlockSize() const { return blockSize; }
    void ShowShadow(bool show);
    void DeactivateBlockCollectables();

    // Scaling and dragging (PieceMotion.cpp).

    void activate();
    void deactivate();
    void cancelActivationAnimation();
    void scaleToActiveSize();
    void scaleToInactiveSize();
    void scaleBlocksToActiveSize();
    void scaleBlocksToInactiveSize();
    void scaleBlocksToInactiveSize(float time, Action onComplete);
    /// Follows the pointer, and runs ahead of it by a share of the way that it has come.
    void setPiecePosition(Vec2 pointer, float mouseOffsetY, float mouseOffsetX);
    /// Moves it so that its first block ends at that local point.
    void movePiece(Vec2 target, Action onComplete);

    // The rotation mode (PieceRotation.cpp).

    /// Remembers the shape and shows the spinning hint.
    void EnableRotation();
    /// A piece that was not placed turns back.
    void DisableRotation(bool placed);
    void ResetRotate();
    /// `rotateCount` less the turns that bring the shape back onto itself.
    int getRotateCount() const;
    bool isSquarePiece() const;
    void restoreOriginalShape();
    /// These two change only `shapeMatrix`.
    void RotateShapeMatrix90CW();
    void RotateShapeMatrix90CCW();
    void showRotateIcon();
    void hideRotateIcon();
    void startRotateAnimation();
    void stopRotateAnimation();

private:
    void onCreate() override;

    Block& addBlock();
    void hideMarkers();
    void placeCornerMarker();
    /// Around the centres of the blocks in use.
    Rect pieceBounds() const;
    /// Keeps its rectangle as large as the slot at that scale.
    void coverSlotAt(float pieceScale);
    void scaleBlocksAfresh(Vec2 to, float seconds);

    Handle<Node> dock;
    Node* rotateIcon = nullptr;
    Animator* anim = nullptr;
    float blockSize = 0;
    float blockSpacing = 0;
    int blocksCount_ = 0;
    IntMatrix originalShapeMatrix;
};

}  // namespace pellora
