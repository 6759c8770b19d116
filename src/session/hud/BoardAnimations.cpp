// The animations that cover the whole board.
#include "board/grid/GridQueries.h"
#include "foundation/sound/SoundManager.h"
#include "session/SandGameUIManager.h"
#include "session/tutorial/TutorialManager.h"

namespace pellora {

namespace {
constexpr float washSeconds = 1;
constexpr Color warningRed{1, 0, 0, 1};
constexpr float warningSeconds = 0.25f;

constexpr float wipeDelay = 0.1f;
constexpr int rowsWipedPerFrame = 10;
constexpr int rowsGreyedPerFrame = 2;
constexpr float greyPause = 0.1f;
}  // namespace

// Washes the background to `targetColor` in one second and back to the default colour in another.
// The wash sets out from the colour on show, so it begins without a jump. Nothing happens while
// the visual tutorial runs.
void SandGameUIManager::AnimateBG(Color targetColor) {
    if (TutorialManager::Instance().isVisualTutorialRunning) return;

    const auto tint = [this](Color color) { backGroundImage->color = color; };
    leanTweenDescr.cancel();
    leanTweenDescr = tween::value(this, backGroundImage->color, targetColor, washSeconds, tint);
    leanTweenDescr.onComplete(this, [this, targetColor, tint] {
        // The theme may change on the way back.
        tween::progress(this, washSeconds,
                        [this, targetColor, tint](float t) { tint(mix(targetColor, defaultBGColor, t)); });
    });
}

void SandGameUIManager::AnimateGameOverBarrier() {
    const auto redden = [this] {
        return tween::value(this, Color::white(), warningRed, warningSeconds,
                            [this](Color color) { GameOverBarrier->color = color; });
    };
    // A second tween, without the ping-pong, follows the first, so the barrier ends on the red.
    redden().pingPong(1).onComplete(this, redden);
}

Sequence SandGameUIManager::BoardFillWhiteAnimation(Action OnComplete) const {
    co_await realSeconds(wipeDelay);
    SimpleTile* lastStarted = nullptr;
    for (SimpleTile& tile : board->cells) {
        // The pause comes at the first cell of rows 0, 10, 20 and so on. It stands before the test
        // for sand, so an empty first cell does not skip it.
        if (tile.col == 0 && tile.row % rowsWipedPerFrame == 0) co_await endOfFrame();
        if (!isOccupied(tile)) continue;
        tile.GameOverTimeAnim();
        lastStarted = &tile;
    }
    // The last tile started reports the end for the whole wipe. On a board without sand there is
    // no such tile, so the callback runs here directly.
    if (lastStarted) {
        lastStarted->OnGameOverAnimCompleted().add(this, std::move(OnComplete));
    } else if (OnComplete) {
        OnComplete();
    }
}

void SandGameUIManager::ShowBoardFillWhiteAnimation(Action OnComplete) {
    startSequence(this, BoardFillWhiteAnimation(std::move(OnComplete)));
}

void SandGameUIManager::ShowBoardFillGreyScaleAnim(Action OnComplete) {
    greying_ = startSequence(this, BoardFillGreyScaleAnim(std::move(OnComplete)));
}

// Turns the sand grey from row 0 on, with a frame's wait after each even row: row 0 goes alone,
// then rows 1 and 2, then 3 and 4.
Sequence SandGameUIManager::BoardFillGreyScaleAnim(Action OnComplete) const {
    co_await nextFrame();
    SoundManager::instance->PlayOutOfMoveSound();
    for (int row = 0; row < board->cells.rows(); ++row) {
        for (int col = 0; col < board->cells.cols(); ++col) {
            SimpleTile& tile = board->cells(row, col);
            if (isOccupied(tile)) tile.SetColor(GetClosestGreyColor(tile.baseColor));
        }
        if (row % rowsGreyedPerFrame == 0) co_await nextFrame();
    }
    co_await realSeconds(greyPause);
    if (OnComplete) OnComplete();
}

// Without a confetti node the call does nothing, and the sound stays out too.
void SandGameUIManager::ShowConfetti() const {
    if (!confetti) return;
    SoundManager::instance->PlayConfettiSound();
    confetti->setActive(true);
}

void SandGameUIManager::HideConfetti() const {
    if (confetti) confetti->setActive(false);
}

}  // namespace pellora
