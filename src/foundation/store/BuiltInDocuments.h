// What the game runs on until the remote config has been heard from.
#pragma once

#include <vector>

#include "foundation/records/FeaturesConfig.h"
#include "foundation/records/IAPProductDef.h"

namespace pellora {

/// The features config.
std::vector<FeaturesConfig> defaultFC();
/// The catalogue.
std::vector<IAPProductDef> IAPs_Defualt();

}  // namespace pellora
