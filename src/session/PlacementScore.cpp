#include "session/PlacementScore.h"

#include "board/shapes/DifficultyConfigs.h"
#include "engine/core/Math.h"
#include "foundation/state/Globals.h"

namespace pellora {

namespace {
/// The points per grain at which a shape is worth exactly its entry in the table.
constexpr float referenceScoreValue = 0.4f;
constexpr int classicFactor = 4;
/// A placed grain against a cleared one.
constexpr float placedGrainShare = 0.25f;
}  // namespace

int placementScore(int shapeId, const IntMatrix& grains) {
    for (const auto& entry : DifficultyConfigs::instance().shapeScoreData) {
        if (entry.shapeID != shapeId) continue;
        const int points = entry.score * (globals().ZQMode ? classicFactor : 1);
        return roundToInt(static_cast<float>(points) / referenceScoreValue * globals().baseScore());
    }
    const auto count = static_cast<float>(std::count(grains.begin(), grains.end(), 1));
    return roundToInt(count * placedGrainShare * globals().baseScore());
}

}  // namespace pellora
