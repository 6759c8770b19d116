// How a canvas piece scales, and follows a drag.
#include "board/canvas/Piece.h"
#include "engine/time/Tween.h"
#include "platform/storage/Preferences.h"

namespace pellora {
namespace {

constexpr float snapSeconds = 0.02f;
constexpr float growSeconds = 0.05f;
constexpr float shrinkSeconds = 0.1f;
constexpr float dropSeconds = 0.01f;
constexpr Ease gentleOvershoot{Ease::OutBack, 0.15f};
constexpr float defaultDragLead = 0.3f;

}  // namespace

void Piece::activate() {
    tween::scale(node(), 1, snapSeconds).ease(Ease::OutBack);
}

// Cancels first, so that an activate still under way does not pull the scale the other way.
void Piece::deactivate() {
    tween::cancel(node());
    tween::scale(node(), startingScale, snapSeconds).ease(Ease::InBack);
}

// Skips to the end of the growth instead of leaving the piece at a size in between.
void Piece::cancelActivationAnimation() {
    tween::cancel(node());
    node().scale = pieceActiveScale;
}

void Piece::scaleToActiveSize() {
    tween::scale(node(), pieceActiveScale, growSeconds).ease(gentleOvershoot);
}

void Piece::scaleToInactiveSize() {
    tween::scale(node(), pieceInactiveScale, shrinkSeconds);
}

void Piece::scaleBlocksToActiveSize() {
    scaleBlocksAfresh(blockActiveScale, growSeconds);
}

void Piece::scaleBlocksToInactiveSize() {
    scaleBlocksAfresh(blockInactiveScale, shrinkSeconds);
}

// Covers spare blocks too, so a block that comes into use later has the same scale as the others.
void Piece::scaleBlocksAfresh(Vec2 to, float seconds) {
    for (Block* block : blocks) {
        tween::cancel(block->node());
        tween::scale(block->node(), to, seconds);
    }
}

void Piece::scaleBlocksToInactiveSize(float time, Action onComplete) {
    for (Block* block : blocks) {
        const Tween shrink = tween::scale(block->node(), blockInactiveScale, time);
        // Hung on one block only, so that it runs once and not once per block; all the tweens last
        // equally long.
        if (block == blocks.front() && onComplete) shrink.onComplete(this, onComplete);
    }
}

void Piece::setPiecePosition(Vec2 pointer, float mouseOffsetY, float mouseOffsetX) {
    const float lead = platform::prefs().getFloat("MovementOffsetMultiplayer", defaultDragLead);
    const Vec2 lift(differenceX, yOffset + differenceY);
    // With the pointer at height 50, the default lift of 220 and an offset of 100 at a lead of
    // 0.3, the piece sits at 50 + 220 + 30 = 300.
    node().setLocalPosition(pointer + lift + Vec2(mouseOffsetX, mouseOffsetY) * lead);
}

// The callback hangs on the blocks' shrinking, which lasts as long as the move.
void Piece::movePiece(Vec2 target, Action onComplete) {
    tween::cancel(node());
    scaleBlocksToInactiveSize(dropSeconds, std::move(onComplete));
    // If the first block sits at (-42, 0) in the piece, a target of (100, 50) sends the piece to
    // (142, 50). The block's offset is taken unscaled, so this is exact at a piece scale of 1.
    tween::moveLocal(node(), target - blocks.front()->node().localPosition(), dropSeconds);
}

}  // namespace pellora
