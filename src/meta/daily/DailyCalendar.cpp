/*
 * Keeps the streak and the month's count in memory and mirrors them in the preferences. `load`
 * must run first, since the claim methods count on from the fields and write the results back. A
 * day's claim moves the streak and the month together, while taking a gift moves only the gift
 * index, until the last gift clears the month.
 */
#include "meta/daily/DailyCalendar.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/time/Clocks.h"
#include "foundation/prefs/StoredValues.h"
#include "foundation/state/UIGlobals.h"
#include "foundation/util/Saturating.h"
#include "platform/storage/Preferences.h"

namespace pellora {

namespace {
constexpr StoredInt currentDailyRewardKey{"currentDailyRewardKey", 0};
constexpr StoredInt monthlyDayCountKey{"monthlyDayCountKey", 0};
// The default is -1 because 0 already means that the first gift is taken.
constexpr StoredInt monthlyClaimedCountKey{"monthlyClaimedCountKey", -1};

constexpr std::array lastRewardQty{40, 50, 60, 70};

/// For 1 to 30 claimed days.
constexpr std::array fillList{0.03f,  0.06f, 0.08f,  0.1f,  0.12f, 0.14f, 0.15f,  0.25f,  0.295f, 0.324f,
                              0.347f, 0.37f, 0.393f, 0.41f, 0.5f,  0.54f, 0.567f, 0.594f, 0.621f, 0.648f,
                              0.675f, 0.75f, 0.81f,  0.83f, 0.85f, 0.87f, 0.89f,  0.91f,  0.93f,  1.0f};

DateTime yesterday() {
    return clocks().now().addDays(-1);
}
}  // namespace

void DailyCalendar::load() {
    // With no stored claim the last one counts as yesterday, so the check below leaves the streak
    // alone.
    const DateTime lastClaim = getStoredDate(UIGlobals::lastDailyRewardGotDTKey).value_or(yesterday());
    // Compares dates, not hours: a claim late on Monday still counts on Tuesday (1 day), but on
    // Wednesday (2 days) the streak restarts. The reset must come before the key is read below.
    if ((clocks().now().date() - lastClaim.date()).days() > 1) currentDailyRewardKey.set(0);

    currentRewardIndex_main = std::clamp(currentDailyRewardKey.get(), 0, streakDays - 1);
    userDayCount_top = std::max(monthlyDayCountKey.get(), 0);
    // The highest stored value is 2, because taking the last gift, index 3, goes back to -1.
    monthlyClaimedRewardIndex_top = std::clamp(monthlyClaimedCountKey.get(), -1, giftCount - 2);
}

void DailyCalendar::drawLastReward() {
    dailyRewardList_main.back().itemQty =
        lastRewardQty[rng().range(0, static_cast<int>(lastRewardQty.size()))];
}

bool DailyCalendar::isMonthlyRewardUnlocked(int index) const {
    // With 15 days and only gift 0 taken, gift 1 passes (15 >= 15 and 0 < 1) and gift 0 fails.
    return userDayCount_top >= dailyRewardList_top[index].itemOrder && monthlyClaimedRewardIndex_top < index;
}

std::optional<DailyReward> DailyCalendar::offeredGift() const {
    for (const DailyReward& gift : dailyRewardList_top) {
        // `id` serves as the index, so it must equal the place in the list. As the day counts
        // rise, the gift found is the one right after the last taken, which is what
        // `setNextRewardStatus_top` steps to.
        if (isMonthlyRewardUnlocked(gift.id)) return gift;
    }
    return std::nullopt;
}

float DailyCalendar::monthFill() const {
    // Zero has no entry, and the unsigned subtraction below would wrap around.
    if (userDayCount_top == 0) return 0;
    // 8, 15, 22 and 30 days give 0.25, 0.5, 0.75 and 1, where the gifts stand. More than 30 days
    // stay at 1.
    return fillList[std::min<size_t>(userDayCount_top, fillList.size()) - 1];
}

void DailyCalendar::setNextRewardStatus_main() {
    currentRewardIndex_main = (currentRewardIndex_main + 1) % streakDays;
    userDayCount_top = saturatingAdd(userDayCount_top, 1);
    platform::prefs().setString(UIGlobals::lastDailyRewardGotDTKey, std::to_string(clocks().now().ticks));
    platform::prefs().setInt(currentDailyRewardKey.key, currentRewardIndex_main);
    platform::prefs().setInt(monthlyDayCountKey.key, userDayCount_top);
}

void DailyCalendar::setNextRewardStatus_top() {
    // Going from 2 to 3 ends the month. All claimed days are cleared, including those beyond 30.
    if (++monthlyClaimedRewardIndex_top == giftCount - 1) {
        monthlyClaimedRewardIndex_top = -1;
        userDayCount_top = 0;
        platform::prefs().setInt(monthlyDayCountKey.key, 0);
    }
    platform::prefs().setInt(monthlyClaimedCountKey.key, monthlyClaimedRewardIndex_top);
}

void DailyCalendar::backdateLastClaim() {
    // One day back is the furthest that `load` accepts without resetting the streak.
    setStoredDate(UIGlobals::lastDailyRewardGotDTKey, yesterday());
}

}  // namespace pellora
