// The looks of a bomb: its flight and its splash. Both are built in the world, at a `size` in world units.
#pragma once

#include "engine/scene/Node.h"

namespace pellora {

/// A bomb with a burning fuse, which grows from nothing where it is put.
Node& showBomb(Node& world, Vec2 position, float size);

/// Plays a splash that reaches `size` across, and then destroys it.
void showBombSplash(Node& world, Vec2 position, float size);
inline constexpr float bombSplashSeconds = 0.65f;

}  // namespace pellora
