/*
 * Turns the command line into `AppOptions` and an optional exit status. A bad size throws inside
 * the parse and ends up in `parseCommandLine` as one line on stderr.
 */
#include "app/CommandLine.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace pellora {

namespace {
Vec2i parseSize(const std::string& text) {
    constexpr int shortest = 200;
    constexpr int longest = 8192;
    const std::vector<std::string> sides = split(text, 'x');
    const Vec2i size{parseNumber<int>(sides.front()).value_or(0), parseNumber<int>(sides.back()).value_or(0)};
    // Three comparisons bound both sides, since width may not exceed height: 1080x1920 passes,
    // 1920x1080 does not. A side that is no number counts as 0 and fails too.
    if (sides.size() != 2 || size.x < shortest || size.y > longest || size.x > size.y) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected an upright WIDTHxHEIGHT, each from {} to {}", shortest, longest));
    }
    return size;
}
}  // namespace

void addAppOptions(CLI::App& command, AppOptions& options) {
    command
        .add_option("--data-dir", options.dataDir,
                    "Where the game keeps its files (default: $XDG_DATA_HOME/pellora)")
        ->type_name("DIR");
    // The callback runs during the parse and holds a reference, so `options` must still be alive
    // then.
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.engine.screenSize = parseSize(text); },
            "The phone screen to lay out for, in pixels (default: 1080x1920)")
        ->type_name("WxH");
}

std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // `Success` derives from `ParseError`, so it has to be caught first, or --help would count
        // as an error.
        return command.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", command.get_name(), error.what());
        return 2;
    }
}

}  // namespace pellora
