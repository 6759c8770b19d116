// Loading and saving the player's settings, and small services that many features share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/Bitmap.h"

namespace pellora::Utillites {

/// Fills `globals().gameSettings` and stores the defaults of missing keys: music off, the rest on.
void loadSettings();
/// The same for music and sounds alone.
void LoadSoundsSettings();
void saveSettings();
/// Does not flush the store.
void saveGameMode(int mode);

/// Whole seconds since 1970 in UTC.
std::int64_t GetUnixTimestamp();
/// Whole seconds since 1970 by the local clock, in decimal.
std::string GetTimestamp();
/// Like "2024-05-01T12:34:56.789Z".
std::string GetUTCDateTime();

/// The `countryFlagUrl` setting, with the code in lower case in place of "##cc#".
std::string GetCountryFlagUrl(std::string_view ccode);
std::string getCurrentPlatformCode();

/// Whether the text, apart from blanks around it, stands in braces or in brackets. It may still not parse.
bool IsJson(std::string_view input);

/// Whether the device has a network; no request is made.
bool isInternetAvailable();

/// Reads a PNG or JPEG file of the data folder. None when it is missing or no picture.
std::optional<Bitmap> LoadPNG(const std::string& filePath);

}  // namespace pellora::Utillites
