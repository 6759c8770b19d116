// The remote game parameters: named values that overwrite the game's tuning.
#pragma once

#include "foundation/records/FeaturesConfig.h"

namespace pellora {

/// Applies the entries of the `GameParam` record in their order, and ignores names that it does not know.
/// Throws `JsonError` at a list or a value that cannot be read; what came before it stays applied.
void applyGameParameters(const FeaturesConfig& record);

}  // namespace pellora
