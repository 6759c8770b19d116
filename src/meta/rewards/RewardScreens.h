#pragma once

#include "foundation/screens/ScreensManager.h"
#include "meta/rewards/DiamondsAnimScreen.h"
#include "meta/rewards/VideoAd.h"

namespace pellora {

/// The templates of the two screens behind every reward.
inline std::vector<PrefabClass> rewardScreens() {
    return {
        smallScreen<VideoAd>(ScreenType::VideoAd),
        smallScreen<DiamondsAnimScreen>(ScreenType::DiamondsAnimScreen),
    };
}

}  // namespace pellora
