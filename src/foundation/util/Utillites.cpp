/*
 * Moves the player's settings between the shared GameSettings and the preference store, and
 * answers small questions about time, texts, files and the device. Switches are stored as 1 or 0.
 * Loading also writes, since missing switches get their defaults, so loads and saves alike end
 * with a flush.
 */
#include "foundation/util/Utillites.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/time/Clocks.h"
#include "foundation/state/Globals.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace pellora::Utillites {

using platform::prefs;

namespace {
void saveSwitch(const char* key, bool on) {
    prefs().setInt(key, on ? 1 : 0);
}

bool loadSwitch(const char* key, bool onByDefault) {
    // The default is stored before the read, so a first start and later ones take the same path.
    if (!prefs().hasKey(key)) saveSwitch(key, onByDefault);
    return StoredFlag{key}.get();
}

std::int64_t secondsSince1970(DateTime time) {
    // Whole division drops the fraction: 1.9 seconds after the epoch gives 1.
    return (time - DateTime::unixEpoch()).ticks / TimeSpan::ticksPerSecond;
}
}  // namespace

void LoadSoundsSettings() {
    GameSettings& settings = globals().gameSettings;
    settings.music = loadSwitch(SettingKeys::music, false);
    settings.sounds = loadSwitch(SettingKeys::sounds, true);
    prefs().flush();
    // The -1 tells a key that is missing from a switch stored as 0.
    logInfo("SoundSetttings:LoadSoundsSettings: sounds={} music={} :: Prefs: sounds={} music={}",
            truthText(settings.sounds), truthText(settings.music), prefs().getInt(SettingKeys::sounds, -1),
            prefs().getInt(SettingKeys::music, -1));
}

void loadSettings() {
    LoadSoundsSettings();
    GameSettings& settings = globals().gameSettings;
    settings.vibrate = loadSwitch(SettingKeys::vibrate, true);
    // The stored mode is not read: every load puts NORMAL in its place, in memory and in the
    // store.
    settings.gamePlayMode = GamePlayMode::NORMAL;
    saveGameMode(settings.gamePlayMode);
    prefs().flush();
}

void saveSettings() {
    const GameSettings& settings = globals().gameSettings;
    saveSwitch(SettingKeys::music, settings.music);
    saveSwitch(SettingKeys::sounds, settings.sounds);
    saveSwitch(SettingKeys::vibrate, settings.vibrate);
    prefs().setInt("themeId", settings.normalThemeId);
    logInfo("Normal Theme Id : {}", settings.normalThemeId);
    prefs().setInt("sudokuThemeId", settings.sudokuThemeId);
    saveGameMode(settings.gamePlayMode);
    // One flush covers all the writes above, including that of saveGameMode, which leaves it to
    // its caller.
    prefs().flush();
}

void saveGameMode(int mode) {
    prefs().setInt(SettingKeys::gameMode, mode);
}

std::int64_t GetUnixTimestamp() {
    return secondsSince1970(clocks().utcNow());
}

std::string GetTimestamp() {
    // The local time is counted from the same epoch as UTC, so two hours ahead of UTC the result
    // is 7200 higher than GetUnixTimestamp.
    return std::to_string(secondsSince1970(clocks().now()));
}

std::string GetUTCDateTime() {
    return clocks().utcNow().format("yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::string GetCountryFlagUrl(std::string_view ccode) {
    return replaceAll(platform::settings().countryFlagUrl, "##cc#", toLower(ccode));
}

std::string getCurrentPlatformCode() {
    return "100";
}

bool IsJson(std::string_view input) {
    const std::string_view text = trimmed(input);
    // Only the two ends are compared, and they must be a pair: " [1] " passes, while "{1]" and an
    // empty text do not.
    return (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('[') && text.ends_with(']'));
}

bool isInternetAvailable() {
    return platform::device().reachable();
}

std::optional<Bitmap> LoadPNG(const std::string& filePath) {
    const std::optional<std::string> bytes = platform::files().read(filePath);
    // A missing file ends here, without an attempt to decode.
    return bytes ? Bitmap::decode(*bytes) : std::nullopt;
}

}  // namespace pellora::Utillites
