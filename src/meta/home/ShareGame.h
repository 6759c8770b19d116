// Telling a friend about the game, from the home screen and its tab bar.
#pragma once

namespace pellora {

/// Seconds in which a press is seen to land before another app comes to the front.
inline constexpr float shareDelay = 0.2f;

/// A tablet shares with a mail to no one yet, a phone with the game's picture.
bool sharesByMail();
void shareGame();

}  // namespace pellora
