/*
 * Tests the rules of the daily rewards and the monthly gifts without any screen. Most tests load a
 * calendar at a chosen virtual time, claim, and load another, so what one claim leaves for the
 * next passes through the stored preferences. The others set the counters on a calendar directly.
 */
#include <set>

#include "meta/daily/DailyCalendar.h"
#include "support/FoundationTest.h"

namespace pellora {
namespace {

class DailyCalendarTest : public FoundationTest {
protected:
    // Acts like a new start of the game at that time: the clock is set first because load compares
    // it with the stored dates.
    static DailyCalendar loadedAt(const char* time) {
        clocks().setVirtualDate(*DateTime::parse(time));
        DailyCalendar calendar;
        calendar.load();
        return calendar;
    }
};

TEST_F(DailyCalendarTest, TheStreakCountsCalendarDaysNotHours) {
    // Two minutes apart but on different days, these claims count as two days running; almost 48
    // hours after the second, 12 March is still the next day.
    loadedAt("2025-03-10 23:59:00").setNextRewardStatus_main();
    loadedAt("2025-03-11 00:01:00").setNextRewardStatus_main();
    EXPECT_EQ(loadedAt("2025-03-12 23:59:00").nextReward().itemQty, 20);

    const DailyCalendar broken = loadedAt("2025-03-13 00:01:00");
    EXPECT_EQ(broken.nextReward().itemQty, 10);
    // Missing a day resets the streak to the first reward, not the month's count.
    EXPECT_EQ(broken.userDayCount_top, 2);
}

TEST_F(DailyCalendarTest, OverdueGiftsComeOneByOneAndTheLastStartsANewMonth) {
    // 34 days is past the last gift, so the bar stays capped at 1 while the four are handed out in
    // turn.
    platform::prefs().setInt("monthlyDayCountKey", 34);
    for (const int gems : {40, 60, 80, 100}) {
        DailyCalendar calendar = loadedAt("2025-03-10");
        EXPECT_EQ(calendar.monthFill(), 1);
        EXPECT_EQ(calendar.offeredGift().value().itemQty, gems);
        calendar.setNextRewardStatus_top();
    }
    const DailyCalendar fresh = loadedAt("2025-03-10");
    EXPECT_FALSE(fresh.offeredGift());
    EXPECT_EQ(fresh.monthFill(), 0);
    EXPECT_EQ(fresh.monthlyClaimedRewardIndex_top, -1);
}

TEST_F(DailyCalendarTest, AGiftUnlocksWhereTheBarReachesIt) {
    for (const DailyReward& gift : DailyCalendar::dailyRewardList_top) {
        DailyCalendar calendar;
        // itemOrder is the day count that unlocks a gift. Each gift fills a quarter of the bar
        // however many days lie between: id 0 gives 0.25.
        calendar.userDayCount_top = gift.itemOrder - 1;
        EXPECT_FALSE(calendar.isMonthlyRewardUnlocked(gift.id));
        ++calendar.userDayCount_top;
        EXPECT_TRUE(calendar.isMonthlyRewardUnlocked(gift.id));
        EXPECT_FLOAT_EQ(calendar.monthFill(), static_cast<float>(gift.id + 1) / 4);
    }
}

TEST_F(DailyCalendarTest, TheSeventhDayIsDrawnFromItsPool) {
    DailyCalendar calendar;
    std::set<int> drawn;
    // With even odds, sixty draws miss one of the four amounts about once in eight million runs.
    for (int opening = 0; opening < 60; ++opening) {
        calendar.drawLastReward();
        drawn.insert(calendar.dailyRewardList_main.back().itemQty);
    }
    EXPECT_EQ(drawn, (std::set{40, 50, 60, 70}));
}

TEST_F(DailyCalendarTest, DamagedCountersStayWithinTheLists) {
    // Out-of-range counters are clamped: 99 becomes the seventh day and -5 an empty bar.
    platform::prefs().setInt("currentDailyRewardKey", 99);
    platform::prefs().setInt("monthlyDayCountKey", -5);
    const DailyCalendar calendar = loadedAt("2025-03-10");
    EXPECT_EQ(calendar.nextReward().itemOrder, 7);
    EXPECT_EQ(calendar.monthFill(), 0);
}

}  // namespace
}  // namespace pellora
