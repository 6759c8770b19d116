/*
 * Runs the game from the command line to the exit status: 0 after a normal run, 1 when an
 * exception ends it, or whatever the option parser decides.
 */
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/window/Window.h"
#include "platform/device/Device.h"

namespace {
/// Left to itself, the C library keeps the memory of every screen-sized picture that was ever freed.
void giveLargeBlocksBack() {
#ifdef __GLIBC__
    constexpr int largeBlockBytes = 3 << 20;
    // Blocks from 3 MiB up get their own mapping, which goes back to the system when freed.
    // Setting a threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * largeBlockBytes);
#endif
}
}  // namespace

int main(int argc, char** argv) {
    using namespace pellora;

    AppOptions options;
    CLI::App command("A puzzle of coloured sand.", "pellora");
    command.set_version_flag("--version", fmt::format("Pellora {}", platform::appVersion()));
    addAppOptions(command, options);
    if (const auto status = parseCommandLine(command, argc, argv)) return *status;

    // Comes before the app is built, so that its first large allocations already follow these
    // limits.
    giveLargeBlocksBack();
    try {
        App app(options);
        Window("Pellora", "icon").run(app.engine());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pellora: {}\n", error.what());
        return 1;
    }
}
