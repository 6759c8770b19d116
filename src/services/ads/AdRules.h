// The arithmetic of ads: when an interstitial is due, which counts are reported, what has been earned.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "foundation/records/AdRecords.h"
#include "foundation/records/FeaturesConfig.h"

namespace pellora {

/// The defaults, with each tag of the record that reaches its floor in place of one.
InterstitialIntervals interstitialIntervalsFrom(const std::optional<FeaturesConfig>& record);

/// When the things happened that hold an interstitial back.
struct AdHistory {
    DateTime installed;
    DateTime lastVideoReward;
    DateTime lastInterstitial;
    DateTime leftForBackground;
    int piecesSinceAdBreak = 0;
};

bool isInterstitialDue(std::string_view placement, const InterstitialIntervals& intervals,
                       const AdHistory& history, DateTime now);

/// What has just happened, for a caller that names no placement.
struct AdOccasion {
    bool isFromBG = false;
    bool isAdBreak = false;
    bool isFromGameOver = false;
    /// Also stands for a level-up.
    bool fromPauseScreen = false;
    bool isFromRestart = false;
};

/// The rule for occasions: longer intervals than the placements', which the record sets without floors.
bool isInterstitialDue(const AdOccasion& occasion, const std::optional<FeaturesConfig>& record,
                       const AdHistory& history, DateTime now);
/// The seconds in one tag of the record, or `fallback` when there are none.
int secondsInTag(const std::optional<FeaturesConfig>& record, NullableText FeaturesConfig::*tag,
                 int fallback);

/// The marks (30, 50, 70, 100, 150 ads) to report when a player's count reaches `total`. The first check
/// also catches up on those already passed.
std::vector<int> adCountMarks(int total, bool isFirstCheck);

/// Dollars as decimal text, to six places. A total that is no number starts again.
std::string addAdRevenue(std::string_view total, double revenue);

}  // namespace pellora
