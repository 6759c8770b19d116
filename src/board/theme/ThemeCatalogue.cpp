// Reads the themes from assets/data/themes.json.
#include <array>
#include <stdexcept>

#include "board/theme/ThemeManager.h"
#include "engine/core/Assets.h"
#include "engine/core/HexColor.h"
#include "foundation/json/Fields.h"
#include "foundation/json/Json.h"

namespace pellora {

namespace {
// In the order of `ThemeType`, because a name's position is cast to the enum and back: "DefaultV3"
// comes last, at 8, as it does there.
constexpr std::array<std::string_view, 9> themeNames = {
    "Default", "DefaultV1", "DefaultV2", "Theme1", "Theme2", "Theme3", "Theme4", "Theme5", "DefaultV3"};

/// Colours are "#RRGGBB" or "#RRGGBBAA".
struct ThemeEntry {
    std::string type;
    /// In the order of `SandColor`, from Red.
    std::vector<std::string> sand;
    std::string board;
    std::string dock;
    std::string backgroundArt;
    std::string backgroundTint;

    RECORD_FIELDS(type, sand, board, dock, backgroundArt, backgroundTint)
};

// Throws instead of falling back to a default, so one unreadable colour stops the whole catalogue
// from loading.
Color parseColor(const std::string& text) {
    const std::optional<Color> color = parseHexColor(text);
    if (!color) throw std::runtime_error("Not a colour: " + text);
    return *color;
}

// Throws for a type that is not spelled exactly as in `themeNames`. The board and the dock get a
// colour and keep their empty sprites.
ThemeData themeOf(const ThemeEntry& entry) {
    const auto name = std::find(themeNames.begin(), themeNames.end(), entry.type);
    if (name == themeNames.end()) throw std::runtime_error("Unknown theme type " + entry.type);

    ThemeData theme;
    theme.themeType = static_cast<ThemeType>(name - themeNames.begin());
    for (int index = 0; index < sandColorCount; ++index) {
        // `at` throws if the entry lists fewer than `sandColorCount` colours; surplus ones are
        // ignored.
        theme.sandColorData.push_back({sandColorOfIndex(index), parseColor(entry.sand.at(index))});
    }
    theme.boardData.color = parseColor(entry.board);
    theme.dockData.color = parseColor(entry.dock);
    theme.backgroundData = {Sprite::art(entry.backgroundArt), parseColor(entry.backgroundTint)};
    return theme;
}
}  // namespace

std::string_view nameOf(ThemeType type) {
    // A negative value becomes a huge `size_t`, so the one comparison below covers both ends.
    const auto index = static_cast<size_t>(type);
    return index < themeNames.size() ? themeNames[index] : std::string_view();
}

// Keeps the order of the file, which matters: `ThemeManager` falls back to the first theme. An
// exception from here also stops the construction of `ThemeManager`, whose member is initialised
// by this call.
std::vector<ThemeData> loadThemes() {
    const auto entries = fromJsonOrThrow<std::vector<ThemeEntry>>(readAsset("data/themes.json"));
    std::vector<ThemeData> themes;
    for (const ThemeEntry& entry : entries.value()) themes.push_back(themeOf(entry));
    return themes;
}

}  // namespace pellora
