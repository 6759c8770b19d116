// The moments of a game that are reported or remembered.
#pragma once

#include <string>

namespace pellora {

/// The bare name goes to analytics, and the name with the base parameters to attribution.
void reportGameEvent(const std::string& name);

/// Until the player has cleared a region of their own, the game shows a hint and hides the power-ups.
bool isFirstLineCleared();
void setFirstLineCleared();

}  // namespace pellora
