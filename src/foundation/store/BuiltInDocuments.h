// What the game runs on until the remote config has been heard from.
#pragma once

#include <vector>

#include "foundation/records/FeaturesConfig.h"
#include "foundation/records/IAPProductDef.h"

namespace pellora {

std::vector<FeaturesConfig> builtInFeaturesConfig();
std::vector<IAPProductDef> builtInCatalogue();

}  // namespace pellora
