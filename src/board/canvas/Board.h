// A sand board for the canvas, with plain colours for its sands. No scene holds one at present.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "board/canvas/SimpleBoardTile.h"
#include "board/sand/RegionSearch.h"
#include "board/sand/SandRules.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/time/Sequence.h"

namespace pellora {

class Block;

/// Runs the cycle of `Board2d` with its own pacing and game-over line, and with row 0 of a piece at the
/// bottom. Add it to a sized node under a canvas, call `CreateBoard` once, and show it with
/// `ChangeCellsStatus`.
class Board : public Component {
public:
    using Tiles = std::vector<SimpleBoardTile*>;

    /// Raised at the end of every match check, whatever it found.
    static inline Event<> OnMergedCompleted;

    CanvasGrid cells;
    /// The side of a cell in canvas units.
    float tileSize = 0;
    /// Sand in this row or above it ends the game.
    int GameOverLineLimit = 80;
    Handle<Node> gameOverBarrier;

    /// Waits a second of the fall and of the settle; each lasts at least a frame.
    float FallSpeed = 100;
    float organizeSpeed = 60;

    // These mean what they do on `Board2d`.

    bool isShapeWaiting = false;
    bool isOrganizing = false;
    bool fallingIsPaused = false;
    bool organizeIsPaused = false;
    bool turnComboFlag = false;
    bool gameOverFlag = false;
    int comboCount = 0;
    int NoRowsMatchCounter = 0;
    int NoRowsMatchLimit = 2;
    Color lastMatchedPixelColor = Color::clear();

    // The grid (Board.cpp).

    static int BoardRows();
    static int BoardCols();
    CanvasGrid& Cells() { return cells; }

    /// Zero unless the board is on a canvas.
    Vec2 GetBoardSize() const;
    /// Lays out the hidden cells with their frame, and makes the session's tray as wide as that.
    void CreateBoard();
    /// Shows or hides the cells, ten rows a frame. Showing also repairs them and starts the settle.
    void ChangeCellsStatus(bool status, Action OnComplete = {});
    /// Empties the cells that a stopped clear left behind, and repaints or drops grains without a colour.
    void SetTitleEmptyIfDestroying();
    /// Empties the board and ends whatever was moving on it.
    void Reset();

    /// A transparent `baseColor` empties the cell.
    void SetTile(int row, int col, Color baseColor, Color visibleColor);
    /// Null outside the grid.
    SimpleBoardTile* GetTile(int row, int col);
    /// Screen points.
    Vec2 GetTilePosition(int row, int col) const;
    Vec2 GetHighestPixelPos() const;
    /// The cell whose lower-left corner is the grid corner nearest to the screen point.
    SimpleBoardTile& GetTileAtPosition(Vec2 position);
    Vec2 GetTileLocalPosition(int row, int col) const;

    bool isTileOccupiedAboveLine() const { return highestOccupiedRow(cells) >= GameOverLineLimit; }
    int GetLowestEmptyRow() const { return lowestEmptyRow(cells); }
    int GetLowestEmptyRowInCol(int col) const { return lowestEmptyRowInCol(cells, col); }
    /// The leftmost grain just below the lowest empty row; (0, 0) when there is none.
    CellIndex GetHighestRowNCol() const;
    Tiles GetTilesWithSameColor(Color color);

    // Falling and settling (BoardSand.cpp).

    bool CanPlacePiece(const IntMatrix& pieceMatrix, int startRow, int startCol) const;
    /// Lays a piece that fits, in the colours of its `blocks`, and starts its fall.
    PiecePlacementSide PlacePiece(const IntMatrix& pieceMatrix, int startRow, int startCol,
                                  const std::vector<Block*>& blocks);
    /// Starts the settle, unless one is running. It ends in a match check.
    void OrganizePixels();
    void SetOrganizePause(bool status) { organizeIsPaused = status; }
    /// Removes the grains at once, and starts the settle when they have faded.
    void DestroyTiles(const Tiles& tiles);

    // Clears and the end of a game (BoardMatches.cpp).

    /// Starts a match check. The callback learns whether a region was swept.
    void CheckForMatchingRows(std::function<void(bool)> OnMatchCheckCompleted);
    /// A clear that is stopped half way loses the grains it has swept and lets go of the pause flags.
    void StopMatchCheckCoroutine();
    /// The region and its base colour; (none, transparent) when no region joins the edges.
    std::pair<std::optional<Region>, Color> IsConnectedEdgeToEdge();
    bool IterativeFloodFill(int startRow, int startCol, Color targetColor, Region& visited) const;
    void ScoreDisplayAndAnim(const Region& visited, Color color);
    static void AddScore(int points, int combo, Color color, Vec2 screenPosition);

    /// Offers to continue when sand has reached the line.
    void CheckGameOver();
    void HandleContinueScreenPop(bool revived);
    void CheckForDangerFlashAnim() const;

private:
    void onStart() override;
    void onUpdate() override;

    bool checkAddress(const char* operation, int row, int col) const;
    Sequence showCells(bool status, Action onComplete);

    Sequence ShapeFalling(Tiles grains);
    Sequence settle();

    Sequence clear(Region region, std::function<void(bool)> onSwept);
    Sequence sweep(const Region& region, Tiles& swept);

    /// Owns the fall, the settle, the match check and the removals.
    Scope motions_;
    SequenceHandle matchCheckCoroutine;
};

}  // namespace pellora
