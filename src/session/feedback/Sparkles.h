#pragma once

#include "engine/gfx/Particles.h"

namespace pellora {

/// Gold and white stars that fly out from a word on the canvas and die away.
ParticleStyle sparkleBurst();

}  // namespace pellora
