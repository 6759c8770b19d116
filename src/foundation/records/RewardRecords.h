// Rewards and gifts of gems.
#pragma once

#include <string_view>

#include "foundation/json/Fields.h"
#include "foundation/records/Status.h"
#include "foundation/text/NullableText.h"

namespace pellora {

namespace RewardTypes {
inline constexpr int STAGE = 10;
inline constexpr int FBLOGIN = 20;
inline constexpr int DAILYCHALLENGE = 30;
inline constexpr int VIDEOAD = 40;
inline constexpr int VIDEOADDAILYREWARD = 41;
inline constexpr int TOURNAMENT = 50;
inline constexpr int ADBREAK = 60;
}  // namespace RewardTypes

/// One reward of the features config.
struct RewardDef {
    /// One of `RewardTypes`.
    int type = 0;
    /// The gems granted.
    int hints = 0;
    int pauses = 0;
    int status = 0;
    NullableText msg;

    static constexpr std::string_view entryKey = "type";

    RECORD_FIELDS(type, hints, pauses, status, msg)
};

/// One entry of the daily bonus.
struct DailyReward {
    /// Its place in its list, from 0.
    int id = 0;
    /// The gems granted.
    int itemQty = 0;
    /// The day of the streak, or the month's count of days, at which it unlocks.
    int itemOrder = 0;

    RECORD_FIELDS(id, itemQty, itemOrder)
};

/// A gift in the cloud that restores a player's data. `Status::NO` in a field means nothing of that kind.
struct UserDataRestoreDef {
    int coins = Status::NO;
    int maxExp = Status::NO;
    int isAdFree = Status::NO;
    int gameRestore = Status::NO;
    /// The score and the best score become at least this.
    int score = Status::NO;

    bool holdsGift() const { return *this != UserDataRestoreDef(); }
    bool operator==(const UserDataRestoreDef&) const = default;

    RECORD_FIELDS(coins, maxExp, isAdFree, gameRestore, score)
};

}  // namespace pellora
