// Values that the screens share: who is a developer, the countries, and some preference keys.
#pragma once

#include <string>
#include <vector>

#include "engine/core/AppLocal.h"

namespace pellora {

struct UIGlobals {
    UIGlobals();

    /// True until start-up has asked the services.
    bool isDeveloperUser = true;
    /// The user ids that count as developers, from the setting of that name.
    std::vector<std::string> developerIds;
    /// The US states with privacy rules of their own.
    std::vector<std::string> privacyPolicyUSStates{"California", "Colorado", "Connecticut", "Virginia"};

    /// The names of `allCountries()` joined by "$", and their codes joined by ",".
    static std::string countryNameList();
    static std::string countryShortNameList();

    static constexpr const char* lastDailyRewardGotDTKey = "lastDailyRewardGotDTKey";
    static constexpr const char* LeagueStartDt = "installDt";
    static constexpr const char* LeagueEndDt = "installDt";
    static constexpr const char* globalUserRank = "globalUserRank";
    static constexpr const char* countryUserRank = "countryUserRank";
    static constexpr const char* leagueUserRank = "leagueUserRank";
    static constexpr const char* relativeGlobalUserRank = "relativeGlobalUserRank";
    static constexpr const char* relativeCountryUserRank = "relativeCountryUserRank";
    static constexpr const char* relativeLeagueUserRank = "relativeLeagueUserRank";
    static constexpr const char* noOfLifesKey = "noOfLifes";
};

inline UIGlobals& uiGlobals() {
    return appLocal<UIGlobals>();
}

}  // namespace pellora
