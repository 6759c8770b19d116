// A walk through every screen that shows stored or remote data.
#pragma once

#include <string>
#include <vector>

namespace pellora::damage {

void runFor(double seconds);

/// From the splash into the game, past whatever opens on the way.
void enterGame();

/// From the splash through the home screen's tabs and the settings, and then a game to its end. Damaged data
/// may take a control away, so one that does not show is passed over; their names are returned. Throws if the
/// player gets stuck.
std::vector<std::string> tourTheApp();

}  // namespace pellora::damage
