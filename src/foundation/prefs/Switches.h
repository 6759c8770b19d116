// Changing the player's sound, music and vibration switches.
#pragma once

#include "foundation/prefs/GameSettings.h"

namespace pellora {

/// Flips it and writes it under `key`, without flushing.
void flipSwitch(bool GameSettings::*setting, const char* key);

/// Makes the master volume follow the sounds switch, and flushes the preferences.
void applySoundSwitch();

}  // namespace pellora
