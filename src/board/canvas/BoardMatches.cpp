// How the canvas board clears regions, and how its games end.
#include "board/canvas/Board.h"
#include "board/ports/BoardSessionPort.h"
#include "board/sand/ClearScoring.h"
#include "board/sand/GameOverFlow.h"
#include "engine/core/Random.h"
#include "engine/time/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"

namespace pellora {
namespace {

// Columns swept between two waits, for each unit of `sandSpeed`.
constexpr float columnsPerSandSpeed = 2.5f;
constexpr float columnWaitSeconds = 0.01f;
constexpr int rowsPerWait = 6;
constexpr float rowWaitSeconds = 0.015f;
// Time for the swept grains to fade before their cells are emptied.
constexpr float restAfterSweep = 0.4f;
constexpr float greyFillSeconds = 1.5f;

}  // namespace

// Without a region the callback runs before this returns; with one it runs from `clear`, once the
// sweep is over. After the game has ended no search is made, but the callback and the event still
// come.
void Board::CheckForMatchingRows(std::function<void(bool)> OnMatchCheckCompleted) {
    const bool playing = !gameOverFlag;
    std::optional<Region> region = playing ? IsConnectedEdgeToEdge().first : std::nullopt;
    if (region) {
        matchCheckCoroutine =
            startSequence(motions_, clear(std::move(*region), std::move(OnMatchCheckCompleted)));
        return;
    }
    OnMatchCheckCompleted(false);
    OnMergedCompleted.raise();
    // A check that follows a clear finds `turnComboFlag` set, so its miss does not count against
    // the combo.
    if (playing && !turnComboFlag) countLandingWithoutClear(comboCount, NoRowsMatchCounter, NoRowsMatchLimit);
}

void Board::StopMatchCheckCoroutine() {
    if (!matchCheckCoroutine.running()) return;
    // The stopped `clear` never reaches its own tidying, so the lines below do it. No settle is
    // started here; that is left to the caller.
    std::exchange(matchCheckCoroutine, {}).stop();
    SetTitleEmptyIfDestroying();
    fallingIsPaused = organizeIsPaused = false;
}

std::pair<std::optional<Region>, Color> Board::IsConnectedEdgeToEdge() {
    EdgeSearch search = findEdgeToEdge(cells, sameColor);
    // Updated even when no region is found, as long as the search started from some row. The
    // colour is read in column 0, where a region that joins the edges has its start.
    if (search.lastStartRow >= 0) lastMatchedPixelColor = cells(search.lastStartRow, 0).baseColor;
    const Color color = search.region ? lastMatchedPixelColor : Color::clear();
    return {std::move(search.region), color};
}

bool Board::IterativeFloodFill(int startRow, int startCol, Color targetColor, Region& visited) const {
    return floodToRightEdge(cells, {startRow, startCol}, targetColor, visited, sameColor);
}

Sequence Board::clear(Region region, std::function<void(bool)> onSwept) {
    // Both pauses hold from here until the swept cells are empty, so no sand moves into a region
    // that is being cleared.
    fallingIsPaused = organizeIsPaused = true;
    boardSession().AnimateBG(lastMatchedPixelColor);
    // Played before `ScoreDisplayAndAnim` raises the count: the first clear of a run sounds with 0
    // and scores with 1.
    SoundManager::instance->PlayNewMatchSound(comboCount);
    ScoreDisplayAndAnim(region, lastMatchedPixelColor);

    Tiles swept;
    co_await sweep(region, swept);
    onSwept(true);
    boardSession().FinishTutorial();
    co_await gameSeconds(restAfterSweep);

    for (SimpleBoardTile* tile : swept) tile->Vacate();
    OnMergedCompleted.raise();
    fallingIsPaused = organizeIsPaused = false;
    // Set before the settle starts, because that settle ends in another match check, which reads
    // it.
    turnComboFlag = true;
    OrganizePixels();
}

/// Both arguments belong to the `clear` that awaits it.
Sequence Board::sweep(const Region& region, Tiles& swept) {
    const auto take = [&](SimpleBoardTile& tile) {
        // The sweep waits between lines, so a cell of the region may have been emptied since the
        // search.
        if (!region(tile.row, tile.col) || tile.cellState == CellState::Empty) return;
        tile.cellState = CellState::Destroying;
        tile.DestroyTile();
        swept.push_back(&tile);
    };

    // One result of the draw sweeps by columns from the left, the others by rows from the bottom.
    if (rng().range(1, 3) == 1) {
        const Cadence cadence = Cadence::scaled(globals().sandSpeed, columnsPerSandSpeed);
        for (int col = 0; col < cells.cols(); ++col) {
            if (cadence.waitsBefore(col)) co_await realSeconds(columnWaitSeconds);
            for (int row = 0; row < cells.rows(); ++row) take(cells(row, col));
        }
    } else {
        for (int row = 0; row < cells.rows(); ++row) {
            // Waits before rows 0, 6, 12 and so on: 80 rows make 14 waits, or at least 0.21
            // seconds.
            if (row % rowsPerWait == 0) co_await realSeconds(rowWaitSeconds);
            for (int col = 0; col < cells.cols(); ++col) take(cells(row, col));
        }
    }
}

void Board::ScoreDisplayAndAnim(const Region& visited, Color color) {
    ++comboCount;
    NoRowsMatchCounter = 0;
    awardClear(sizeOf(visited), comboCount, color, {0, 0});
}

void Board::AddScore(int points, int combo, Color color, Vec2 screenPosition) {
    addBoardScore(points, combo, color, screenPosition);
}

void Board::CheckGameOver() {
    if (gameOverFlag || !isTileOccupiedAboveLine()) return;
    for (SimpleBoardTile& tile : cells) {
        // The line's own row counts: with a limit of 80, a grain in row 80 is marked and one in
        // row 79 is not.
        if (isOccupied(tile) && tile.row >= GameOverLineLimit) tile.GameOver();
    }
    boardSession().AnimateGameOverBarrier();
    offerContinue(ownedBy(this, [this](bool revived) { HandleContinueScreenPop(revived); }));
    // Keeps later checks from searching for regions or offering again, until `Board::Reset` lowers
    // it.
    gameOverFlag = true;
}

void Board::HandleContinueScreenPop(bool revived) {
    if (revived) return boardSession().Reset(true);
    boardSession().ShowBoardFillGreyScaleAnim({});
    // The game-over step waits for the grey fill, while the report below goes out at once. A
    // revive has returned by then and does neither.
    delayedCall(this, greyFillSeconds, showGameOver);
    reportGameOver(scoreEventParams());
}

void Board::CheckForDangerFlashAnim() const {
    updateDangerFlash(GetLowestEmptyRow(), GameOverLineLimit);
}

}  // namespace pellora
