// What either board tells the session about its clears.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace pellora {

/// Points for removed sand, as opposed to those for a placement.
void addBoardScore(int points, int combo, Color color, Vec2 screenPosition);

/// Adds the points for the `combo`-th clear in a row. During the visual tutorial they are only shown.
void awardClear(int grains, int combo, Color color, Vec2 screenPosition);

/// Counts one more in `landings`. The combo survives `limit` of them, and the next one ends it.
void countLandingWithoutClear(int& combo, int& landings, int limit);

}  // namespace pellora
