/*
 * Deals tray colours by drawing from lists in which a colour's chance is its share of the entries.
 * `dealTray` empties `selectedColors`, lets the difficulty level deal its pieces first, fills the
 * remaining slots from a reweighted pool, and adds stripes last. Full trays and single pieces both
 * go through `deal`, which appends its result to `selectedColors`, so each draw takes the earlier
 * ones into account. `GetColor` continues that list rather than resetting it, so it belongs after
 * the `dealTray` whose tray it extends.
 */
#include "session/dealing/ColorDealer.h"

#include <numeric>

#include "board/pattern/PatternDetector.h"
#include "board/piece/TraySlot.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Collections.h"
#include "session/SessionEvents.h"

namespace pellora {

namespace {
using PieceColors = ColorDealer::PieceColors;

std::vector<int> numbersBelow(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// The pile shape that the deal is to work against, or `None`.
PatternType patternToBreak(int comboCount) {
    const bool established = ColorDealer::isColorDiffConditionMeets(comboCount);
    return established ? static_cast<PatternType>(globals().patternType) : PatternType::None;
}

bool dealsStripes(int comboCount, PatternType pattern) {
    return globals().isMultiColorActive && ColorDealer::isColorDiffConditionMeets(comboCount) &&
           pattern != PatternType::LeftRight;
}

/// At most one for each column of the narrowest piece.
int stripesPerPiece() {
    return std::min(globals().multiColorCount, globals().matrixExpandFactor);
}

void addStripes(std::vector<PieceColors>& tray, const ColorIndices& allColors) {
    std::vector<int> slots = numbersBelow(traySlotCount);
    ShuffleList(slots);
    // Keeping the first few of the shuffled numbers picks distinct slots. The clamp keeps `resize`
    // from a negative size, and from padding the list with zeros, which would name slot 0 again.
    slots.resize(std::clamp(globals().minMultiColorPieces, 0, traySlotCount));
    for (const int slot : slots) {
        PieceColors& piece = tray[slot];
        while (std::ssize(piece) < stripesPerPiece()) {
            // Only the stripe just before is excluded, so red, blue, red can occur. At least two
            // colours must be in play, or `anyOf` would get an empty list.
            const ColorIndices others = colorsNotIn(allColors, {indexOfSandColor(piece.back())});
            piece.push_back(sandColorOfIndex(anyOf(others)));
        }
    }
}
}  // namespace

std::vector<PieceColors> ColorDealer::dealTray(const DealSituation& situation) {
    ResetSelectColors();
    const ColorIndices allColors = numbersBelow(situation.colorsInPlay);
    const PatternType pattern = situation.level ? PatternType::None : patternToBreak(situation.comboCount);
    if (situation.level) dealByLevel(situation, allColors);

    const ColorIndices fill =
        pattern == PatternType::None ? allColors : getUnqColorList(allColors, situation.topColors);
    ColorIndices pool = SetProbabilityNShuffle(fill, selectedColors);
    while (std::ssize(selectedColors) < traySlotCount) {
        removeEntries(pool, deal(pool, allColors, true), entriesLostPerDeal);
    }

    std::vector<PieceColors> tray;
    for (const int color : selectedColors) tray.push_back({sandColorOfIndex(color)});
    if (dealsStripes(situation.comboCount, pattern)) addStripes(tray, allColors);
    return tray;
}

void ColorDealer::dealByLevel(const DealSituation& situation, const ColorIndices& allColors) {
    ColorIndices pool = situation.level == DifficultyLevel::BonusEase
                            ? getSameColorsWithProb(allColors, situation.topColors)
                            : getUniqueColorsWithProb(allColors, situation.topColors);
    const int extra = rng().value() < situation.levelProgress ? 1 : 0;
    // Room for the extra piece is set aside before the cap, so the total can't exceed the tray.
    // With three slots and an extra piece, a level worth 3 gives min(3, 2) + 1 = 3, and a level
    // worth 1 gives 2.
    const int pieces = std::min(static_cast<int>(*situation.level), traySlotCount - extra) + extra;
    for (int piece = 0; piece < pieces; ++piece) removeEntries(pool, deal(pool, allColors, true), 1);
}

int ColorDealer::deal(const ColorIndices& pool, const ColorIndices& allColors, bool differFromLast) {
    ColorIndices barred;
    for (int color = 0; color < sandColorCount; ++color) {
        if (std::ranges::count(selectedColors, color) >= globals().allowSameColorCount)
            barred.push_back(color);
    }
    if (differFromLast && !selectedColors.empty()) barred.push_back(selectedColors.back());

    // Repeats in the pool survive the filter, so the weights still hold. Pool {0, 0} after a 0
    // leaves nothing; with {0, 1, 2} in play the second try picks 1 or 2, if neither has reached
    // its limit.
    ColorIndices acceptable = colorsNotIn(pool, barred);
    if (acceptable.empty()) acceptable = colorsNotIn(allColors, barred);
    return selectedColors.emplace_back(anyOf(acceptable.empty() ? allColors : acceptable));
}

PieceColors ColorDealer::GetColor(const DealSituation& situation, bool canMultiColor) {
    if (!isFirstLineCleared()) return {firstLineColor};

    const ColorIndices allColors = numbersBelow(situation.colorsInPlay);
    const PatternType pattern = patternToBreak(situation.comboCount);
    ColorIndices source = allColors;
    if (pattern != PatternType::None) {
        logInfo("Hacker Logic : {} Pattern",
                pattern == PatternType::LeftRight ? "Left Right" : "Center/Left/Right");
        source = getUnqColorList(allColors, situation.topColors);
    }

    // The pool already lacks the last colour dealt, so `false` matters only when `deal` falls back
    // to the colours in play. Just this main colour enters `selectedColors`; further stripes don't
    // count towards the limit on repeats.
    ColorIndices stripes{deal(SetProbabilityNShuffle(source, selectedColors), allColors, false)};
    if (canMultiColor && dealsStripes(situation.comboCount, pattern)) {
        addOtherColors(stripes, allColors, std::max(stripesPerPiece(), 1) - 1);
    }
    PieceColors piece(stripes.size());
    std::ranges::transform(stripes, piece.begin(), sandColorOfIndex);
    return piece;
}

bool ColorDealer::isUniqueSelected() const {
    // An empty selection passes, and so does {0, 2, 1}; {0, 2, 0} fails.
    return std::ranges::all_of(selectedColors,
                               [this](int color) { return std::ranges::count(selectedColors, color) == 1; });
}

bool ColorDealer::isColorDiffConditionMeets(int comboCount) {
    // `PatternWatch::checkPlacement` sets the flag without looking at `difficultyStartPoint`, so
    // the combo is tested here as well.
    return globals().isHackeruser && comboCount >= globals().difficultyStartPoint;
}

}  // namespace pellora
