// From the pointer to a placement, or to the bomb's target.
#include "board/piece/InputManager.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "session/PlacementScore.h"
#include "session/SandGameUIManager.h"

namespace pellora {

namespace {
/// World units. Shorter moves add up until they reach it.
constexpr float minDragStep = 0.01f;
constexpr float returnSeconds = 0.2f;
constexpr Color placementScoreColor{0.5f, 0.5f, 0.5f, 1};

Vec2 pointerInWorld() {
    return InputManager::GetWorldPositionFromMouse(input().pointerPosition());
}

// True only with no screen on the stack and no control under the pointer.
bool pointerReachesBoard() {
    return screens().stackCount() == 0 && !isPointerOverControl();
}
}  // namespace

void SandGameManager::onUpdate() {
    // A button that closes its dialog is gone by the time its release is seen here, so the press decides too.
    if (input().pointerPressed()) pressReachedBoard_ = pointerReachesBoard();
    // The release is never seen when something else has taken the pointer, such as the store's sheet.
    if (isInputDown && !input().pointerHeld() && !input().pointerReleased()) CancelActivePiece();

    // Aiming comes first, so a release while the bomb is armed goes to aimBomb and that frame
    // drags nothing.
    if (isBombActivated && input().pointerReleased()) {
        aimBomb();
    } else if (activePiece && isInputDown && isInputEnabled) {
        drag();
    }
}

void SandGameManager::SetActivePiece(Piece2D& piece) {
    activePiece = piece;
}

// Picks up a piece unless the game is away, input is off, another piece is held, or the board has
// a shape waiting or sand above the line.
void SandGameManager::onPointerDown(Piece2D& piece) {
    if (isAway || !isInputEnabled) return;
    if (activePiece || board().isShapeWaiting || board().isTileOccupiedAboveLine()) return;

    SetActivePiece(piece);
    // The piece may still be gliding home from CancelInput, and that tween would pull against the
    // drag.
    tween::cancel(piece.node());
    piece.activate();
    SoundManager::instance->PlayBlockPickSound();

    // Set before CalculateFinlPosition, which measures travel from it. At this moment the travel
    // is zero, so the piece jumps by ConstantInputOffset alone.
    touchStartingPosition = input().pointerPosition();
    const Vec2 jumpPosition = CalculateFinlPosition(touchStartingPosition);
    piece.node().setWorldPosition(InputManager::GetWorldPositionFromMouse(jumpPosition));
    lastMousePosition = pointerInWorld();
    isInputDown = true;
}

void SandGameManager::drag() {
    if (input().touchCount() == 0) return;

    Node& piece = activePiece->node();
    // Input type 0 moves the piece on from where it is by a scaled pointer step. The other types
    // work out its place afresh from the pointer and the start of the touch.
    const Vec2 desired =
        inputType == 0
            ? CalculateSensitivePosition(pointerInWorld())
            : InputManager::GetWorldPositionFromMouse(CalculateFinlPosition(input().pointerPosition()));
    if (length(desired - piece.worldPosition()) < minDragStep) return;

    piece.setWorldPosition(board().CheckNAlterDesirePosition(desired, activePiece->pieceSize()));
    // The early returns above leave this untouched, so that a move too short to show still counts
    // towards the next.
    lastMousePosition = pointerInWorld();
}

Vec2 SandGameManager::CalculateSensitivePosition(Vec2 pointer) const {
    return activePiece->node().worldPosition() + CalculteIncrementInPosition(pointer) * globals().inputFactor;
}

// Adds the travel since the press a second time, so the piece moves twice as far as the pointer.
// Pressed at x 100 and now at 130, it gives 160 plus the offset.
Vec2 SandGameManager::CalculateFinlPosition(Vec2 pointer) const {
    return pointer + ConstantInputOffset + (pointer - touchStartingPosition);
}

// Ignores a piece that is no longer the active one, such as one already sent home because a screen
// opened during the drag.
void SandGameManager::onPointerUp(Piece2D& piece) {
    if (activePiece != &piece) return;
    // A drag that the system broke off is no drop.
    if (isInputDown && input().pointerCancelled()) return CancelInput(piece);

    tween::cancel(piece.node());
    // Both ways out turn the piece's input on again: place() at its end and CancelInput at its
    // start.
    piece.inputsDisabled = true;
    // The tile under minGameObj gives the row and column at which the shape is tested and then
    // placed.
    const CellIndex cell = FindBoardCellFromPosition(piece.minGameObj->worldPosition());
    if (board().CanPlacePiece(piece.shapeMatrix, cell.row, cell.col)) {
        place(piece, cell.row, cell.col);
    } else {
        CancelInput(piece);
    }
}

CellIndex SandGameManager::FindBoardCellFromPosition(Vec2 position) const {
    const SimpleTile& tile = board().GetTileAtPosition(position);
    return {tile.row, tile.col};
}

void SandGameManager::place(Piece2D& piece, int row, int col) {
    // Let go first: a piece that lands at once may open a screen, which would send a held piece back.
    activePiece = nullptr;
    isInputDown = false;
    // SelectPiecesColors reads this for a later tray. The piece must have at least one colour,
    // since front() needs one.
    lastPieceColorIndex = piece.ColorIndex().front();

    const int popupCol = std::min(col + piece.shapeMatrix.rows(), Board2d::BoardCols() - 1);
    const Vec2 popup = InputManager::GetWorldToScreenPosition(board().GetTilePosition(row, popupCol));
    UpdateScore(placementScore(piece.shapeId, piece.shapeMatrix), 0, placementScoreColor, popup, true);

    // The side matters only to checkForHackerUser; the pile check looks at the cells, and so has
    // to come after the piece is on the board.
    const PiecePlacementSide side = board().PlacePiece(piece.shapeMatrix, row, col, piece.blocks);
    if (globals().isPatternHackerEnable) {
        checkForHackerUserPatternBased();
    } else {
        checkForHackerUser(side);
    }
    ui().SetPieceUsed(piece);
    piece.inputsDisabled = false;
}

void SandGameManager::Handle_ScreenPushed(ScreenType /*type*/) {
    CancelActivePiece();
}

// Does nothing when no piece is held.
void SandGameManager::CancelActivePiece() {
    if (activePiece) CancelInput(*activePiece);
}

// Sends the piece back to its slot's local origin, where putInSlot first set it, and frees the
// session to pick up another.
void SandGameManager::CancelInput(Piece2D& piece) {
    piece.inputsDisabled = false;
    piece.deactivate();
    tween::moveLocal(piece.node(), {0, 0}, returnSeconds).ease(Ease::OutBack);
    activePiece = nullptr;
    isInputDown = false;
    SoundManager::instance->PlayBlockReturnSound();
}

// A release that counts must be a whole tap on the board: press and release both reach it and the
// system did not cancel. Otherwise the bomb stays armed.
void SandGameManager::aimBomb() {
    if (!pressReachedBoard_ || !pointerReachesBoard() || input().pointerCancelled()) return;
    // If the payment is refused, the popup closes and no bomb flies.
    if (!ui().payGems(globals().bombPowerUpCost)) return ui().DeactivateBombPopup();

    const CellIndex cell = FindBoardCellFromPosition(pointerInWorld());
    // Disarmed at once, so that another release during the flight does not launch a second bomb.
    // isInputEnabled stays as it is until runBomb restores it.
    isBombActivated = false;
    targetTile = {cell.row, cell.col};
    DestoryTilesFromBomb();
    logInfo("Update: Selected Tile : ({}, {})", targetTile.x, targetTile.y);
}

}  // namespace pellora
