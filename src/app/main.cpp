#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/window/Window.h"
#include "platform/device/Device.h"

int main(int argc, char** argv) {
    using namespace pellora;

    AppOptions options;
    CLI::App command("A puzzle of coloured sand.", "pellora");
    command.set_version_flag("--version", fmt::format("Pellora {}", platform::appVersion()));
    addAppOptions(command, options);
    if (const auto status = parseCommandLine(command, argc, argv)) return *status;

    try {
        App app(options);
        Window("Pellora").run(app.engine());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pellora: {}\n", error.what());
        return 1;
    }
}
