#include "Startup.h"

#include <cstdio>
#include <fstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DrawnApp.h"
#include "ThreadTime.h"

namespace pellora {

namespace {
/// In the data folder: the processor time of the launched program's main thread.
constexpr const char* reportFile = "milliseconds.txt";
}  // namespace

void drawFirstFrame(const std::filesystem::path& dataDir) {
    // On a machine without a sound card, the drivers' complaints would bury the results.
    if (!std::freopen("/dev/null", "w", stderr)) std::_Exit(EXIT_FAILURE);
    App app({.dataDir = dataDir});
    Renderer renderer(benchWindowSize);
    app.engine().step();
    renderer.draw();
    renderer.present();
    const double milliseconds = threadMilliseconds();
    std::ofstream(dataDir / reportFile) << milliseconds;
    std::_Exit(caughtExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

namespace {

bool launch(std::string dataDir) {
    std::string program = "/proc/self/exe";
    std::string option = firstFrameOption;
    char* const arguments[] = {program.data(), option.data(), dataDir.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// A first launch, on an empty data folder. It leaves out the desktop's share, opening the window.
void Startup(benchmark::State& state) {
    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder folder;
        if (!launch(folder.path())) {
            state.SkipWithError("The app did not start");
            break;
        }
        double milliseconds = 0;
        std::ifstream(folder.path() / reportFile) >> milliseconds;
        total += milliseconds;
    }
    state.counters["main_thread_ms"] = {total, benchmark::Counter::kAvgIterations};
}
BENCHMARK(Startup)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora
