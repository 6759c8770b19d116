// The two ladders that the score climbs in a game: score milestones and colour unlocks.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace pellora {

/// Both ladders live in the preferences, so a resumed game goes on from them.
class MilestoneManager : public Singleton<MilestoneManager> {
public:
    /// Raised with the score that reached a milestone.
    static inline Event<int> OnMilestoneAchived;

    MilestoneManager() : Singleton(true) {}

    int GetTargetMilestone() const;
    /// The last one reached, where the progress bar starts.
    int GetPreviousMilestone() const;
    /// The number of sand colours in play, 4 to 8.
    int GetColorUnlockMilestone() const;

    /// Climbs one milestone, and announces it, if the score has reached the target.
    bool UpdateMilestone(int score);
    /// Adds one colour if the score has earned it, and then also runs `UpdateMilestone`.
    bool UpdateColorUnlockMilestone(int score);

    void ResetMilestone();
    void ResetColorUnlockMilestone();

    /// These two set a ladder straight from a restored score, and announce nothing.
    void ChangeUnlockMilestone(int score);
    void ChangeColorUnlockMilestone(int score);

    /// Reports the milestone, restarts its timer and raises `OnMilestoneAchived`.
    void MileStoneEvent(int score, int nextScoreTarget);

private:
    /// The scores that earn the fifth to the eighth colour.
    using UnlockScores = std::array<int, 4>;

    /// The A/B flags choose them at the first use, for good.
    const UnlockScores& colorUnlockMilestoneList();
    int colorsEarnedBy(int score);

    std::optional<UnlockScores> _colorUnlockMilestoneList;
};

}  // namespace pellora
