/*
 * Turns a config record and the times of past events into yes or no answers about interstitials,
 * and does the sums for ad counts and revenue. The functions work only from their arguments, so
 * the caller supplies the time and the history and stores what comes back. Two rules share one
 * name: the first takes a placement and intervals held to floors, the second an occasion and the
 * raw record. Both test the wait after the install before anything else.
 */
#include "services/ads/AdRules.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace pellora {

namespace {
/// Seconds: the shortest intervals that the features config may set.
constexpr InterstitialIntervals floors{
    .adGameOver = 30, .adAfterInstallSec = 120, .adAfterBGSec = 60, .adBreakIntvl = 120, .adLevelUp = 30};
constexpr int secondsOfPeaceAfterVideo = 15;
constexpr int minPiecesForAdBreak = 10;
constexpr std::array countMarks{30, 50, 70, 100, 150};
constexpr double revenueStepsPerDollar = 1e6;

/// Seconds, unless the features config has others.
struct OccasionIntervals {
    int betweenAds = 240;
    int afterInstall = 300;
    int afterBackground = 60;
    /// No ad breaks while it is 0.
    int adBreak = 0;
    int afterRestart = 240;
};

// Tags 1 and 5 are read differently here than in interstitialIntervalsFrom: tag1 is the gap
// between ads, not the level-up gap, and tag5 the restart wait, not the game-over gap.
OccasionIntervals occasionIntervalsFrom(const std::optional<FeaturesConfig>& record) {
    constexpr OccasionIntervals defaults;
    return {.betweenAds = secondsInTag(record, &FeaturesConfig::tag1, defaults.betweenAds),
            .afterInstall = secondsInTag(record, &FeaturesConfig::tag2, defaults.afterInstall),
            .afterBackground = secondsInTag(record, &FeaturesConfig::tag3, defaults.afterBackground),
            .adBreak = secondsInTag(record, &FeaturesConfig::tag4, defaults.adBreak),
            .afterRestart = secondsInTag(record, &FeaturesConfig::tag5, defaults.afterRestart)};
}

/// Halves go to the even second.
double wholeSeconds(TimeSpan span) {
    return std::nearbyint(span.totalSeconds());
}
}  // namespace

InterstitialIntervals interstitialIntervalsFrom(const std::optional<FeaturesConfig>& record) {
    InterstitialIntervals intervals;
    if (!record) return intervals;

    const auto apply = [&](std::string_view tag, int InterstitialIntervals::*field) {
        // Text that is no number counts as 0, which is below each floor, so the default stays. For
        // the background wait, whose floor is 60, a tag of 45 is ignored and 60 is taken.
        const int seconds = parseNumber<int>(tag).value_or(0);
        if (seconds >= floors.*field) intervals.*field = seconds;
    };
    apply(record->tag1, &InterstitialIntervals::adLevelUp);
    apply(record->tag2, &InterstitialIntervals::adAfterInstallSec);
    apply(record->tag3, &InterstitialIntervals::adAfterBGSec);
    apply(record->tag4, &InterstitialIntervals::adBreakIntvl);
    apply(record->tag5, &InterstitialIntervals::adGameOver);
    return intervals;
}

bool isInterstitialDue(std::string_view placement, const InterstitialIntervals& intervals,
                       const AdHistory& history, DateTime now) {
    // The rounded wait must exceed the limit: with 300, a gap of 300.5 seconds rounds to 300 and
    // is refused, while 300.6 rounds to 301 and passes.
    if (wholeSeconds(now - history.installed) <= intervals.adAfterInstallSec) return false;
    if (wholeSeconds(now - history.lastVideoReward) <= secondsOfPeaceAfterVideo) return false;

    const auto restedFor = [&](int seconds) { return now > history.lastInterstitial.addSeconds(seconds); };
    if (placement == AdPlacements::OnAdBreak) {
        return intervals.adBreakIntvl > 0 && history.piecesSinceAdBreak >= minPiecesForAdBreak &&
               restedFor(intervals.adBreakIntvl);
    }
    if (placement == AdPlacements::ReturnFromBG) {
        // Counts from leaving the game; the time since the last interstitial plays no part.
        return now > history.leftForBackground.addSeconds(intervals.adAfterBGSec);
    }
    if (placement == AdPlacements::OnGameOver) return restedFor(intervals.adGameOver);
    if (placement == AdPlacements::NewMilestone) return restedFor(intervals.adLevelUp);
    return false;
}

bool isInterstitialDue(const AdOccasion& occasion, const std::optional<FeaturesConfig>& record,
                       const AdHistory& history, DateTime now) {
    const OccasionIntervals intervals = occasionIntervalsFrom(record);
    if (wholeSeconds(now - history.installed) <= intervals.afterInstall) return false;

    const double rested = (now - history.lastInterstitial).totalSeconds();
    // An ad break is settled here; other flags set beside it are not looked at.
    if (occasion.isAdBreak) return intervals.adBreak > 0 && rested > intervals.adBreak;
    const double away = (now - history.leftForBackground).totalSeconds();
    // One passing flag is enough. After 100 seconds away the default limits allow an ad for
    // isFromBG (60) but not for isFromRestart (240).
    return ((occasion.isFromGameOver || occasion.fromPauseScreen) && rested > intervals.betweenAds) ||
           (occasion.isFromBG && away > intervals.afterBackground) ||
           (occasion.isFromRestart && away > intervals.afterRestart);
}

int secondsInTag(const std::optional<FeaturesConfig>& record, NullableText FeaturesConfig::*tag,
                 int fallback) {
    return record ? parseNumber<int>(*record.*tag).value_or(fallback) : fallback;
}

std::vector<int> adCountMarks(int total, bool isFirstCheck) {
    std::vector<int> marks;
    for (const int mark : countMarks) {
        // At 70 the first check gives 30, 50 and 70, and a later one only 70. At 71 a later check
        // gives nothing.
        if (total == mark || (isFirstCheck && total > mark)) marks.push_back(mark);
    }
    return marks;
}

std::string addAdRevenue(std::string_view total, double revenue) {
    const double sum = parseNumber<double>(total).value_or(0) + revenue;
    // Rounding drops the binary residue of the sum: 0.1 plus 0.2 is kept as 0.3, not
    // 0.30000000000000004.
    return fmt::format("{}", std::nearbyint(sum * revenueStepsPerDollar) / revenueStepsPerDollar);
}

}  // namespace pellora
