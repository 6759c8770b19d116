// Yes and no, as stored records and preferences spell them.
#pragma once

namespace pellora {

namespace Status {
inline constexpr int YES = 100;
inline constexpr int UNLIMITED = 99;
inline constexpr int NO = -100;
}  // namespace Status

}  // namespace pellora
