/*
 * Pairs the dialog classes that can open over a game with their `ScreenType`, as one list of
 * templates. The function is inline so that several sources can include the header, and each call
 * builds a new list.
 */
#pragma once

#include "foundation/screens/ScreensManager.h"
#include "session/dialogs/AdBreakScreen.h"
#include "session/dialogs/GameOverScreen.h"
#include "session/dialogs/GamePlayThemeSelectorScreen.h"
#include "session/dialogs/LevelUpDialog.h"
#include "session/dialogs/PauseScreen.h"
#include "session/dialogs/ReviveScreen.h"
#include "session/wand/WandOnboardingScreen.h"

namespace pellora {

/// The templates of the dialogs that open over a game.
inline std::vector<PrefabClass> gameDialogs() {
    // The type given here should agree with the one that the class passes to its base.
    return {
        smallScreen<ReviveScreen>(ScreenType::ReviveScreen),
        smallScreen<GameOverScreen>(ScreenType::GameOverScreen),
        smallScreen<LevelUpDialog>(ScreenType::LevelUpDialog),
        smallScreen<PauseScreen>(ScreenType::PauseScreen),
        smallScreen<GamePlayThemeSelectorScreen>(ScreenType::GamePlayThemeSelectorScreen),
        smallScreen<AdBreakScreen>(ScreenType::AdBreakScreen),
        smallScreen<WandOnboardingScreen>(ScreenType::WandOnboardingScreen),
    };
}

}  // namespace pellora
