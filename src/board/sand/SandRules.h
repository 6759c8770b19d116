// The numbers of the sand cycle: pacing, placement sides and the score of a clear.
#pragma once

namespace pellora {

/// Paces a motion that takes several steps a frame: it waits before every `steps`-th step.
class Cadence {
public:
    /// With 0 or less it never waits.
    explicit Cadence(int steps) : steps_(steps) {}
    /// `sandSpeed` times `factor`, rounded up.
    static Cadence scaled(int sandSpeed, float factor);

    bool waitsBefore(int step) const { return steps_ > 0 && step % steps_ == 0; }

private:
    int steps_;
};

enum class PiecePlacementSide { Left, Right, Center };

/// By the piece's left column alone.
PiecePlacementSide placementSide(int startCol, int boardCols, int sideColumns);

/// The highest combo that still raises the score, for the current player.
int currentComboLimit();

/// The points for clearing `grains` as the `combo`-th clear in a row: times 1, 2 and 3, then a tenth more
/// with each clear up to `comboLimit`.
int clearScore(int grains, float pointsPerGrain, int combo, int comboLimit);

}  // namespace pellora
