// The start-up benchmark launches this same program, so that loading the libraries is timed too.
#pragma once

#include <filesystem>

namespace pellora {

/// Followed by a data folder, it makes the program do `drawFirstFrame` in place of the benchmarks.
inline constexpr const char* firstFrameOption = "--first-frame";

/// Starts the app as a player's launch does, draws one frame, and ends the process on the spot.
[[noreturn]] void drawFirstFrame(const std::filesystem::path& dataDir);

}  // namespace pellora
