// The live sand board.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "board/grid/SimpleTile.h"
#include "board/piece/Block2D.h"
#include "board/sand/RegionSearch.h"
#include "board/sand/SandRules.h"
#include "engine/scene/Node.h"
#include "engine/time/Sequence.h"

namespace pellora {

/// Owns the tiles and runs the cycle of a drop: the piece falls, the sand settles, a region of one colour
/// that joins both edges is cleared and the sand settles again, and at last the game-over line is checked.
/// The steps are sequences that interleave at their waits; they go on while the panel is hidden.
/// Made by `buildBoard`. Pointers to tiles stay valid until the next `CreateBoard`.
class Board2d : public Component {
public:
    struct ColorCounts {
        /// Most grains first.
        std::vector<std::pair<SandColor, int>> colors;
        int total = 0;
    };

    /// Raised at the end of every clear check, whatever it found.
    static inline Event<> OnMergedCompleted;

    /// The background and the tiles' parent lie under the main area, whose size sets that of the cells.
    Board2d(Node& mainArea, Node& background, Node& tiles)
        : boardMainAreaSprite(mainArea), boardBgParent(background), tilesParent(tiles) {}

    TileGrid cells;
    /// The pitch of the cells in world units.
    float tileSize = 0;

    /// While set, the board shows its sand as it stood in the first frame drawn so, at this opacity, and the
    /// sand's motions go on unseen: a screen that leaves holds still as it fades.
    std::optional<float> stillSand;
    /// A falling piece holds still; set for as long as a clear runs.
    bool fallingIsPaused = false;
    /// The settle gives up before its next pass.
    bool organizeIsPaused = false;
    bool isOrganizing = false;
    /// A piece is falling.
    bool isShapeWaiting = false;
    /// No piece fits and no clear is looked for.
    bool gameOverFlag = false;
    /// There has been a clear since the last landing.
    bool turnComboFlag = false;

    int comboCount = 0;
    /// Landings without a clear since the last one, and how many of them a combo survives.
    int NoRowsMatchCounter = 0;
    int NoRowsMatchLimit = 2;
    /// The palette colour of the last region that the search tried.
    Color lastMatchedPixelColor = Color::clear();

    /// Waits per second, of the fall and of the settle; a wait lasts at least a frame.
    float FallSpeed = 100;
    float organizeSpeed = 60;

    // The grid (Board2d.cpp).

    static int BoardRows();
    static int BoardCols();
    /// Sand in this row or above it ends the game.
    static int GameOverLineLimit();
    TileGrid& Cells() { return cells; }

    /// Lays out an empty grid and moves the session's barrier onto the game-over line.
    void CreateBoard();
    /// Empties the board and ends whatever was moving on it, without running its completions.
    void Reset();
    /// Shows or hides the cells, a few rows a frame. `onComplete` may be empty.
    void ChangeCellsStatus(bool status, Action onComplete);

    /// A `darkenFactor` of 0 draws a random shade.
    void SetTile(int row, int col, SandColor baseColor, float darkenFactor);
    /// Null outside the grid.
    SimpleTile* GetTile(int row, int col);
    void UpdateTilesColor();

    int GetLowestEmptyRow() const;
    int GetLowestEmptyRowInCol(int col) const;
    /// The leftmost grain just below the lowest empty row; (0, 0) when there is none.
    CellIndex GetHighestRowNCol() const;
    bool isTileOccupiedAboveLine() const;
    TileList GetTilesWithSameColor(SandColor color);
    /// 0..1, of the whole grid.
    float GetFilledPercentage() const;

    // Positions, in world units (BoardPositions.cpp).

    Vec2 GetTilePosition(int row, int col) const;
    Vec2 GetTileLocalPosition(int row, int col) const;
    /// The cell whose lower-left corner is the grid corner nearest to the point: not the one around it.
    SimpleTile& GetTileAtPosition(Vec2 findPosition);
    Vec2 GetHighestPixelPos() const;
    /// Where the scores of clears pop up, in screen pixels.
    Vec2 centreOnScreen() const;
    /// Keeps the centre of a dragged piece of that size over the board or below it.
    Vec2 CheckNAlterDesirePosition(Vec2 position, Vec2 size) const;

    // Falling and settling (BoardMotion.cpp).

