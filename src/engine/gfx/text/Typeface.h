// One installed font file.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL_ttf.h>

#include "engine/gfx/Bitmap.h"

namespace pellora {

/// Measures are in ems from the pen's place on the baseline, y up.
class Typeface {
public:
    /// Throws, naming the file, if it is not installed.
    explicit Typeface(const std::string& fileName);

    bool has(char32_t codePoint);
    float advance(char32_t codePoint);
    Rect inkBounds(char32_t codePoint);
    /// How much further apart two characters stand than the first one's advance.
    float kerning(const std::string& left, const std::string& right);

    struct Rendering {
        /// Cut to the ink; white unless the font has colours.
        Bitmap bitmap;
        /// Its top left corner, in pixels from the pen, y down.
        Vec2i corner{0, 0};
    };
    /// One character, which may be several code points. A font of fixed pictures has one size only, 0.
    Rendering render(const std::string& character, int emPixels);

private:
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    TTF_Font* atSize(int emPixels);

    std::string path_;
    std::map<int, std::unique_ptr<TTF_Font, Closer>> sizes_;
};

}  // namespace pellora
