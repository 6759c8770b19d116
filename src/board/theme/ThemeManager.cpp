/*
 * Finds a theme by type, copies it into `currentGamePlayTheme` and overwrites the session's
 * palette with its sand colours. Loading and resetting start from the stored preference, a preview
 * from the type it is given. Where the change event is raised, it comes after the copy, so
 * listeners already see the new theme.
 */
#include "board/theme/ThemeManager.h"

#include "board/ports/BoardSessionPort.h"
#include "foundation/prefs/PlayerPrefManager.h"
#include "foundation/state/Globals.h"

namespace pellora {

void ThemeManager::LoadGamePlayTheme() {
    applyStored(globals().DefaultThemeIndex, "LoadTheme");
}

void ThemeManager::SetGamePlayTheme(ThemeType type) {
    // Checked first so that a type without a theme never replaces a valid stored choice.
    if (find(type)) PlayerPrefManager::Set(PlayerPrefKeys::SelectedGamePlayTheme, static_cast<int>(type));
    ShowGamePlayPreview(type);
}

void ThemeManager::ShowGamePlayPreview(ThemeType type) {
    const ThemeData* theme = find(type);
    if (!theme) {
        logWarning("ZT: There is no theme of type {}", static_cast<int>(type));
        return;
    }
    apply(*theme);
    OnGamePlayThemeChanged.raise();
}

void ThemeManager::ResetToCurrentGamePlayTheme() {
    applyStored(static_cast<int>(ThemeType::Default), "ResetToCurrentTheme");
    OnGamePlayThemeChanged.raise();
}

const ThemeData* ThemeManager::find(ThemeType type) const {
    for (const ThemeData& theme : gameplayThemes) {
        if (theme.themeType == type) return &theme;
    }
    return nullptr;
}

// `fallbackType` serves when nothing is stored; a number that matches no theme leads to the first
// theme instead. `at` throws if there are no themes.
void ThemeManager::applyStored(int fallbackType, std::string_view caller) {
    const int stored = PlayerPrefManager::Get(PlayerPrefKeys::SelectedGamePlayTheme, fallbackType);
    const ThemeData* theme = find(static_cast<ThemeType>(stored));
    if (!theme) logInfo("ZT: {}: Selected theme not found, reverting to default theme.", caller);
    apply(theme ? *theme : gameplayThemes.at(0));
}

void ThemeManager::apply(const ThemeData& theme) {
    currentGamePlayTheme = theme;
    // The session holds its own copy, so a later edit to `gameplayThemes` does not reach the board
    // until a theme is applied again.
    boardSession().blockColorData() = theme.sandColorData;
}

}  // namespace pellora
