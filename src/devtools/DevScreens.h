#pragma once

#include <vector>

#include "foundation/screens/ScreensManager.h"

namespace pellora {

/// The templates of the developer mode's screens.
std::vector<PrefabClass> developerScreens();

}  // namespace pellora
