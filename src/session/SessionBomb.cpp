// A bomb flies to its target, blasts the sand around it and scores the grains.
#include "board/sand/GameOverFlow.h"
#include "engine/core/Random.h"
#include "engine/time/Animator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/Globals.h"
#include "services/profile/CurrentProfile.h"
#include "session/SandGameUIManager.h"
#include "session/bomb/Blast.h"
#include "session/bomb/BombEffects.h"

namespace pellora {

namespace {
// Seconds.
constexpr float flightSeconds = 1.25f;
// The wait between emptying the cells and showing the splash over them.
constexpr float splashDelay = 0.025f;
constexpr float settleDelay = 0.1f;

/// The blast's width divided by these gives the rows above the bomb's start, and the bomb's size.
constexpr int blastWidthPerHeadroom = 4;
constexpr float blastWidthPerBomb = 6;

/// Columns at each wall that a free bomb does not aim at.
constexpr int leftMargin = 6;
// range() leaves out its upper end, so with 60 columns a free bomb aims at columns 6 to 52 and
// skips six on the left and seven on the right.
constexpr int rightMargin = 7;

// Analytics gets the event only once the backend is initialised, while attribution gets it in
// either case.
void reportBomb() {
    const std::string name = "BombBought";
    if (globals().isBackendInit) {
        servicesPort().sendAnalyticsEvent(name, {{"score", std::to_string(currentProfile().score())}});
    }
    servicesPort().sendAttributionEvent(name, scoreEventParams());
}

TileList blastAndScore(Board2d& board, CellIndex target, const SandPalette& palette) {
    const int side = globals().bombEffectSquareTiles;
    // Whole division: a side of 25 gives radius 12, which reaches 12 cells each way from the
    // target and so spans 25.
    const int radius = side / 2;
    SoundManager::instance->PlayBombSound();
    TileList blasted = blastTiles(board.cells, target.row, target.col, radius);
    // One point for each emptied cell; baseScore() below goes only into the log.
    const int points = static_cast<int>(blasted.size());

    logInfo("ZT: Bomb: StartRow : target tile.x: {}, y: {}, board: {} x {}", target.row, target.col,
            board.cells.rows(), board.cells.cols());
    logInfo("ZT: bomb : startRow: {}, radius: {}, tile size: {}", std::max(target.row - radius, 0), radius,
            board.tileSize);
    logInfo("ZT: Bomb Score: effectedTiles Count: {0}, base score: {1}, square: {2}, score: {0}", points,
            globals().baseScore(), side);

    const Color color = palette.at(decorRng().range(0, static_cast<int>(palette.size()))).color;
    Board2d::AddScore(points, 0, color, board.centreOnScreen());
    return blasted;
}
}  // namespace

// Switches from dragging to aiming: with isInputEnabled off, onPointerDown refuses pieces, while
// isBombActivated makes onUpdate hand the release to aimBomb.
void SandGameManager::OnBombPUActivated() {
    isInputEnabled = false;
    isBombActivated = true;
}

void SandGameManager::OnDeactivateBombPU() {
    isBombActivated = false;
    isInputEnabled = true;
}

// Launches both the aimed and the random bomb. The caller sets targetTile first, with the row in x
// and the column in y. The sequence takes its own copy, so a later change of targetTile does not
// move a bomb in flight.
void SandGameManager::DestoryTilesFromBomb() {
    logInfo("ZT: DestoryTilesFromBomb: ({}, {})", targetTile.x, targetTile.y);
    reportBomb();
    // Stays on through the flight and the splash; runBomb lifts it after the blasted cells are
    // cleared.
    board().SetOrganizePause(true);
    ui().bombMenu->node().setActive(false);
    startSequence(interventions_, runBomb({targetTile.x, targetTile.y}));
}

Sequence SandGameManager::runBomb(CellIndex target) {
    const int side = globals().bombEffectSquareTiles;
    const float blastWidth = board().tileSize * static_cast<float>(side);
    const int topRow = Board2d::BoardRows() - 1;
    // With 100 rows, a side of 40 starts the bomb in row 90. A side below 4 would give row 100,
    // which is off the board, so it is clamped to 99.
    const int startRow = std::clamp(Board2d::BoardRows() - side / blastWidthPerHeadroom, 0, topRow);
    const Vec2 centre = board().GetTilePosition(target.row, target.col);

    const Handle<Node> bomb =
        showBomb(*ui().world, board().GetTilePosition(startRow, target.col), blastWidth / blastWidthPerBomb);
    tween::move(*bomb, centre, flightSeconds);
    bombsInFlight_.push_back(bomb);
    co_await gameSeconds(flightSeconds);
    std::erase(bombsInFlight_, bomb);

    bomb->destroy();
    // The next bomb's menu or the wand, opened meanwhile, keeps the input for itself.
    if (!ui().bombMenu->node().activeSelf() && !ui().hammerPowerUp->activeSelf()) OnDeactivateBombPU();
    // The cells are emptied here, but their look is ended only after the splash, so the list is
    // kept across both waits.
    const TileList blasted = blastAndScore(board(), target, ui().blockColorData);
    co_await gameSeconds(splashDelay);

    showBombSplash(*ui().world, centre, blastWidth);
    co_await gameSeconds(bombSplashSeconds + settleDelay);

    // Clearing comes before the pause is lifted, so that OrganizePixels finds the cells already
    // settled.
    clearBlastedTiles(blasted);
    board().SetOrganizePause(false);
    board().OrganizePixels();
}

// With a start point of 10 and an interval of 5, a bomb at combo 10 rules out the next one until
// combo 15. While lastRandomBombCombo is empty, only the start point counts.
void SandGameManager::CheckNApplyRandomBomb() {
    const int combo = board().comboCount;
    if (!globals().isRandomBombActive || combo < globals().difficultyStartPoint) return;
    if (lastRandomBombCombo && combo - *lastRandomBombCombo < globals().difficultyInterval) return;
    lastRandomBombCombo = combo;
    RandomBomb();
}

void SandGameManager::RandomBomb() {
    const int col = rng().range(leftMargin, Board2d::BoardCols() - rightMargin);
    // The upper end is left out, so the row lies below the one that GetLowestEmptyRowInCol
    // returns.
    targetTile = {rng().range(0, board().GetLowestEmptyRowInCol(col)), col};
    DestoryTilesFromBomb();
}

}  // namespace pellora
