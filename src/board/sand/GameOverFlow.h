// The steps at the end of a game that do not depend on the kind of board.
#pragma once

#include <functional>

#include "foundation/ports/ServicesPort.h"

namespace pellora {

/// The standard parameters of an attribution event, with the player's "score".
EventParams scoreEventParams();
/// The same, with "gameTime" as well.
EventParams scoreAndTimeEventParams();

/// Opens the revive screen; `onAnswer` gets true when the player goes on.
void offerContinue(std::function<void(bool)> onAnswer);
/// Empties the saved game, opens the game-over screen and asks for its interstitial.
void showGameOver();
/// Sends "Gameover" to the analytics service, and with these parameters to the attribution service.
void reportGameOver(const EventParams& attributionParams);

/// Shows the session's danger flash from ten rows below the game-over line on, and hides it otherwise.
void updateDangerFlash(int lowestEmptyRow, int gameOverLine);

}  // namespace pellora
