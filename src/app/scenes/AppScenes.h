// What the three scenes hold.
#pragma once

#include <vector>

#include "foundation/screens/ScreensManager.h"

namespace pellora {

/// The splash, with the managers that last for the whole run.
void buildSplashScene(Node& scene);
void buildHomeScene(Node& scene);
void buildGameScene(Node& scene);

std::vector<PrefabClass> screenTemplates();

}  // namespace pellora
