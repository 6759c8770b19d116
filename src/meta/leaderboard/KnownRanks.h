// The player's last known rank on each board, and the event that reports it.
#pragma once

#include <string>

namespace pellora {

/// Ignores a rank below 1, and a board that keeps none.
void saveUserRank(int rank, int type);
/// 0 while it is unknown.
int getUserRank(int type);

/// Tells attribution that a board was asked for. `origin` names the screen that opened the leaderboard.
void logEvents(int type, const std::string& origin);

}  // namespace pellora
