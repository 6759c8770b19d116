#include <string_view>

#include <benchmark/benchmark.h>

#include "Startup.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == pellora::firstFrameOption) pellora::drawFirstFrame(argv[2]);

    // The hour of play is slow, so it runs only when a filter asks for it.
    benchmark::SetBenchmarkFilter("-PlayHour");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
