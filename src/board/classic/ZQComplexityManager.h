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

    /// Gives the ids from 0 to `pieceCount` - 1 equal weights.
    void SetProbabList(int pieceCount);
    /// The numbers of the features config's record become the weights. Nothing changes without a record, or
    /// when one of them is no weight.
    void updatePiecesProbabsFromFeaturesConfig();

    /// Draws a tray, starting from the full weights.
    void getNewPiecesIds(std::array<int, 3>& newIds);
    /// Halves the weight of the id that it draws. 0 when no weight is left.
    int chooseWeightedRandomId();
    void restoreOriginalProbabs() { dymanicProbabilities = currentProbabilities; }
    int totalWeight() const;

    static void shuffle(std::span<int> deck);
    /// Logs how often two of the ids come up in a long run of draws.
    void testRandomNubmers();

private:
    void onCreate() override;
    void updateSelectedIdxWeight(int index) { dymanicProbabilities[index] /= 2; }

    Random random;
    /// By id: the full weights, and what the draws so far have left of them.
    std::vector<int> currentProbabilities;
    std::vector<int> dymanicProbabilities;
};

}  // namespace pellora
