#pragma once

#include <string>

namespace pellora {

enum class SceneName { Splash, Home, GamePlay, Journey };

/// The name under which the engine knows the scene.
inline std::string GetDescription(SceneName name) {
    constexpr const char* names[] = {"Splash", "HomePellora", "GamePellora", "StageScreen"};
    return names[static_cast<int>(name)];
}

}  // namespace pellora
