/*
 * Copies one font set out of a list into currentFont at creation, picked by the index kept in the
 * player preferences, and the getters answer from that copy. The index is read from the
 * preferences once and then cached. Storing a new index updates the cache and the preference but
 * leaves currentFont alone.
 */
#include "foundation/widgets/FontManager.h"

#include <algorithm>

#include "foundation/core/Singleton.h"
#include "foundation/prefs/PlayerPrefManager.h"

namespace pellora {

namespace {

bool differsFromZero(Vec2 distance) {
    constexpr float leastSquaredLength = 1e-10f;
    // Compares squared lengths and so needs no square root. A shadow of {0, -2} gives 4 and
    // counts, while {0, 0} gives 0 and does not.
    return distance.x * distance.x + distance.y * distance.y >= leastSquaredLength;
}

}  // namespace

std::vector<FontData> standardFontSets() {
    return {FontData{},
            {.fontType = FontType::Font1,
             .tmp_font = Font::QuicksandBold,
             .font = Font::QuicksandBold,
             .customPlacementTMPFont = Font::QuicksandBold,
             .wordSpacing = 0.05f,
             .shadowSize = {0, -2},
             .shadowColor = Color::black().withAlpha(0.3f)}};
}

void FontManager::SrpitePerFont::show(FontType type) const {
    const auto found = std::ranges::find(spriteDatas, type, &SpriteData::fontType);
    if (imageToChange && found != spriteDatas.end()) imageToChange->sprite = found->sprite;
}

void FontManager::onCreate() {
    // The default font is set only if this object wins the claim on the instance.
    if (claimInstance(instance, *this)) SetFont(currentFontIndex());
}

int FontManager::currentFontIndex() {
    if (_currentFontIndex == unread) _currentFontIndex = PlayerPrefManager::Get(PlayerPrefKeys::FontIndex, 0);
    return _currentFontIndex;
}

void FontManager::setCurrentFontIndex(int index) {
    _currentFontIndex = index;
    PlayerPrefManager::Set(PlayerPrefKeys::FontIndex, index);
}

void FontManager::SetFont(int fontType) {
    const auto found = std::ranges::find(fonts, static_cast<FontType>(fontType), &FontData::fontType);
    // With an empty list, at(0) throws.
    currentFont = found != fonts.end() ? *found : fonts.at(0);
    setDefaultFont(currentFont.tmp_font);
}

bool FontManager::containsOutline() const {
    return differsFromZero(currentFont.outlineSize);
}

bool FontManager::containsShadow() const {
    return differsFromZero(currentFont.shadowSize);
}

}  // namespace pellora
