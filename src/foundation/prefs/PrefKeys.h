// The preference keys that several files use.
#pragma once

namespace pellora::PrefKeys {

inline constexpr const char* installDt = "installDt";
inline constexpr const char* installVersion = "installVersion";
inline constexpr const char* isAPNSRegistered = "isAPNSRegistered";
inline constexpr const char* isDeveloperUser = "IsDeveloperUser";
inline constexpr const char* loginRewardReceived = "FBRewardReceived";

/// Not zero once the player has given a rating.
inline constexpr const char* isReview = "isReview";
/// When the player last declined a prompt, and which.
inline constexpr const char* lastPopUpDt = "lastPopUpDt";
inline constexpr const char* lastPopUpType = "lastPopUpType";

inline constexpr const char* sessionCount = "sessionSinceLastIAPDiscAvailibility";
inline constexpr const char* lastDiscountDt = "lastIAPDiscAvailableDt";
inline constexpr const char* discountExpiryDt = "IAPDiscExpiryTime";

inline constexpr const char* lastInterstitialDt = "lastINTDt";
inline constexpr const char* lastVideoDt = "lastTimeRVShown";
inline constexpr const char* levelSinceLastAd = "levelSinceLastAd";
inline constexpr const char* timeSinceLastAd = "timeSinceLastAd";
inline constexpr const char* levelSinceLastRV = "levelSinceLastRV";

}  // namespace pellora::PrefKeys
