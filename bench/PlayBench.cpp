#include <chrono>

#include <benchmark/benchmark.h>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "foundation/scenes/SceneLoadingManager.h"
#include "session/SandGameUIManager.h"
#include "session/SessionEvents.h"
#include "session/tutorial/TutorialManager.h"
#include "support/PlatformTest.h"
#include "support/Ui.h"

namespace pellora {
namespace {

constexpr int framesPerMove = 90;
constexpr int framesOfDrag = 20;
constexpr int movesPerRound = 3;
constexpr int framesPerRound = framesPerMove * movesPerRound;
constexpr int rounds = 8;

void enterPlay() {
    if (!runUntil([] { return shownScene() == SceneName::Home; })) throw std::runtime_error("No home screen");
    TutorialManager::setVisualTutorialCompleted(true);
    setFirstLineCleared();
    SceneLoadingManager::instance->OnPlayClick();
    runSeconds(2);
    if (!isVisible("#pause")) throw std::runtime_error("No game screen");
}

/// A half-full board in blocks of colour, over a band that clears after the next landing.
void layBoard() {
    constexpr int sandRows = 40;
    constexpr int bandRows = 8;
    constexpr int blockCols = 20;
    Board2d& board = *gameScreen().board;
    board.Reset();
    for (int row = 0; row < sandRows; ++row) {
        for (int col = 0; col < Board2d::BoardCols(); ++col) {
            board.SetTile(row, col, row < bandRows ? SandColor::Cyan : sandColorOfIndex(col / blockCols), 0);
        }
    }
}

/// Drags each tray piece in turn up above the sand and lets go.
void feedPointer(int frame) {
    constexpr Vec2 stepPixels{0, 26};
    const Node& slot = *gameScreen().pieces[frame / framesPerMove % traySlotCount]->node().parent();
    const int step = frame % framesPerMove;
    const Vec2 point = camera().worldToScreen(slot.worldPosition()) + stepPixels * static_cast<float>(step);
    if (step == 0) {
        input().feedPointerDown(point);
    } else if (step < framesOfDrag) {
        input().feedPointerMove(point);
    } else if (step == framesOfDrag) {
        input().feedPointerUp(point);
    }
}

/// Update and draw, through drags, falls and clears. The first round warms the caches and is not counted.
void PlayFrame(benchmark::State& state) {
    const TempFolder folder;
    setLogEcho(false);
    App app({.dataDir = folder.path(), .engine = repeatableEngine(), .scripted = true});
    enterPlay();
    Renderer renderer({540, 960});

    int frame = 0;
    const auto playFrame = [&] {
        if (frame % framesPerRound == 0) layBoard();
        feedPointer(frame++);
        const auto start = std::chrono::steady_clock::now();
        app.engine().step();
        renderer.draw();
        renderer.present();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    while (frame < framesPerRound) playFrame();

    double worst = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = playFrame();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(PlayFrame)->UseManualTime()->Iterations(rounds* framesPerRound)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora
