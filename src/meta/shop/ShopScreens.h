#pragma once

#include "foundation/screens/ScreensManager.h"
#include "meta/shop/AdFreeDialog.h"
#include "meta/shop/ShopManager.h"

namespace pellora {

/// The templates of the screens that sell.
inline std::vector<PrefabClass> shopScreens() {
    return {
        fullScreen<ShopManager>(ScreenType::ShopManager),
        smallScreen<AdFreeDialog>(ScreenType::AdFreeDialog),
    };
}

}  // namespace pellora
