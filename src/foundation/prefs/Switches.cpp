/*
 * Flips a switch in the shared settings and carries the sounds switch over to the audio engine.
 * Call `flipSwitch` first: `applySoundSwitch` reads the new setting and its flush covers the write
 * left pending.
 */
#include "foundation/prefs/Switches.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/state/Globals.h"
#include "platform/storage/Preferences.h"

namespace pellora {

void flipSwitch(bool GameSettings::*setting, const char* key) {
    bool& on = globals().gameSettings.*setting;
    on = !on;
    platform::prefs().setInt(key, on ? 1 : 0);
}

void applySoundSwitch() {
    const GameSettings& settings = globals().gameSettings;
    audio().masterVolume = settings.sounds ? 1 : 0;
    platform::Preferences& prefs = platform::prefs();
    prefs.flush();
    // The settings in memory are logged beside the stored ones; -1 marks a key that is not stored.
    logInfo("SoundSetttings:PauseScreen:onBtnSoundClick: sounds={} music={} :: Prefs: sounds={} music={}",
            truthText(settings.sounds), truthText(settings.music), prefs.getInt(SettingKeys::sounds, -1),
            prefs.getInt(SettingKeys::music, -1));
}

}  // namespace pellora
