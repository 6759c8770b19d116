// The classic mode's weighted choice of piece ids.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace pellora {

class ZQComplexityManager : public Component {
public:
    static inline Handle<ZQComplexityManager> instance;

    /// The sum of the weights that are left.
    int totalWeight = 100;

    /// Gives the ids from 0 to `pieceCount` - 1 equal weights.
    void SetProbabList(int pieceCount);
    /// The numbers of the features config's record become the weights. Nothing changes without a record, or
    /// when one of them is no weight.
    void updatePiecesProbabsFromFeaturesConfig();

    /// Draws a tray, starting from the full weights.
    void getNewPiecesIds(std::array<int, 3>& newIds);
    /// Halves the weight of the id that it draws. 0 when no weight is left.
    int chooseWeightedRandomId();
    /// Halves the weight of that id, which must have one.
    void updateSelectedIdxWeight(int index);
    void restoreOriginalProbabs();
    void updateTotalWeight();

    static void shuffle(std::span<int> deck);
    /// Logs how often two of the ids come up in a long run of draws.
    void testRandomNubmers();

private:
    void onCreate() override;

    Random random;
    /// By id: the full weights, and what the draws so far have left of them.
    std::vector<int> currentProbabilities;
    std::vector<int> dymanicProbabilities;
};

}  // namespace pellora
