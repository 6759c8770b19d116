// The background music.
#pragma once

#include "engine/audio/Synth.h"

namespace pellora::score {

/// Sixteen slow bars that loop without a seam: held chords, a bass, a rocking marimba and a kalimba tune.
Recipe music();

}  // namespace pellora::score
