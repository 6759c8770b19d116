// A shared leaderboard server that holds a million profiles.
#pragma once

#include <filesystem>

#include "support/GameServer.h"

namespace pellora {

/// A game server in front of that database, started by the first benchmark that needs it, and stopped at the
/// end of the program. The database's data is filled by the first run and kept in the build folder for later
/// ones. It writes as a real server does, each commit safe on the disk before it is answered.
GameServer& crowdedServer();

/// A folder in the kept data that no later run of a benchmark removes, for what its players keep.
std::filesystem::path crowdedServerFolder(const std::string& name);

}  // namespace pellora
