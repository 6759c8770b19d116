// The sand board's share of a frame.
#include <benchmark/benchmark.h>

#include "ThreadTime.h"
#include "support/BoardTest.h"

namespace pellora {
namespace {

constexpr int rowsBelowLine = 75;

class FullBoard : public BoardTest {
public:
    using BoardTest::board;
    using BoardTest::grainsOf;

    /// Red up to the game-over line, with a last column of that colour.
    static void lay(SandColor lastColumn) {
        const int cols = Board2d::BoardCols();
        board().Reset();
        fill(0, 0, rowsBelowLine, cols - 1, SandColor::Red);
        fill(0, cols - 1, rowsBelowLine, 1, lastColumn);
    }

private:
    void TestBody() override {}
};

void SettlePass(benchmark::State& state) {
    const FullBoard app;
    FullBoard::lay(SandColor::Blue);
    while (state.KeepRunning()) benchmark::DoNotOptimize(settlePass(FullBoard::board().cells, moveGrain));
}
BENCHMARK(SettlePass)->Unit(benchmark::kMicrosecond);

void ClearSearch(benchmark::State& state) {
    const FullBoard app;
    FullBoard::lay(SandColor::Blue);
    while (state.KeepRunning()) benchmark::DoNotOptimize(FullBoard::board().IsConnectedEdgeToEdge());
}
BENCHMARK(ClearSearch)->Unit(benchmark::kMicrosecond);

/// The longest frame from the search that finds the region to the emptied board.
void ClearFrame(benchmark::State& state) {
    const FullBoard app;
    while (state.KeepRunning()) {
        FullBoard::lay(SandColor::Red);
        delayedCall(appOwner(), 0, [] { FullBoard::board().OrganizePixels(); });
        double worst = 0;
        while (FullBoard::grainsOf(SandColor::Red) > 0) {
            const double start = threadMilliseconds();
            engine().step();
            worst = std::max(worst, threadMilliseconds() - start);
        }
        state.SetIterationTime(worst / 1000);
    }
}
BENCHMARK(ClearFrame)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora
