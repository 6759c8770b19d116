#pragma once

#include <array>

#include "foundation/util/EnumDescription.h"

namespace pellora {

enum class SceneName { Splash, Home, GamePlay, Journey };

/// `GetDescription` gives the name under which the engine knows the scene.
constexpr auto enumMembers(SceneName) {
    return std::to_array<EnumMember<SceneName>>({
        {SceneName::Splash, "Splash"},
        {SceneName::Home, "Home", "HomePellora"},
        {SceneName::GamePlay, "GamePlay", "GamePellora"},
        {SceneName::Journey, "Journey", "StageScreen"},
    });
}

}  // namespace pellora
