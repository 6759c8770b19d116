/*
 * Walks the texts under the node and adapts each by its current face: default texts get the set's
 * word spacing, and three plain faces get its font, outline and shadow. Other faces pass through
 * untouched.
 */
#include "foundation/widgets/FontInitializer.h"

#include "engine/gfx/Text.h"
#include "foundation/widgets/FontManager.h"

namespace pellora {

namespace {

bool isPlainFace(Font font) {
    return font == Font::DosisBold || font == Font::DosisMedium || font == Font::QuicksandBold;
}

void stylePlainText(Text& text, const FontManager& fonts) {
    text.font = fonts.GetFont();
    if (fonts.containsOutline()) {
        const Vec2 size = fonts.GetOutlineSize();
        text.outlineColor = Color::black();
        // The outline has one width for both axes, so the larger extent counts, whatever its sign:
        // (1, -2) gives 2.
        text.outlineWidth = std::max(std::abs(size.x), std::abs(size.y));
    }
    if (fonts.containsShadow()) {
        text.shadowColor = fonts.GetShadowColor();
        text.shadowOffset = fonts.GetShadowSize();
    }
}

}  // namespace

void FontInitializer::applyFonts() const {
    const FontManager* fonts = FontManager::instance.get();
    if (!fonts) return;
    for (Text* text : node().getAllInChildren<Text>(true)) {
        // A display text's face already follows the set, through the default font.
        if (text->font == Font::Default) text->wordSpacing = fonts->GetWordSpacing();
        if (isPlainFace(text->font)) stylePlainText(*text, *fonts);
    }
}

}  // namespace pellora
