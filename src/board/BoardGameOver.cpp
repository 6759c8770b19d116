// Sand at the line ends the game, unless the player pays to go on.
#include "board/Board2d.h"
#include "board/ports/BoardSessionPort.h"
#include "board/sand/GameOverFlow.h"
#include "foundation/screens/ScreenLock.h"
#include "foundation/screens/ScreensManager.h"
#include "foundation/state/Globals.h"

namespace pellora {

TileList Board2d::grainsAboveLine() {
    // The limit is read once, when the list is made, and the line's own row is included.
    return grainsWhere([line = GameOverLineLimit()](const SimpleTile& tile) { return tile.row >= line; });
}

void Board2d::CheckGameOver() {
    if (gameOverFlag || !isTileOccupiedAboveLine()) return;

    for (SimpleTile* grain : grainsAboveLine()) grain->GameOver();
    boardSession().AnimateGameOverBarrier();
    // The offer waits until the screens are unlocked, while `gameOverFlag` is set below; later
    // checks then return early instead of offering twice.
    whenScreensUnlocked(this, [this] {
        if (screens().isScreenTypeInStack(ScreenType::PauseScreen))
            screens().popScreen(ScreenType::PauseScreen);
        offerContinue(ownedBy(this, HandleContinueScreenPop));
    });
    gameOverFlag = true;
}

void Board2d::ResetGameOver() {
    // The grains are looked up afresh, so this reaches only those still at the line or above it.
    for (SimpleTile* grain : grainsAboveLine()) grain->StopGameOver();
}

void Board2d::HandleContinueScreenPop(bool didRevive) {
    if (didRevive) {
        boardSession().Reset(true);
        return;
    }
    // Only a declined offer clears the revive count; a revive returns above and keeps it.
    // `showGameOver` is handed to the animation, not called here.
    Globals::currentReviveCounts.set(0);
    boardSession().ShowBoardFillGreyScaleAnim(showGameOver);
    reportGameOver(scoreAndTimeEventParams());
}

void Board2d::CheckForDangerFlashAnim() const {
    updateDangerFlash(GetLowestEmptyRow(), GameOverLineLimit());
}

}  // namespace pellora
