// The base of every test that needs the live board.
#pragma once

#include "board/sand/SandMotion.h"
#include "board/theme/ThemeManager.h"
#include "support/FakeBoardSession.h"
#include "support/FoundationTest.h"

namespace pellora {

/// An empty board in the default theme, with a fake session and fakes for the screens that it opens.
class BoardTest : public FoundationTest {
protected:
    BoardTest() { startBoard(); }

    /// Ends the app and starts it again on the same data folder.
    void restart(const EngineOptions& options = repeatableEngine()) {
        FoundationTest::restart(options);
        startBoard();
    }

    static FakeBoardSession& session() { return dynamic_cast<FakeBoardSession&>(boardSession()); }
    static Board2d& board() { return *boardSession().board(); }
    static SimpleTile& tile(int row, int col) { return *board().GetTile(row, col); }

    /// Settled sand, with its lower-left grain on (row, col).
    static void fill(int row, int col, int rows, int cols, SandColor color) {
        for (int r = row; r < row + rows; ++r) {
            for (int c = col; c < col + cols; ++c) board().SetTile(r, c, color, 1);
        }
    }

    /// Drops a solid block of grains.
    static PiecePlacementSide drop(int row, int col, int rows, int cols, SandColor color) {
        const IntMatrix matrix(rows, cols, 1);
        EXPECT_TRUE(board().CanPlacePiece(matrix, row, col));
        return board().PlacePiece(
            matrix, row, col, std::vector<Block2D>(static_cast<size_t>(rows) * cols, {.baseColor = color}));
    }

    /// Falling grains count, and so do those being swept.
    static int grainsOf(SandColor color) {
        const TileGrid& cells = board().cells;
        return static_cast<int>(std::ranges::count(cells, color, &SimpleTile::baseColor));
    }

    static bool boardIsBusy() {
        return board().isShapeWaiting || board().isOrganizing || board().fallingIsPaused ||
               std::ranges::any_of(board().cells, &SimpleTile::markedForRemoval);
    }

    static void runUntilAtRest() {
        EXPECT_TRUE(runUntil([] { return !boardIsBusy(); }));
    }

    static bool sandIsHanging() {
        TileGrid copy = board().cells;
        return settlePass(copy, [](SimpleTile&, SimpleTile&) {}).moved;
    }

private:
    static void startBoard() {
        connectPort<BoardSessionPort, FakeBoardSession>(scenes().create("world"));
        ThemeManager::Instance().LoadGamePlayTheme();
        board().CreateBoard();
        for (const auto type :
             {ScreenType::ReviveScreen, ScreenType::GameOverScreen, ScreenType::PauseScreen}) {
            fakeScreen(type);
        }
    }
};

}  // namespace pellora
