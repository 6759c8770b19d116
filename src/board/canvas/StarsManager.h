// Decides which pieces of the classic mode carry a star, and counts the stars collected.
#pragma once

#include "engine/core/Matrix.h"
#include "engine/scene/Component.h"

namespace pellora {

/// The switch, which is off at first, and the count live in the preferences.
class StarsManager : public Component {
public:
    static inline Handle<StarsManager> instance;

    /// The share of turns that allow a star.
    float starSpawnProbability = 0.5f;

    static bool IsStarsEnabled();
    static void EnableStars(bool enabled);
    static int GetTotalStars();
    static void AddStarsCollected(int count);

    void PrepareNewTurn();
    /// Which of the shape's cells, counted in matrix order, gets this turn's one star; -1 for none.
    int ShouldAssignStar(const IntMatrix& shape);

private:
    void onCreate() override;

    bool starAssignedThisTurn = false;
    bool allowStarThisTurn = false;
};

}  // namespace pellora
