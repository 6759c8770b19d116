// Spots a player who farms combos by always building the same pile.
#pragma once

#include "board/grid/SimpleTile.h"
#include "board/sand/SandRules.h"

namespace pellora {

/// One of its two checks runs after each placement. The verdict is `Globals::isHackeruser`, which the colour
/// dealer acts on; every tenth suspect move is reported.
class PatternWatch {
public:
    /// Goes by the shape of the pile, and keeps the rest of the pattern state in `Globals` too.
    void checkPile(const TileGrid& cells, int comboCount);
    /// Goes by how many of a combo's pieces were dropped in the middle.
    void checkPlacement(PiecePlacementSide side, int comboCount);

private:
    void countPlacement(PiecePlacementSide side, int comboCount);

    int peakPlacementCount = 0;
    /// Counts the suspect's placements round and round, for the developers' log.
    int peakUnqColorMovesCount = 0;
    /// For the pile, suspect moves since the last report; for placements, their count at that report.
    int lastEventSentCount = 0;
};

}  // namespace pellora
