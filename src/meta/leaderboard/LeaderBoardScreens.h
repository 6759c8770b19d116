// The templates of the leaderboard and its nickname dialog.
#pragma once

#include "foundation/screens/ScreensManager.h"
#include "meta/leaderboard/LeaderBoardScreen.h"
#include "meta/profile/NameAndAvatarSelectionScreen.h"

namespace pellora {

inline std::vector<PrefabClass> leaderBoardScreens() {
    return {
        // A hundred rows are too many to keep, and the next opening must not begin with stale ones.
        destroyedAfterPop(fullScreen<LeaderBoardScreen>(ScreenType::LeaderBoard)),
        smallScreen<NameAndAvatarSelectionScreen>(ScreenType::NameAndAvatarSelectionScreen),
    };
}

}  // namespace pellora
