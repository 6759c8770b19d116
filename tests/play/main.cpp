/*
 * Plays a script against the app and turns the outcome into an exit status. The options start from
 * fixed defaults, the command line changes them, and only then does playThrough() open the script
 * and build the app. Success needs both a script that passed and no exception caught by the
 * engine.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "play/Script.h"

namespace {

using namespace pellora;

void addPlayOptions(CLI::App& command, EngineOptions& options) {
    command.add_option("--seed", options.seed, "Seeds the random numbers (default: 1)")->type_name("N");
    const auto setDate = [&options](const std::string& text) {
        // Writes straight into options, which must therefore outlive the parsing.
        options.virtualDate = DateTime::parse(text);
        if (!options.virtualDate) throw CLI::ValidationError("--now", "expected 'YYYY-MM-DD HH:MM:SS'");
    };
    command
        .add_option_function<std::string>("--now", setDate,
                                          "The date at the start (default: 2025-03-10 12:00:00)")
        ->type_name("DATE");
}

bool playThrough(const AppOptions& options, const std::string& scriptPath) {
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        // On some systems a directory opens like a file and then reads as empty, which would pass
        // as a script without lines.
        if (!file || std::filesystem::is_directory(scriptPath))
            throw std::runtime_error("cannot read " + scriptPath);
    }
    App app(options);
    // For "-" the file was never opened, and the script comes from standard input.
    const bool passed = play::runScript(file.is_open() ? file : std::cin);
    app.engine().quit();
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options{.engine = {.seed = 1, .virtualDate = DateTime::of(2025, 3, 10, 12)}, .scripted = true};
    std::string scriptPath;

    CLI::App command("Plays Pellora from a script, without a window (see docs/testing.md).", "pellora-play");
    // Applies only to options added after it, so it precedes them. Of a repeated option the last
    // one counts; SCRIPT opts out below.
    command.option_defaults()->take_last();
    addAppOptions(command, options);
    command.get_option("--data-dir")->required()->description("Where the game keeps its files");
    addPlayOptions(command, options.engine);
    command.add_option("SCRIPT", scriptPath, "The script's file, or - for standard input")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    if (const auto status = parseCommandLine(command, argc, argv)) return *status;

    try {
        // The count is read after playThrough() has destroyed the app, so exceptions caught while
        // it shut down also fail the run.
        return playThrough(options, scriptPath) && caughtExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pellora-play: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
