// The proof that the player is not stuck.
#pragma once

namespace pellora::play {

/// The player has said yes to quitting, or has deleted the account.
bool playerHasLeft();

/// One tap or key that closes something or leads to the board. False when there is none to make.
bool moveTowardsBoard();

/// Closes whatever is open, goes to the board, places a piece and sees its sand come to rest. It never
/// restarts a player's game that is not over. Throws if that cannot be done, unless the player has left.
void findWayBackAndPlace();

}  // namespace pellora::play
