// Why the player's data could not reach the disk, and telling the player so.
#pragma once

#include <exception>
#include <optional>

namespace pellora::platform {

enum class WriteTrouble { DiskFull, ReadOnly, NoPermission, Failed };

/// For an `errno` value.
WriteTrouble writeTroubleOf(int error);
/// For what a failed write threw: a system error by its code, anything else as a plain failure.
WriteTrouble writeTroubleOf(const std::exception& failure);

/// The words that the player sees.
const char* toldText(WriteTrouble trouble);

/// Shows the player, once for each run of the app, that what they earn is not being stored. The game keeps
/// it and tries again; this only tells. For the main thread.
void tellWriteTrouble(WriteTrouble trouble);

}  // namespace pellora::platform
