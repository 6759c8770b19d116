// The rules and the stored progress of the daily bonus: a streak of seven days, and four gifts for the days
// claimed in a month.
#pragma once

#include <array>
#include <optional>

#include "foundation/records/RewardRecords.h"

namespace pellora {

class DailyCalendar {
public:
    static constexpr int streakDays = 7;
    static constexpr int giftCount = 4;

    /// `itemOrder` is the day.
    std::array<DailyReward, streakDays> dailyRewardList_main{
        {{0, 10, 1}, {1, 15, 2}, {2, 20, 3}, {3, 25, 4}, {4, 30, 5}, {5, 35, 6}, {6, 70, 7}}};
    /// `itemOrder` is the count of claimed days that unlocks it.
    static constexpr std::array<DailyReward, giftCount> dailyRewardList_top{
        {{0, 40, 8}, {1, 60, 15}, {2, 80, 22}, {3, 100, 30}}};

    /// The next day of the streak to claim, from 0.
    int currentRewardIndex_main = 0;
    /// Days claimed this month; a broken streak keeps them.
    int userDayCount_top = 0;
    /// The last gift taken this month, or -1.
    int monthlyClaimedRewardIndex_top = -1;

    /// Reads the progress. A whole calendar day without a claim starts the streak again.
    void load();
    /// Draws what the seventh day pays.
    void drawLastReward();

    const DailyReward& nextReward() const { return dailyRewardList_main[currentRewardIndex_main]; }
    bool isMonthlyRewardUnlocked(int index) const;
    /// The first unlocked gift.
    std::optional<DailyReward> offeredGift() const;
    /// The share of the month's bar that is filled; it reaches a gift at each quarter.
    float monthFill() const;

    // These two leave the preferences unflushed, so that the profile's save stores claim and gems as one.

    void setNextRewardStatus_main();
    /// The last gift starts a new month.
    void setNextRewardStatus_top();

    /// Makes today's reward due again without breaking the streak.
    static void backdateLastClaim();
};

}  // namespace pellora
