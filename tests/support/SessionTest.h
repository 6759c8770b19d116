// The base of every test that needs the game screen.
#pragma once

#include <string>

#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/scenes/Panel.h"
#include "session/SandGameUIManager.h"
#include "session/SessionPorts.h"
#include "session/hud/GameScreenLayout.h"
#include "support/FoundationTest.h"

namespace pellora {

/// The real game screen, shown and set up, for a player who is through both tutorials. No game has begun:
/// `game().Init()` starts or resumes one. Every screen without a template is a `FakeScreen`.
class SessionTest : public FoundationTest {
protected:
    SessionTest() {
        StoredFlag{"VisualTutorialCompleted"}.set(true);
        PlayerPrefManager::Set(PlayerPrefKeys::TutorialShown, 1);
        startSession();
    }

    /// Ends the app and starts it again on the same data folder.
    void restart(const EngineOptions& options = repeatableEngine()) {
        FoundationTest::restart(options);
        startSession();
    }

    static SandGameManager& game() { return *SandGameManager::Instance; }
    static SandGameUIManager& ui() { return gameScreen(); }
    static Board2d& board() { return game().board(); }
    static SimpleTile& tile(int row, int col) { return *board().GetTile(row, col); }
    static Piece2D& piece(int slot) { return *ui().pieces.at(slot); }

    /// Settled sand, with its lower-left grain on (row, col).
    static void fill(int row, int col, int rows, int cols, SandColor color) {
        for (int r = row; r < row + rows; ++r) {
            for (int c = col; c < col + cols; ++c) board().SetTile(r, c, color, 1);
        }
    }

    static void runUntilAtRest() {
        EXPECT_TRUE(runUntil(
            [] { return !board().isShapeWaiting && !board().isOrganizing && !board().fallingIsPaused; }));
    }

private:
    void startSession() {
        for (int type = 0; type < screenTypeCount; ++type) {
            screens().prefabsclass.push_back(smallScreen<FakeScreen>(static_cast<ScreenType>(type)));
        }
        connectSessionPorts();
        SceneParent& panel = addPanel(scenes().create("game"), SceneName::GamePlay);
        buildGameScreen(panel);
        canvas = panel.mainCanvas;
        SceneLoadingManager::instance->currentParent = panel;
        panel.EnableParent();
        runSeconds(0.5);
    }
};

}  // namespace pellora
