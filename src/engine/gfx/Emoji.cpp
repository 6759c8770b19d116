/*
 * Finds the glyph of an emoji and keeps one sprite for each glyph id, made when it is first asked
 * for, so that later calls share it.
 */
#include "engine/gfx/Emoji.h"

#include <map>

#include "engine/core/AppLocal.h"
#include "engine/gfx/text/GlyphLibrary.h"

namespace pellora {

namespace {
struct LoadedEmoji {
    std::map<std::uint32_t, Sprite> byGlyph;
};
}  // namespace

Sprite emojiSprite(std::string_view character) {
    const Glyph& glyph = glyphLibrary().glyph(Font::DejaVuSans, character);
    if (!glyph.emoji) return {};
    Sprite& sprite = appLocal<LoadedEmoji>().byGlyph[glyph.id];
    if (!sprite) sprite = Sprite::fromBitmap(glyphLibrary().emojiPicture(glyph));
    return sprite;
}

}  // namespace pellora
