#include <gtest/gtest.h>

#include "services/ads/AdRules.h"

namespace pellora {
namespace {

TEST(AdRules, EachPlacementWaitsForItsOwnInterval) {
    constexpr double longAgo = 9999;
    // Seconds ago.
    const struct {
        const char* placement;
        double installed, video, interstitial, background;
        int pieces;
        bool due;
    } cases[] = {
        {"GameOver", 180.5, longAgo, longAgo, 0, 0, false},
        {"GameOver", 180.6, longAgo, longAgo, 0, 0, true},
        {"GameOver", longAgo, 15.4, longAgo, 0, 0, false},
        {"GameOver", longAgo, 15.5, longAgo, 0, 0, true},
        {"GameOver", longAgo, longAgo, 60, 0, 0, false},
        {"GameOver", longAgo, longAgo, 60.1, 0, 0, true},
        {"NewMilestone", longAgo, longAgo, 90, 0, 0, false},
        {"NewMilestone", longAgo, longAgo, 91, 0, 0, true},
        {"AdBreak", longAgo, longAgo, 301, 0, 9, false},
        {"AdBreak", longAgo, longAgo, 300, 0, 10, false},
        {"AdBreak", longAgo, longAgo, 301, 0, 10, true},
        {"BG", longAgo, longAgo, longAgo, 180, 0, false},
        {"BG", longAgo, longAgo, 0, 181, 0, true},
        {"Shop", longAgo, longAgo, longAgo, longAgo, 99, false},
    };
    const DateTime now = DateTime::of(2025, 3, 10);
    for (const auto& c : cases) {
        const AdHistory history{now.addSeconds(-c.installed), now.addSeconds(-c.video),
                                now.addSeconds(-c.interstitial), now.addSeconds(-c.background), c.pieces};
        EXPECT_EQ(isInterstitialDue(c.placement, {.adLevelUp = 90}, history, now), c.due)
            << "case " << &c - cases;
    }
}

TEST(AdRules, TheConfigSetsOnlyIntervalsThatReachTheirFloor) {
    const auto intervals = [](std::array<const char*, 5> tags) {
        FeaturesConfig record;
        record.tag1 = tags[0];
        record.tag2 = tags[1];
        record.tag3 = tags[2];
        record.tag4 = tags[3];
        record.tag5 = tags[4];
        const InterstitialIntervals set = interstitialIntervalsFrom(record);
        return std::vector{set.adLevelUp, set.adAfterInstallSec, set.adAfterBGSec, set.adBreakIntvl,
                           set.adGameOver};
    };
    EXPECT_EQ(intervals({"30", "120", "60", "121", "31"}), (std::vector{30, 120, 60, 121, 31}));
    EXPECT_EQ(intervals({"29", "119", "59", "119", "soon"}), (std::vector{60, 180, 180, 300, 60}));
}

TEST(AdRules, OnlyTheFirstCountCheckCatchesUp) {
    EXPECT_EQ(adCountMarks(72, true), (std::vector{30, 50, 70}));
    EXPECT_EQ(adCountMarks(50, true), (std::vector{30, 50}));
    EXPECT_EQ(adCountMarks(30, true), std::vector{30});
    EXPECT_EQ(adCountMarks(100, false), std::vector{100});
    EXPECT_TRUE(adCountMarks(73, false).empty());
}

TEST(AdRules, RevenueIsSummedToSixPlaces) {
    EXPECT_EQ(addAdRevenue("0.1", 0.2), "0.3");
    EXPECT_EQ(addAdRevenue("1", 0.0000014), "1.000001");
    EXPECT_EQ(addAdRevenue("lots", 0.005), "0.005");
}

}  // namespace
}  // namespace pellora