    /// Row 0 of the matrix is the piece's top; its lower-left corner goes on the start cell.
    bool CanPlacePiece(const IntMatrix& pieceMatrix, int startRow, int startCol) const;
    /// Lays a piece that fits and starts its fall, which may end inside the call.
    /// `blocks` has the bottom row first.
    PiecePlacementSide PlacePiece(const IntMatrix& pieceMatrix, int startRow, int startCol,
                                  const std::vector<Block2D>& blocks);
    /// Starts the settle, unless one is running. It ends in a clear check.
    void OrganizePixels();
    void SetOrganizePause(bool paused) { organizeIsPaused = paused; }
    /// Stores how full and how high the board is, and reports it when it gets crowded.
    void EventForBoardFill(int OccupiedCount) const;

    // Clearing (BoardClears.cpp).

    /// Starts a clear check. The callback learns whether a region was swept.
    void CheckForMatchingRows(std::function<void(bool)> OnMatchCheckCompleted);
    /// A clear that is stopped half way loses the grains it has swept and lets go of the pause flags.
    void StopMatchCheckCoroutine();
    /// (none, `Clear`) when no region joins the edges.
    std::pair<std::optional<Region>, SandColor> IsConnectedEdgeToEdge();
    bool IterativeFloodFill(int startRow, int startCol, SandColor targetColor, Region& visited) const;
    void ScoreDisplayAndAnim(const Region& visited, Color color);
    static void AddScore(int score, int comboCounter, Color color, Vec2 screenPosition);

    // Removing chosen grains, for the wand and the revives (BoardRemoval.cpp). Completions may be empty.

    /// Shrinks the grains away while all sand holds still, then starts the settle and completes.
    void DestroyTiles(TileList tilesToDestroy, Action OnAllDestroyed = {});
    void DestoryTilesOfColors(const std::vector<SandColor>& colors);
    void DestoryTilesOfColor(SandColor color) { DestoryTilesOfColors({color}); }
    /// The side-by-side region around `GetHighestRowNCol`. Never completes when that is (0, 0).
    void DestoryTilesOfHighestConnectedTileColor(Action onAllDestroyed);
    void DestoryColorTilesOfMostScateredColor();
    ColorCounts GetMostDenseColor() const;
    /// The colour whose grains lie furthest apart on average; `Clear` when none has two.
    SandColor GetMostScatteredColor() const;

    // The end of a game (BoardGameOver.cpp).

    /// Offers to continue when sand has reached the line.
    void CheckGameOver();
    /// Stops the flash of the grains above the line.
    void ResetGameOver();
    static void HandleContinueScreenPop(bool didRevive);
    void CheckForDangerFlashAnim() const;

private:
    Sequence animateTiles();
    Sequence switchCells(bool status, Action onComplete);
    void repairCells();
    void endMotions();
    void layOut();

    Sequence ShapeFalling(TileList grains);
    void land(const TileList& grains);
    Sequence settle();
    void finishSettle(int occupiedCount);
    bool sandIsHeld() const { return isClearing_ || removalsRunning_ > 0; }

    Sequence clear(Region region, SandColor color, std::function<void(bool)> onSwept);
    void setClearing(bool clearing);
    void celebrate(const Region& region, SandColor color);
    Sequence sweep(Region region);
    void vacateSweptCells();

    Sequence removeTiles(TileList tiles, Action onAllDestroyed);
    static Sequence shrinkAway(TileList tiles);
    TileList grainsWhere(const std::function<bool(const SimpleTile&)>& wanted);
    TileList grainsAboveLine();

    Handle<Node> boardMainAreaSprite;
    Handle<Node> boardBgParent;
    Handle<Node> tilesParent;
    /// The centre of cell (0, 0) in the space of `tilesParent`.
    Vec2 firstCell_{0, 0};

    /// Owns the fall, the settle, the clear check and the removals.
    Scope motions_;
    SequenceHandle settleCoroutine_;
    SequenceHandle matchCheckCoroutine;
    /// The grains of a falling piece while it waits for a clear to end; its landing starts the next settle.
    std::optional<TileList> pausedShapeList;
    bool isClearing_ = false;
    int removalsRunning_ = 0;
};

}  // namespace pellora
