/*
 * Holds the font that `Font::Default` stands for, and ignores `Font::Default` itself as a choice,
 * since it would name itself.
 */
#include "engine/gfx/Font.h"

#include "engine/core/AppLocal.h"

namespace pellora {

namespace {
struct FontChoice {
    Font font = Font::DosisExtraBold;
};
}  // namespace

Font defaultFont() {
    return appLocal<FontChoice>().font;
}

void setDefaultFont(Font font) {
    if (font != Font::Default) appLocal<FontChoice>().font = font;
}

}  // namespace pellora
