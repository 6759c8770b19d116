// A shared leaderboard server that holds a million profiles.
#pragma once

#include <filesystem>

#include "support/PostgresServer.h"

namespace pellora {

/// Started by the first benchmark that needs it, and stopped at the end of the program. Its data is filled by
/// the first run and kept in the build folder for later ones.
PostgresServer& crowdedServer();

/// A folder in the kept data that no later run of a benchmark removes, for what its players keep.
std::filesystem::path crowdedServerFolder(const std::string& name);

}  // namespace pellora
