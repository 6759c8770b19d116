// The mode in which a canvas piece can be turned.
#include "board/canvas/Piece.h"
#include "board/piece/PieceShapes.h"
#include "engine/time/Tween.h"

namespace pellora {
namespace {

// The icon is hidden by moving it here, not by switching it off.
constexpr Vec2 parkingPosition{0, -3500};
constexpr float quarterTurn = 90;
constexpr float fullTurn = 360;
constexpr float iconTurnSeconds = 3;
constexpr float turnBackSeconds = 0.15f;

bool isLine(const IntMatrix& shape) {
    return shape.rows() <= 1 || shape.cols() <= 1;
}

}  // namespace

void Piece::EnableRotation() {
    // A second call must not go on, or it would record an already turned shape as the original.
    if (isRotationEnabled) return;
    isRotationEnabled = true;
    inputsDisabled = false;
    rotateCount = 0;
    originalShapeMatrix = shapeMatrix;
    showRotateIcon();
    startRotateAnimation();
}

void Piece::DisableRotation(bool placed) {
    if (!isRotationEnabled) return;
    stopRotateAnimation();
    hideRotateIcon();
    isRotationEnabled = false;
    inputsDisabled = false;
    // A placed piece keeps its turned matrix; only the node's angle is cleared.
    if (placed) {
        node().rotation = 0;
    } else {
        ResetRotate();
    }
}

void Piece::ResetRotate() {
    if (rotateCount <= 0) return;
    // Read before the count is cleared on the next line.
    const int turns = getRotateCount();
    rotateCount = 0;
    // The shape already looks like the original, so it is put back without a turn.
    if (turns == 0) return restoreOriginalShape();

    inputsDisabled = true;
    tween::rotateBy(node(), quarterTurn * static_cast<float>(turns), turnBackSeconds)
        .onComplete(this, [this] {
            // The matrix is swapped only now, together with the reset of the angle; doing it
            // earlier would turn the original shape out of place.
            inputsDisabled = false;
            restoreOriginalShape();
        });
}

int Piece::getRotateCount() const {
    if (isSquarePiece()) return 0;
    // A line looks the same after two turns and other shapes after four: three turns of a line
    // leave 1, and five of an L also leave 1.
    return rotateCount % (isLine(shapeMatrix) ? 2 : 4);
}

bool Piece::isSquarePiece() const {
    return isSolidSquare(shapeMatrix);
}

void Piece::restoreOriginalShape() {
    node().rotation = 0;
    shapeMatrix = originalShapeMatrix;
    UpdatePieceShape();
}

void Piece::RotateShapeMatrix90CW() {
    shapeMatrix = TransposeMatrix(shapeMatrix);
    // Transposing is enough for a line, as reversing a full one changes nothing.
    if (!isLine(shapeMatrix)) ReverseRowsInMatrix(shapeMatrix);
}

// Undoes RotateShapeMatrix90CW by taking its steps in reverse order. Both choose alike, because a
// transposed line is still a line.
void Piece::RotateShapeMatrix90CCW() {
    if (!isLine(shapeMatrix)) ReverseRowsInMatrix(shapeMatrix);
    shapeMatrix = TransposeMatrix(shapeMatrix);
}

void Piece::showRotateIcon() {
    rotateIcon->setLocalPosition({0, 0});
}

void Piece::hideRotateIcon() {
    rotateIcon->setLocalPosition(parkingPosition);
}

void Piece::startRotateAnimation() {
    // Without this a second start would add another endless turn to the first.
    stopRotateAnimation();
    tween::rotateBy(*rotateIcon, -fullTurn, iconTurnSeconds).repeat(Tween::forever);
}

void Piece::stopRotateAnimation() {
    tween::cancel(rotateIcon);
    rotateIcon->rotation = 0;
}

}  // namespace pellora
