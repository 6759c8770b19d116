// The pictures that a player can choose to be seen as.
#pragma once

#include <string_view>

#include "engine/gfx/Sprite.h"

namespace pellora {

/// Profiles hold an avatar's number, so the numbers must keep their pictures.
inline constexpr int avatarCount = 12;

/// Anything but the number of an avatar means avatar 0.
int avatarNumber(int stored);
int avatarNumber(std::string_view stored);
/// The one that this player chose.
int ownAvatarNumber();

Sprite avatarSprite(int number);

}  // namespace pellora
