// What the app services need of the game session and its saved game.
#pragma once

#include "engine/core/Port.h"

namespace pellora {

class ServicesSessionPort {
public:
    virtual ~ServicesSessionPort() = default;

    /// Once per install, merges old preference keys into the profile.
    virtual void CheckAndMigrateOldData() = 0;
    /// Carries the score of an old save file into the profile.
    virtual void CheckOldGameDataScore() = 0;
    /// Empties the saved game and writes it.
    virtual void ResetSavedGame() = 0;
    /// Gives the saved game the score of the profile.
    virtual void UpdateOnlyScoreAndSave() = 0;

    /// Puts a dragged piece back. Does nothing while there is no session.
    virtual void CancelActivePiece() = 0;
};

inline ServicesSessionPort& servicesSession() {
    return port<ServicesSessionPort>();
}

}  // namespace pellora
