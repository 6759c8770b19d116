// A region of one colour that joins both edges is swept away and scored.
#include "board/Board2d.h"
#include "board/effects/CameraShake.h"
#include "board/ports/BoardSessionPort.h"
#include "board/sand/ClearScoring.h"
#include "engine/core/Random.h"
#include "engine/time/Clocks.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Saturating.h"

namespace pellora {

namespace {
/// Clears in a row after which the next one shakes the view.
constexpr int comboBeforeShake = 2;

constexpr float sweepColumnsPerSandSpeed = 2.5f;
constexpr int sweepRowsPerWait = 6;
constexpr float sweepWaitSeconds = 0.01f;
/// A sweep that has taken this long in one frame waits, whatever its cadence.
constexpr double sweepFrameBudgetSeconds = 0.03;
}  // namespace

// With a region found, the callback runs later, from the clear, once the sweep is done; otherwise
// it gets false before this call returns.
void Board2d::CheckForMatchingRows(std::function<void(bool)> OnMatchCheckCompleted) {
    if (!gameOverFlag) {
        auto [region, color] = IsConnectedEdgeToEdge();
        if (region) {
            matchCheckCoroutine =
                startSequence(motions_, clear(std::move(*region), color, std::move(OnMatchCheckCompleted)));
            return;
        }
    }
    // Read before the callback, which may change the flag.
    const bool searched = !gameOverFlag;
    OnMatchCheckCompleted(false);
    OnMergedCompleted.raise();
    // The settle after a clear ends in another check. When that one finds nothing, `turnComboFlag`
    // is still set, so the landing does not count as a miss.
    if (searched && !turnComboFlag)
        countLandingWithoutClear(comboCount, NoRowsMatchCounter, NoRowsMatchLimit);
}

Sequence Board2d::clear(Region region, SandColor color, std::function<void(bool)> onSwept) {
    setClearing(true);
    // Needs the region whole, so it comes before the sweep takes it over.
    celebrate(region, color);
    co_await sweep(std::move(region));
    onSwept(true);
    boardSession().FinishTutorial();
    // Swept cells stay `Destroying` through this delay, so they are not yet open to other sand.
    co_await gameSeconds(globals().fallDelay);

    // The cells are emptied before the pauses lift, so that moving sand finds the gaps open.
    vacateSweptCells();
    OnMergedCompleted.raise();
    setClearing(false);
    // Set before the settle starts, because the check that closes the settle reads it.
    turnComboFlag = true;
    if (!boardSession().goingForTransition() && !pausedShapeList) OrganizePixels();
}

void Board2d::StopMatchCheckCoroutine() {
    std::exchange(matchCheckCoroutine, {}).stop();
    // With no clear running, a pause may have been set through `SetOrganizePause`, and it is left
    // alone.
    if (!isClearing_) return;
    vacateSweptCells();
    setClearing(false);
}

void Board2d::setClearing(bool clearing) {
    // `switchCells` rebuilds both pauses from `isClearing_`, so the three must change together.
    isClearing_ = fallingIsPaused = organizeIsPaused = clearing;
}

void Board2d::celebrate(const Region& region, SandColor color) {
    BoardSessionPort& session = boardSession();
    session.AnimateBG(lastMatchedPixelColor);
    // `comboCount` still excludes this clear; `ScoreDisplayAndAnim` raises it last. The third
    // clear in a row thus plays sound 2, passes the shake test with 2 and is scored as combo 3.
    SoundManager::instance->PlayNewMatchSound(comboCount);
    if (comboCount >= comboBeforeShake && session.cameraShake()) session.cameraShake()->TriggerShake();
    ScoreDisplayAndAnim(region, session.GetBaseColorFromEnum(color));
}

/// Line by line, either columns from the left or rows from the bottom.
Sequence Board2d::sweep(Region region) {
    const bool byColumns = rng().range(1, 3) == 1;
    const Cadence cadence = byColumns ? Cadence::scaled(globals().sandSpeed, sweepColumnsPerSandSpeed)
                                      : Cadence(sweepRowsPerWait);
    // On 20 rows by 10 columns, a sweep by columns takes 10 lines of 20 cells, and one by rows 20
    // lines of 10.
    const int lines = byColumns ? cells.cols() : cells.rows();
    const int lineLength = byColumns ? cells.rows() : cells.cols();

    DateTime runStart = clocks().utcNow();
    for (int line = 0; line < lines; ++line) {
        if (cadence.waitsBefore(line) ||
            (clocks().utcNow() - runStart).totalSeconds() > sweepFrameBudgetSeconds) {
            co_await realSeconds(sweepWaitSeconds);
            // The budget counts from the last wait, so it starts afresh after each one.
            runStart = clocks().utcNow();
        }
        for (int along = 0; along < lineLength; ++along) {
            SimpleTile& tile = byColumns ? cells(along, line) : cells(line, along);
            // The region was found before the waits, so a cell may have emptied since.
            if (!region(tile.row, tile.col) || tile.cellState == CellState::Empty) continue;
            tile.cellState = CellState::Destroying;
            tile.DestroyTile();
        }
    }
}

void Board2d::vacateSweptCells() {
    // Goes by state and not by region, so it also serves a clear stopped half way, whose region is
    // gone.
    for (SimpleTile& tile : cells) {
        if (tile.cellState == CellState::Destroying) tile.Vacate();
    }
}

std::pair<std::optional<Region>, SandColor> Board2d::IsConnectedEdgeToEdge() {
    EdgeSearch search = findEdgeToEdge(cells);
    // A negative row means that no start was tried. A start that failed still sets
    // `lastMatchedPixelColor` below, though no region is returned.
    if (search.lastStartRow < 0) return {std::nullopt, SandColor::Clear};

    const SandColor color = cells(search.lastStartRow, 0).baseColor;
    lastMatchedPixelColor = boardSession().GetBaseColorFromEnum(color);
    if (!search.region) return {std::nullopt, SandColor::Clear};
    return {std::move(search.region), color};
}

bool Board2d::IterativeFloodFill(int startRow, int startCol, SandColor targetColor, Region& visited) const {
    return floodToRightEdge(cells, {startRow, startCol}, targetColor, visited);
}

void Board2d::ScoreDisplayAndAnim(const Region& visited, Color color) {
    // Saturating, so a huge combo stays at the limit instead of overflowing.
    comboCount = saturatingAdd(comboCount, 1);
    NoRowsMatchCounter = 0;
    awardClear(sizeOf(visited), comboCount, color, centreOnScreen());
}

void Board2d::AddScore(int score, int comboCounter, Color color, Vec2 screenPosition) {
    addBoardScore(score, comboCounter, color, screenPosition);
}

}  // namespace pellora
