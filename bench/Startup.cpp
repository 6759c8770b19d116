#include "Startup.h"

#include <cstdio>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DrawnApp.h"

namespace pellora {

void drawFirstFrame(const std::filesystem::path& dataDir) {
    // On a machine without a sound card, the drivers' complaints would bury the results.
    if (!std::freopen("/dev/null", "w", stderr)) std::_Exit(EXIT_FAILURE);
    App app({.dataDir = dataDir});
    Renderer renderer(benchWindowSize);
    app.engine().step();
    renderer.draw();
    renderer.present();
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

double childrenCpuMilliseconds() {
    rusage used{};
    getrusage(RUSAGE_CHILDREN, &used);
    return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
}

/// A first launch, on an empty data folder. It leaves out the desktop's share, opening the window.
void Startup(benchmark::State& state) {
    const double cpuBefore = childrenCpuMilliseconds();
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder folder;
        if (!launch(folder.path())) {
            state.SkipWithError("The app did not start");
            break;
        }
    }
    state.counters["app_cpu_ms"] = {childrenCpuMilliseconds() - cpuBefore, benchmark::Counter::kAvgIterations};
}
BENCHMARK(Startup)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora
