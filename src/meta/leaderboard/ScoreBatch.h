// A developer's tool for correcting best scores in the cloud. Nothing in the game feeds it.
#pragma once

#include <vector>

#include "foundation/records/LeaderBoard.h"

namespace pellora {

/// Writes each row's score to its player's profile in one batch, and lists the ids in a dialog and in
/// "LB_score_updated.txt". `type` is the board that the rows came from.
void applyActionOnDevOpList(const std::vector<LeaderBoard>& rows, int type);

}  // namespace pellora
