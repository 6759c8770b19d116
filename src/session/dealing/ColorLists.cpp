/*
 * Builds and edits plain lists of colour indices in which repeats act as weights, since `anyOf`
 * draws by position. The board scan supplies the top colours, the choosers turn them into a source
 * list, and `SetProbabilityNShuffle` weights such a list by what has been dealt. The small helpers
 * at the end do the filtering and removing for all of these, and for the dealer too.
 */
#include "session/dealing/ColorLists.h"

#include <fmt/format.h>

#include "board/grid/GridQueries.h"
#include "engine/core/Contains.h"
#include "foundation/util/Collections.h"
#include "services/AppManager.h"

namespace pellora {

namespace {
constexpr int fullWeight = 4;
constexpr int companionsOfSingleColor = 2;

ColorIndices repeated(const ColorIndices& colors, int times) {
    ColorIndices list;
    for (int round = 0; round < times; ++round) list.insert(list.end(), colors.begin(), colors.end());
    return list;
}

ColorIndices logged(const char* name, ColorIndices list) {
    logInfo("{}: {}, colors: {}", name, list.size(), fmt::join(list, ", "));
    return list;
}

ColorIndices revertTo(const ColorIndices& allColors) {
    AppManager::showDebugLog("Result is zero. Reverting to allColors.");
    return allColors;
}

ColorIndices listOf(const ColorIndices& chosen, int weight, const ColorIndices& allColors) {
    ColorIndices list = repeated(chosen, weight);
    // The test is on `chosen`, since the weighted list is longer. {3} at weight 4 becomes, say,
    // {3, 3, 3, 3, 0, 2}, which gives colour 3 four chances in six.
    if (chosen.size() == 1) addOtherColors(list, allColors, companionsOfSingleColor);
    return list;
}

ColorIndices weightedListOf(const ColorIndices& chosen, const ColorIndices& allColors) {
    return chosen.empty() ? allColors : logged("UniqueColorList", listOf(chosen, fullWeight, allColors));
}
}  // namespace

ColorIndices getTopColorsIndexOnBoard(const TileGrid& cells) {
    ColorIndices top;
    for (int col = 0; col < cells.cols(); ++col) {
        const int row = lowestEmptyRowInCol(cells, col) - 1;
        // Below a lone grain in the top row there is no sand.
        if (row < 0 || !isOccupied(cells(row, col))) continue;
        const int color = indexOfSandColor(cells(row, col).baseColor);
        // Indices outside the range are dropped, so the result holds only colours that the dealer
        // can count.
        if (color >= 0 && color < sandColorCount && !contains(top, color)) top.push_back(color);
    }
    AppManager::showDebugLog(
        fmt::format("topColorsIndex: {},\n colors: {}", top.size(), fmt::join(top, ", ")));
    return top;
}

ColorIndices getUnqColorList(const ColorIndices& allColors, const ColorIndices& top) {
    const ColorIndices unique = logged("getUnqColorList", colorsNotIn(allColors, top));
    // Happens when each colour in play is on top of some column.
    if (unique.empty()) return revertTo(allColors);
    if (unique.size() == 1) {
        AppManager::showDebugLog(fmt::format("< 2 topColors. topRowColorList count: {}", top.size()));
    }
    return listOf(unique, 1, allColors);
}

ColorIndices getSameColorList(const ColorIndices& allColors, const ColorIndices& top) {
    return top.empty() ? revertTo(allColors) : logged("SameColorList", listOf(top, 1, allColors));
}

ColorIndices getUniqueColorsWithProb(const ColorIndices& allColors, const ColorIndices& top) {
    return weightedListOf(colorsNotIn(allColors, top), allColors);
}

ColorIndices getSameColorsWithProb(const ColorIndices& allColors, const ColorIndices& top) {
    return weightedListOf(top, allColors);
}

// With colours {0, 1, 2} and {0, 1} dealt, 0 and 1 fall from four entries to two, and then 1, as
// the last dealt, goes altogether. That leaves two entries of 0 and four of 2. The pool can end up
// empty, as when two colours have been dealt twice each.
ColorIndices SetProbabilityNShuffle(const ColorIndices& colors, const ColorIndices& dealt) {
    ColorIndices pool = repeated(colors, fullWeight);
    for (const int color : dealt) removeEntries(pool, color, entriesLostPerDeal);
    if (!dealt.empty()) std::erase(pool, dealt.back());
    ShuffleList(pool);
    return pool;
}

void removeEntries(ColorIndices& pool, int color, int count) {
    // Stops early once the colour is used up: asked for two when one is left, it takes just that
    // one.
    for (int removed = 0; removed < count && contains(pool, color); ++removed) {
        pool.erase(std::ranges::find(pool, color));
    }
}

void addOtherColors(ColorIndices& list, const ColorIndices& allColors, int count) {
    for (int added = 0; added < count; ++added) {
        // Worked out afresh each round, so a colour that was just added isn't added twice.
        const ColorIndices others = colorsNotIn(allColors, list);
        if (others.empty()) return;
        list.push_back(anyOf(others));
    }
}

ColorIndices colorsNotIn(const ColorIndices& colors, const ColorIndices& unwanted) {
    ColorIndices rest = colors;
    // Repeats of the colours that stay are kept, and their weights with them.
    std::erase_if(rest, [&](int color) { return contains(unwanted, color); });
    return rest;
}

int anyOf(const ColorIndices& pool) {
    return pool[rng().range(0, static_cast<int>(pool.size()))];
}

}  // namespace pellora
