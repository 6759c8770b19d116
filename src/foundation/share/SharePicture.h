// Sharing the game with its poster, from the home screen and the pause dialog.
#pragma once

namespace pellora {

/// In the data folder.
inline constexpr const char* sharePictureFile = "shareImage.jpg";

/// Writes the picture unless it is there already, and opens the share sheet with it and the game's share
/// text. It plays no sound, and a failure is only logged.
void shareGamePicture();

}  // namespace pellora
