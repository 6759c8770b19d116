#pragma once

#include "foundation/screens/ScreensManager.h"
#include "meta/privacy/ZQGDPRScreen.h"
#include "meta/rating/ReviewUsScreen.h"
#include "meta/settings/Settings.h"

namespace pellora {

/// The templates of the settings and the dialogs that they open.
inline std::vector<PrefabClass> settingsScreens() {
    return {
        fullScreen<Settings>(ScreenType::Settings),
        smallScreen<ZQGDPRScreen>(ScreenType::GDPRScreen),
        smallScreen<ReviewUsScreen>(ScreenType::ReviewUsScreen),
    };
}

}  // namespace pellora
