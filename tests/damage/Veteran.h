// The sound data that the tests damage.
#pragma once

#include <filesystem>
#include <string>

namespace pellora::damage {

/// Fills `dataDir` for a player with gems, a purchase, cached leaderboards, a gift waiting in the cloud, a
/// remote config with every kind of record, and a saved game one clear short of a new colour. The table
/// `wanted(key, sample)` of the preferences lists the keys that the game asks for, each with a sound value.
void makeVeteran(const std::filesystem::path& dataDir);

/// A file of tests/play/fixtures/.
std::string fixture(const std::string& name);

void writeFile(const std::filesystem::path& file, const std::string& content);
/// Makes `to` a copy of `from`, whatever it held.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace pellora::damage
