#pragma once

#include "meta/home/PelloraHomeUI.h"
#include "session/SandGameManager.h"

namespace pellora {

/// Brings the gems and scores on the home screen and in the game's HUD up to date with the profile.
inline void refreshGameLabels() {
    if (PelloraHomeUI::Instance) PelloraHomeUI::Instance->UpdateTexts();
    if (SandGameManager::Instance) SandGameManager::Instance->UpdateHUD();
}

}  // namespace pellora
