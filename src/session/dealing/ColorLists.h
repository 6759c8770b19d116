// The lists that a tray's colours are drawn from. A colour's chance goes by its number of entries.
#pragma once

#include <vector>

#include "board/grid/SimpleTile.h"

namespace pellora {

/// Colours counted from 0; see `indexOfSandColor`.
using ColorIndices = std::vector<int>;

/// The colours of the columns' top grains, from the left and without repeats.
ColorIndices getTopColorsIndexOnBoard(const TileGrid& cells);

// These four choose among `allColors`, and return all of them when nothing is left to choose. A single colour
// is joined by two others at random, since neighbouring slots must differ.

/// Against the player: the colours that are not on `top`.
ColorIndices getUnqColorList(const ColorIndices& allColors, const ColorIndices& top);
/// For the player: the colours on `top`.
ColorIndices getSameColorList(const ColorIndices& allColors, const ColorIndices& top);
/// The same two with four entries for each colour, but one for those that join a single colour.
ColorIndices getUniqueColorsWithProb(const ColorIndices& allColors, const ColorIndices& top);
ColorIndices getSameColorsWithProb(const ColorIndices& allColors, const ColorIndices& top);

/// Four entries for each colour, two fewer for each time it has been `dealt`, and none for the last one
/// dealt.
ColorIndices SetProbabilityNShuffle(const ColorIndices& colors, const ColorIndices& dealt);

/// Takes up to `count` entries of that colour out.
void removeEntries(ColorIndices& pool, int color, int count);
/// Appends colours that are not in the list yet, at random, as long as there are any.
void addOtherColors(ColorIndices& list, const ColorIndices& allColors, int count);
ColorIndices colorsNotIn(const ColorIndices& colors, const ColorIndices& unwanted);
/// The list must not be empty.
int anyOf(const ColorIndices& pool);

/// What a colour loses of its weight each time that it is dealt.
inline constexpr int entriesLostPerDeal = 2;

}  // namespace pellora
