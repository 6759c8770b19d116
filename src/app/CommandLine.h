// The options that the game and the script player share.
#pragma once

#include <optional>
#include <string_view>

#include "app/App.h"

namespace CLI {
class App;
}

namespace pellora {

/// Adds --data-dir and --size, which fill in `options`.
void addAppOptions(CLI::App& command, AppOptions& options);

/// The status to exit with when the program should not go on: after --help or --version, or after one line
/// about a bad option.
std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv);

}  // namespace pellora
