// The leaderboard pages that `AppManager` keeps on the device, to spare the cloud a query at every visit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/LeaderBoard.h"

namespace pellora {

class LeaderboardCache {
public:
    /// A page's key is one of these and its `LeaderBoardTypes` number.
    static constexpr const char* pageKeyPrefix = "LB_";
    static constexpr const char* ownPageKeyPrefix = "OwnLB_";

    /// A page that is already there stays until `clearSaveData`.
    void saveLB(const std::vector<LeaderBoard>& list, const std::string& key);
    /// None when it is absent or damaged.
    std::optional<std::vector<LeaderBoard>> getSavedLB(const std::string& key);
    /// Drops the pages of the three top-100 boards.
    void clearSaveData();
    /// Whether the pages are still good: under 3 days old, the best score unchanged, and the device online.
    bool isOfflineLBApplied();
    int getUserMaxScore();
};

}  // namespace pellora
