// The classic mode's three levels, as bands of the score and as windows of time.
#pragma once

#include "engine/scene/Component.h"

namespace pellora {

/// Before its first frame it reads the two limits between the levels from the preferences into the globals.
class DifficultyManager : public Component {
public:
    static inline Handle<DifficultyManager> instance;

    static void Init() { CheckAndUpdateGameDifficulty(); }
    /// Gives the timed shape sets their windows, unless the game is an adventure.
    static void CheckAndUpdateGameDifficulty();
    /// The number of the `GameDifficulty`, Easy to Hard, that the player's score lies in.
    static int GetCurrentDifficultyLevel();

private:
    void onCreate() override;
    void onStart() override;
};

}  // namespace pellora
