// Chooses the colours of a tray.
#pragma once

#include <optional>
#include <vector>

#include "board/difficulty/DifficultyRules.h"
#include "foundation/records/SandColor.h"
#include "session/dealing/ColorLists.h"

namespace pellora {

/// What a deal goes by, besides the tuning values and the pattern state in `Globals`.
struct DealSituation {
    /// The first so many colours are in play; at least two.
    int colorsInPlay = 4;
    /// The colours on top of the sand, and that of the last piece placed.
    ColorIndices topColors;
    int comboCount = 0;
    /// None while the difficulty has no say.
    std::optional<DifficultyLevel> level;
    /// 0..1: the chance that one more piece than the level asks for is dealt by the level.
    float levelProgress = 0;
};

/// The difficulty level deals the first pieces against the player or, as a relief, for them; the others get
/// any colour in play. A player who farms combos with one pile shape gets colours that are not on top, and
/// striped pieces. Where the colours allow it, neighbouring slots differ and none is dealt too often.
class ColorDealer {
public:
    /// The main colour, then any further stripes.
    using PieceColors = std::vector<SandColor>;

    /// Until a new player has cleared a first line, every piece has this colour.
    static constexpr SandColor firstLineColor = SandColor::Red;

    /// One entry for each tray slot.
    std::vector<PieceColors> dealTray(const DealSituation& situation);
    /// Deals one more piece of the current tray, without regard to the level or to its neighbour.
    PieceColors GetColor(const DealSituation& situation, bool canMultiColor);

    void ResetSelectColors() { selectedColors.clear(); }
    /// No main colour of the current tray repeats.
    bool isUniqueSelected() const;
    static bool isColorDiffConditionMeets(int comboCount);

private:
    void dealByLevel(const DealSituation& situation, const ColorIndices& allColors);
    /// Deals an acceptable entry of the pool, else an acceptable colour in play, else any.
    int deal(const ColorIndices& pool, const ColorIndices& allColors, bool differFromLast);

    /// The main colours of the current tray so far.
    ColorIndices selectedColors;
};

}  // namespace pellora
