// How `AppManager` applies the features config, the app's remote switchboard, and keeps it fresh.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "foundation/records/FeaturesConfig.h"

namespace pellora {

class RemoteFeatures {
public:
    /// Applies the stored list: the profile's install data, the A/B test and the game parameters. An error is
    /// logged, and leaves the rest unapplied.
    void setupLocalConfigs();
    /// The first record of that `FeaturesTypes` number.
    std::optional<FeaturesConfig> GetFeaturesConfig(int type);

    /// Refreshes the list if the last attempt is 12 hours old, and looks up a country that is still unknown.
    void APIScheduler();
    /// Stores and applies the remote list, if there is one.
    void getFeaturesConfigFromCloud();

    /// 0 for a text that is no number, or one below `minValue`.
    static int getIntValueFromString(std::string_view value, int minValue);
    static float getFloatValueFromString(std::string_view value, float minValue);

    /// The preference that `updateLastAPICallDate` stamps.
    static std::string apiCallDateKey(int fcType);
    static void updateLastAPICallDate(int fcType);
    /// A day ago when none is stored.
    static DateTime getLastDtFromPlayerPref(const std::string& key);
    static void setLastDtInPlayerPref(const std::string& key);
};

}  // namespace pellora
