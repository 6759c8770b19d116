// The player's lifetime level, kept in the profile.
#pragma once

#include "engine/scene/Component.h"

namespace pellora {

/// The first time that it starts with a profile loaded, it zeroes the profile's level and lifetime score.
class LevelManager : public Component {
public:
    struct ScoreSpan {
        int start = 0;
        int target = 0;

        bool operator==(const ScoreSpan&) const = default;
    };

    static inline Handle<LevelManager> instance;

    /// The lifetime scores between which the profile's level lies.
    static ScoreSpan GetStartAndTarget();
    /// Raises the level by one if the lifetime score has passed its target.
    static void CheckLevelUpdate();

private:
    void onCreate() override;
    void onStart() override;
};

}  // namespace pellora
