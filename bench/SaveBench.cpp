// The main thread's share of a save.
#include <benchmark/benchmark.h>

#include "platform/storage/Files.h"
#include "session/save/GameDataManager.h"
#include "support/SessionTest.h"

namespace pellora {
namespace {

class CrowdedGame : public SessionTest {
public:
    CrowdedGame() {
        game().Init();
        fill(0, 0, Board2d::GameOverLineLimit(), Board2d::BoardCols() - 1, SandColor::Red);
    }

private:
    void TestBody() override {}
};

void SaveSnapshot(benchmark::State& state) {
    const CrowdedGame app;
    while (state.KeepRunning()) {
        GameDataManager::Instance().FetchAllGameDataAndSave();
        state.PauseTiming();
        platform::files().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveSnapshot)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora
