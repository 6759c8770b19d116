/*
 * Joins the screen prefabs of the feature folders into one flat list, which the splash scene hands
 * to `ScreensManager` when it is built.
 */
#include "app/scenes/AppScenes.h"
#include "devtools/DevScreens.h"
#include "foundation/dialogs/CommonDialogs.h"
#include "meta/daily/DailyBonusScreen.h"
#include "meta/leaderboard/LeaderBoardScreens.h"
#include "meta/rewards/RewardScreens.h"
#include "meta/settings/SettingsScreens.h"
#include "meta/shop/ShopScreens.h"
#include "session/dialogs/GameDialogs.h"

namespace pellora {

std::vector<PrefabClass> screenTemplates() {
    // clang-format off
    const std::vector<PrefabClass> groups[] = {
        commonDialogs(),
        shopScreens(),
        dailyBonusScreens(),
        gameDialogs(),
        rewardScreens(), settingsScreens(),
        leaderBoardScreens(),
        developerScreens(),
    };
    // clang-format on
    std::vector<PrefabClass> templates;
    // Copies follow the array, so order is kept between and within groups: groups of 3 and 2 give
    // 5 templates, the second group's first at index 3.
    for (const auto& group : groups) templates.insert(templates.end(), group.begin(), group.end());
    return templates;
}

}  // namespace pellora
