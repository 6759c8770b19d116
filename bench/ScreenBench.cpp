// The frames of a screen's first opening, when nothing of it is built or rasterised yet.
#include "DrawnApp.h"

namespace pellora {
namespace {

/// Taps the controls in turn and times the last. The time shown is the mean frame's.
void FirstOpening(benchmark::State& state, const std::vector<std::string>& controls) {
    DrawnApp app;
    FrameTimes times;
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string& control : controls) times = app.open(control);
        state.SetIterationTime(times.total / times.count / 1000);
    }
    state.counters["worst_ms"] = times.worst;
}

void once(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(FirstOpening, game, {"play"})->Apply(once);
BENCHMARK_CAPTURE(FirstOpening, pause, {"play", "pause"})->Apply(once);
BENCHMARK_CAPTURE(FirstOpening, shop, {"shop"})->Apply(once);
BENCHMARK_CAPTURE(FirstOpening, daily, {"daily"})->Apply(once);
BENCHMARK_CAPTURE(FirstOpening, ranks, {"leaderboard"})->Apply(once);
BENCHMARK_CAPTURE(FirstOpening, settings, {"settings"})->Apply(once);

}  // namespace
}  // namespace pellora
