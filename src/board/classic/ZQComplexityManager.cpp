/*
 * Draws piece ids by weight and halves an id's weight after each draw, so repeats within a tray
 * grow less likely but stay possible. The full weights come from SetProbabList or the features
 * config; draws wear down a working copy, which getNewPiecesIds restores before each tray.
 * `totalWeight` must equal the sum of that copy, so whatever changes the copy calls
 * updateTotalWeight.
 */
#include "board/classic/ZQComplexityManager.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/records/FeaturesTypes.h"
#include "foundation/store/DatabaseManager.h"

namespace pellora {
namespace {

constexpr int usualWeight = 20;
constexpr int trialDraws = 4000;
constexpr int firstTrialId = 18;
constexpr int secondTrialId = 10;

}  // namespace

void ZQComplexityManager::onCreate() {
    instance = this;
    // Draws use their own generator, seeded from the shared one, while `shuffle` uses the shared
    // one directly.
    random = Random(rng().next());
}

void ZQComplexityManager::SetProbabList(int pieceCount) {
    currentProbabilities.assign(std::max(pieceCount, 0), usualWeight);
    restoreOriginalProbabs();
}

void ZQComplexityManager::updatePiecesProbabsFromFeaturesConfig() {
    const auto config = DatabaseManager::GetFeaturesConfig(FeaturesTypes::PiecesProbabs);
    if (!config || config->tag2.empty()) return;

    std::vector<int> weights;
    int room = std::numeric_limits<int>::max();
    for (const std::string& entry : split(config->tag2, ',')) {
        const int weight = parseNumber<int>(entry).value_or(-1);
        // Text that is no number becomes -1 and is refused like a negative weight. `room` keeps
        // the sum within an int, which updateTotalWeight relies on. Weights gather in a local
        // list, so a bad entry leaves the old ones in force.
        if (weight < 0 || weight > room) return logError("Not a piece weight: {}", entry);
        room -= weight;
        weights.push_back(weight);
    }
    currentProbabilities = std::move(weights);
    restoreOriginalProbabs();
}

void ZQComplexityManager::getNewPiecesIds(std::array<int, 3>& newIds) {
    restoreOriginalProbabs();
    for (int& id : newIds) id = chooseWeightedRandomId();
    shuffle(newIds);
}

int ZQComplexityManager::chooseWeightedRandomId() {
    int ticket = random.range(0, totalWeight);
    for (int id = 0; id < std::ssize(dymanicProbabilities); ++id) {
        // With weights 20, 10 and 20, a ticket of 25 falls to 5 and then to -5, which picks id 1.
        // A weight of 0 can't turn the ticket negative, so that id is passed over.
        ticket -= dymanicProbabilities[id];
        if (ticket < 0) {
            updateSelectedIdxWeight(id);
            return id;
        }
    }
    return 0;
}

void ZQComplexityManager::updateSelectedIdxWeight(int index) {
    // Whole-number halving takes 20 to 10, 5, 2, 1 and 0, so after five draws the id is out until
    // the weights are restored.
    dymanicProbabilities.at(index) /= 2;
    updateTotalWeight();
}

void ZQComplexityManager::restoreOriginalProbabs() {
    dymanicProbabilities = currentProbabilities;
    updateTotalWeight();
}

void ZQComplexityManager::updateTotalWeight() {
    totalWeight = std::accumulate(dymanicProbabilities.begin(), dymanicProbabilities.end(), 0);
}

void ZQComplexityManager::shuffle(std::span<int> deck) {
    for (int& card : deck) std::swap(card, deck[rng().range(0, static_cast<int>(deck.size()))]);
}

void ZQComplexityManager::testRandomNubmers() {
    int firstCount = 0;
    int secondCount = 0;
    for (int draw = 0; draw < trialDraws; ++draw) {
        const int id = chooseWeightedRandomId();
        firstCount += id == firstTrialId;
        secondCount += id == secondTrialId;
    }
    // The ratio drops its fraction, so 5 to 2 logs 2; the test for 0 prevents a division by zero.
    logInfo("18 Count = {}, 10 count = {}, Ratio = {}", firstCount, secondCount,
            firstCount == 0 ? 0 : secondCount / firstCount);
}

}  // namespace pellora
