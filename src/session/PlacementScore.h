// What it is worth to put a piece on the board.
#pragma once

#include "engine/core/Matrix.h"

namespace pellora {

/// By the shape's entry in the score table, or else by its grains; both grow with the player's score.
int placementScore(int shapeId, const IntMatrix& grains);

}  // namespace pellora
