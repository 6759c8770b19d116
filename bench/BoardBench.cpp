// The sand board's share of a frame.
#include <chrono>

#include <benchmark/benchmark.h>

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
    using Clock = std::chrono::steady_clock;
    const FullBoard app;
    while (state.KeepRunning()) {
        FullBoard::lay(SandColor::Red);
        delayedCall(appOwner(), 0, [] { FullBoard::board().OrganizePixels(); });
        Clock::duration worst{};
        while (FullBoard::grainsOf(SandColor::Red) > 0) {
            const Clock::time_point start = Clock::now();
            engine().step();
            worst = std::max(worst, Clock::now() - start);
        }
        state.SetIterationTime(std::chrono::duration<double>(worst).count());
    }
}
BENCHMARK(ClearFrame)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora
