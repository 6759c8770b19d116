// The status codes that callbacks between features carry, and the app's fixed names.
#pragma once

#include <any>
#include <functional>

namespace pellora {

namespace Constants {
inline constexpr int Success = 100;
/// Failed, or not available.
inline constexpr int Failure = -100;
inline constexpr int INFO = 200;
inline constexpr int VideoPlayStarts = 300;
/// A rewarded video was closed without its reward.
inline constexpr int VideoClosedBeforePlay = 400;

inline constexpr const char* AppName = "Pellora";
inline constexpr const char* AppId = "pellora";
/// What the developers' level import reads.
inline constexpr const char* FileName = "TrelliqLevels.csv";
/// Stands for "never" in a record's date and time.
inline constexpr const char* DefaultDateTime = "2001-01-01 00:00:00";
}  // namespace Constants

using StatusCallBackDelegate = std::function<void(int status)>;
using CallBackDelegate = std::function<void(int status, const std::any& data)>;

}  // namespace pellora
