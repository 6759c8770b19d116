// Where ads are asked for, and how far apart they must be.
#pragma once

namespace pellora {

namespace AdPlacements {
inline constexpr const char* HomeScreen = "Home";
inline constexpr const char* PausedScreen = "PausedScreen";
inline constexpr const char* OnAdBreak = "AdBreak";
inline constexpr const char* ReturnFromBG = "BG";
inline constexpr const char* OnGameOver = "GameOver";
inline constexpr const char* OnGameReset = "GameReset";
inline constexpr const char* GameScreen = "GameScreen";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* NewMilestone = "NewMilestone";
inline constexpr const char* DailyReward = "DailyReward";
}  // namespace AdPlacements

/// In seconds. The features config may replace the defaults.
struct InterstitialIntervals {
    /// From the last interstitial to one at game over.
    int adGameOver = 60;
    /// From the install to the first interstitial.
    int adAfterInstallSec = 180;
    /// Spent in the background before one is shown on return.
    int adAfterBGSec = 180;
    /// From the last interstitial to an ad break.
    int adBreakIntvl = 300;
    /// From the last interstitial to one at a milestone.
    int adLevelUp = 60;
};

}  // namespace pellora
