// The preference keys that more than one of the services use.
#pragma once

namespace pellora::PrefKeys {

inline constexpr const char* installDt = "installDt";
inline constexpr const char* installVersion = "installVersion";
inline constexpr const char* isAPNSRegistered = "isAPNSRegistered";
/// Not zero once the player has given a rating.
inline constexpr const char* isReview = "isReview";
/// When the player last declined a prompt, and which.
inline constexpr const char* lastPopUpDt = "lastPopUpDt";
inline constexpr const char* lastPopUpType = "lastPopUpType";
inline constexpr const char* sessionCount = "sessionSinceLastIAPDiscAvailibility";

}  // namespace pellora::PrefKeys
