/*
 * Runs the demo in passes: lay the picture, deal the tray, play each placement, then start over or
 * end. StartTutorial opens a showing whose timers, moves and merge listener share one scope, so
 * cancelling that scope stops them together. Each pass is a coroutine that drops pieces through
 * the game's own pointer handling and waits for the board's merge event. The Continue button only
 * sets a flag, which is read between moves; the ending then blends the view back, undoes the
 * demo's changes and raises the completion event.
 */
#include "session/tutorial/TutorialManager.h"

#include "engine/scene/Camera.h"
#include "engine/time/Tween.h"
#include "foundation/prefs/StoredValues.h"
#include "foundation/screens/ClosableScreen.h"
#include "session/SandGameManager.h"
#include "session/SandGameUIManager.h"
#include "session/feedback/ScoreAnim.h"

namespace pellora {

namespace {
constexpr StoredFlag visualTutorialCompleted{"VisualTutorialCompleted"};

// Seconds.
constexpr float buttonsDelay = 2;
constexpr float firstPassDelay = 1;
constexpr float passDelay = 0.5f;
constexpr float moveSeconds = 0.5f;
constexpr float endingSeconds = 0.5f;
constexpr float trayFadeSeconds = 0.2f;

SandGameManager& game() {
    return *SandGameManager::Instance;
}

Vec2 dropPoint(const Piece2D& piece, GridPosition cell) {
    const int halfWidth = piece.shapeMatrix.cols() / 2;
    // Pulls a piece that would overhang the right edge back in: with 100 columns and a half width
    // of 8, column 95 becomes 91, and the piece reaches column 99.
    if (cell.x + halfWidth > Board2d::BoardCols()) cell.x = Board2d::BoardCols() - halfWidth - 1;
    return game().board().GetTilePosition(cell.y, cell.x);
}
}  // namespace

bool TutorialManager::isVisualTutorialCompleted() {
    return visualTutorialCompleted.get();
}

void TutorialManager::setVisualTutorialCompleted(bool completed) {
    visualTutorialCompleted.set(completed);
}

void TutorialManager::StartTutorial(bool forceRun, bool skipAnimation) {
    skipFinalAnimation = skipAnimation;
    if (isVisualTutorialCompleted() && !forceRun) {
        logInfo("Visual tutorial already completed.");
        return;
    }
    // A forced start can come while an earlier showing is still under way; without this, its
    // sequence and listener would run beside the new ones.
    showing_.cancelAll();
    Board2d::OnMergedCompleted.add(showing_, [this] { Handle_OnMergedCompleted(); });
    isVisualTutorialRunning = true;
    isContinueClicked = false;
    showButtons(false);
    delayedCall(showing_, buttonsDelay, [this] { showButtons(true); });

    logInfo("Starting visual tutorial...");
    // The demo has the board to itself, and what it scores goes with it.
    removeScoreAnims(*game().sandGameUIManager->scoreAnimParent);
    // The player's input stays off until finish(). The demo's own drops call SetActivePiece and
    // onPointerUp directly.
    game().isInputEnabled = false;
    SetTutorialView();
    SetInitialBoard();
    // With the pass's own delay the first move begins after about 1.5 seconds, shortly before the
    // buttons appear at 2. Later passes wait only the half second.
    delayedCall(showing_, firstPassDelay, [this] { StartPieceMovements(); });
}

void TutorialManager::GeneratePieces() {
    if (piecesSequence.empty()) {
        logWarning("No pieces sequence defined for the tutorial.");
        return;
    }
    // The index runs on from deal to deal: with three slots, the second deal puts entries 3 to 5
    // into slots 0 to 2. The script needs an entry for every piece dealt in a pass, since at()
    // throws past the end.
    for (int dealt = 0; dealt < traySlotCount; ++dealt, ++currentPieceIndex) {
        const PiecesSequence& piece = piecesSequence.at(currentPieceIndex);
        game().SetSepcificPiece(currentPieceIndex % traySlotCount, static_cast<int>(piece.id),
                                {piece.sandColor}, true);
    }
}

void TutorialManager::SetPieces() {
    currentPieceIndex = 0;
    GeneratePieces();
}

void TutorialManager::OnBtn_CompleteTutorial() {
    playClick();
    // Read after each move and again in LoopTutorial: a press during the second move lets that one
    // finish and skips the third.
    isContinueClicked = true;
    showButtons(false);
    holdStill();
}

// The demo plays on unseen to its next loop point, which ends it; the player sees it stop at the press.
void TutorialManager::holdStill() const {
    game().board().stillSand = 1;
    // Its last clear's points too, and those of a clear that it has yet to make.
    tween::alpha(*game().sandGameUIManager->scoreAnimParent, 0, trayFadeSeconds).ease(Ease::OutSine);
    for (const auto& piece : game().sandGameUIManager->pieces) {
        tween::alpha(piece->node(), 0, trayFadeSeconds).ease(Ease::OutSine);
    }
}

void TutorialManager::SetInitialBoard() const {
    ClearBoard();
    Board2d& board = game().board();
    forEachCell(boardData, board.cells.rows(), board.cells.cols(),
                [&board](int row, int col, SandColor color) {
                    // Gaps are visited too, but ClearBoard has emptied those cells already.
                    if (color != SandColor::Clear) board.SetTile(row, col, color, drawGrainShade());
                });
}

/// This also ends the combo, and whatever was still falling, settling or being swept.
void TutorialManager::ClearBoard() {
    game().sandGameUIManager->Reset();
}

void TutorialManager::StartPieceMovements() {
    if (piecePlacements.empty()) {
        logWarning("No piece placements defined for the tutorial.");
        return;
    }
    startSequence(showing_, RunPiecePlacementSequence());
}

Sequence TutorialManager::RunPiecePlacementSequence() {
    co_await gameSeconds(passDelay);
    for (const PiecePlacement& move : piecePlacements) {
        co_await playMove(move);
        if (isContinueClicked) break;
    }
    // Reached after the last move as well as after the break; the flag decides there between
    // another pass and the end.
    LoopTutorial();
}

Sequence TutorialManager::playMove(PiecePlacement move) {
    const Handle<Piece2D> piece = game().sandGameUIManager->pieces.at(move.pieceIndex);
    const Vec2 target = dropPoint(*piece, move.gridPosition);
    // The hand carries the piece up through the last clear's points, and the next clear scores there too.
    fadeScoreAnims(*game().sandGameUIManager->scoreAnimParent);
    piece->activate();
    piece->hand->setActive(true);
    tween::move(piece->node(), target, moveSeconds).ease(Ease::InOutSine);
    co_await gameSeconds(moveSeconds);

    piece->hand->setActive(false);
    // Sets the exact target, so that the drop does not depend on whether the tween made its last
    // step before this wait ended.
    piece->node().setWorldPosition(target);
    // Set before the drop, so that a merge reported from within onPointerUp still ends the wait.
    // In the other order that report would be overwritten, and the loop below could wait for good.
    waitingForLineComplete = true;
    game().SetActivePiece(*piece);
    game().onPointerUp(*piece);
    while (waitingForLineComplete) co_await nextFrame();
}

void TutorialManager::LoopTutorial() {
    if (isContinueClicked) {
        EndTutorial();
        return;
    }
    SetInitialBoard();
    SetPieces();
    StartPieceMovements();
}

void TutorialManager::EndTutorial() {
    // Also removes the merge listener, so that merges in play no longer reach the demo. It must
    // come before the closing blend, which is put in the same scope.
    showing_.cancelAll();
    ClearBoard();
    removeScoreAnims(*game().sandGameUIManager->scoreAnimParent);
    // From the demo's sky as it is, which may be lit already: it must not go dark first.
    const Color cameraFrom = camera().background;
    const Color backgroundFrom = view.backgroundImage ? view.backgroundImage->color : Color::black();
    // Switches the top of the screen on at alpha 0 before the blend's first step, so that it
    // cannot flash at full strength.
    bringBackPlay(0);
    tween::progress(showing_, skipFinalAnimation ? 0 : endingSeconds,
                    [this, cameraFrom, backgroundFrom](float t) {
                        blendToPlayView(t, cameraFrom, backgroundFrom);
                        bringBackPlay(t);
                    })
        .onComplete(this, [this] { finish(); });
}

void TutorialManager::finish() {
    game().isInputEnabled = true;
    setVisualTutorialCompleted(true);
    bringBackPlay(1);
    game().board().stillSand.reset();
    // The fade from holdStill may still be running when the ending takes no time. It has to be
    // cancelled before alpha is set, or it would pull the value down again; the same goes for the
    // pieces below.
    tween::cancel(*game().sandGameUIManager->scoreAnimParent);
    game().sandGameUIManager->scoreAnimParent->alpha = 1;
    for (const auto& piece : game().sandGameUIManager->pieces) {
        tween::cancel(piece->node());
        piece->node().alpha = 1;
    }
    showPanels(true);
    // Cleared before OnTutorialCompleted is raised, so that its listeners find the demo over.
    isVisualTutorialRunning = false;
    for (const auto& piece : game().sandGameUIManager->pieces) piece->hand->setActive(false);
    OnTutorialCompleted.raise();
}

}  // namespace pellora
