// How a player signed in.
#pragma once

namespace pellora {

namespace LoginTypes {
inline constexpr const char* Non = "NA";
inline constexpr const char* Facebook = "FB";
inline constexpr const char* Apple = "APPLE";
inline constexpr const char* Google = "GOOGLE";
}  // namespace LoginTypes

}  // namespace pellora
