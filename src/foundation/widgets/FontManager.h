// The game's font sets, of which one is active for a whole run.
#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/Image.h"

namespace pellora {

enum class FontType { Default, Font1 };

struct FontData {
    FontType fontType = FontType::Default;
    /// For display texts: all that use `Font::Default`.
    Font tmp_font = Font::DosisExtraBold;
    /// For plain texts: those in a lighter face, such as paragraphs.
    Font font = Font::DosisBold;
    /// For the floating score; without one, that keeps its own.
    std::optional<Font> customPlacementTMPFont;
    /// Of display texts, in ems.
    float wordSpacing = 0;
    /// Of plain texts. At zero a text keeps the outline, or the shadow, that it has.
    Vec2 outlineSize{0, 0};
    Vec2 shadowSize{0, 0};
    Color shadowColor = Color::black();
};

/// Dosis, then Quicksand.
std::vector<FontData> standardFontSets();

/// Activates the stored set when it is created, and outlives its scene.
class FontManager : public Component {
public:
    struct SpriteData {
        FontType fontType = FontType::Default;
        Sprite sprite;
    };

    /// An image with lettering in it, and so with a sprite for each set.
    struct SrpitePerFont {
        Handle<Image> imageToChange;
        std::vector<SpriteData> spriteDatas;

        /// Leaves the image as it is when there is no sprite for that set.
        void show(FontType type) const;
    };

    /// `sets` must not be empty.
    explicit FontManager(std::vector<FontData> sets = standardFontSets()) : fonts(std::move(sets)) {}

    static inline Handle<FontManager> instance;

    /// The stored choice, as a `FontType` number. A new one takes effect at the next start.
    int currentFontIndex();
    void setCurrentFontIndex(int index);

    /// A number that no set has gives the first set.
    void SetFont(int fontType);

    FontType GetFontType() const { return currentFont.fontType; }
    Font GetTMPFont() const { return currentFont.tmp_font; }
    Font GetFont() const { return currentFont.font; }
    std::optional<Font> GetTMPCustomPlacementFont() const { return currentFont.customPlacementTMPFont; }
    float GetWordSpacing() const { return currentFont.wordSpacing; }
    Vec2 GetOutlineSize() const { return currentFont.outlineSize; }
    Vec2 GetShadowSize() const { return currentFont.shadowSize; }
    Color GetShadowColor() const { return currentFont.shadowColor; }
    bool containsOutline() const;
    bool containsShadow() const;

private:
    static constexpr int unread = -1;

    void onCreate() override;

    std::vector<FontData> fonts;
    FontData currentFont;
    int _currentFontIndex = unread;
};

}  // namespace pellora
